/*
 * Reads and writes JSON through nlohmann::json, whose values are copied into Json's own variant by
 * fromLibrary and back by ToLibrary. The typed readers share expect, which throws JsonError for
 * another kind. Those that take a name go through readMember, which puts that name before the
 * message, as load puts the path before a parse error.
 */
#include "platform/data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vb {
namespace {

// A server's answer is read with this too, and must not be able to exhaust the stack.
constexpr int kDeepestNesting = 64;

// The outermost value has depth 0, so a value inside 64 arrays is read and one inside 65 throws.
Json fromLibrary(const nlohmann::json& value, int depth)
{
    if (depth > kDeepestNesting)
        throw JsonError("nested too deeply");
    // Whole numbers become doubles as well, and are exact only up to 2 to the power of 53.
    if (value.is_number())
        return Json(value.get<double>());
    if (value.is_boolean())
        return Json(value.get<bool>());
    if (value.is_string())
        return Json(value.get<std::string>());
    if (value.is_array()) {
        Json::Array array;
        array.reserve(value.size());
        for (const auto& element : value)
            array.push_back(fromLibrary(element, depth + 1));
        return Json(std::move(array));
    }
    if (value.is_object()) {
        Json::Object object;
        for (const auto& [name, member] : value.items())
            object.emplace(name, fromLibrary(member, depth + 1));
        return Json(std::move(object));
    }
    // Null is the one kind left in a parsed text.
    return {};
}

struct ToLibrary {
    // Takes null, booleans, numbers and strings. Arrays and objects go to the overloads below,
    // which are preferred to a template.
    nlohmann::json operator()(const auto& scalar) const { return scalar; }

    nlohmann::json operator()(const Json::Array& array) const
    {
        // Made as an array from the start, since a default value of the library is null and an
        // empty array would be written as such.
        auto result = nlohmann::json::array();
        for (const Json& element : array)
            result.push_back(std::visit(*this, element.value()));
        return result;
    }

    nlohmann::json operator()(const Json::Object& object) const
    {
        auto result = nlohmann::json::object();
        for (const auto& [name, member] : object)
            result[name] = std::visit(*this, member.value());
        return result;
    }
};

template <class T>
const T& expect(const Json::Value& value, const char* kind)
{
    // Points into the variant itself, so the reference returned lives no longer than the Json that
    // holds it.
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(fmt::format("{} was expected", kind));
}

template <class Read>
decltype(auto) readMember(const Json& object, std::string_view name, Read read)
{
    const auto& members = object.object();
    const auto member = members.find(name);
    if (member == members.end())
        throw JsonError(fmt::format("\"{}\" is missing", name));
    try {
        return read(member->second);
    } catch (const JsonError& error) {
        // Names the member in front of the reason, as in "width": a number was expected.
        throw JsonError(fmt::format("\"{}\": {}", name, error.what()));
    }
}

/// The line and column of the byte, counted from 1, where the reader stopped.
std::string placeOf(std::string_view text, std::size_t byte)
{
    const std::string_view before = text.substr(0, std::min(byte == 0 ? 0 : byte - 1, text.size()));
    const auto lineEnd = before.rfind('\n');
    const auto column = before.size() - (lineEnd == before.npos ? 0 : lineEnd + 1) + 1;
    return fmt::format("line {}, column {}", 1 + std::ranges::count(before, '\n'), column);
}

} // namespace

// The reader's own messages quote what it read, which may be a key or a password: only the place is told.
Json Json::parse(std::string_view text)
{
    try {
        return fromLibrary(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(fmt::format("not JSON at {}", placeOf(text, error.byte)));
    } catch (const nlohmann::json::out_of_range&) {
        throw JsonError("not JSON: a number is too large to read");
    } catch (const nlohmann::json::exception&) {
        throw JsonError("not JSON");
    }
}

Json Json::load(const std::filesystem::path& path)
{
    const auto text = readFile(path, kLargestContentFile);
    if (!text)
        throw JsonError(fmt::format("{}: cannot be read", path.string()));
    try {
        return parse(*text);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string Json::dump() const
{
    // Written on one line. Bytes that are not UTF-8 are replaced, where the library's default
    // would throw. A whole number keeps its fraction: 3 is written as 3.0.
    return std::visit(ToLibrary{}, m_value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double Json::number() const
{
    return expect<double>(m_value, "a number");
}

const std::string& Json::text() const
{
    return expect<std::string>(m_value, "a text");
}

const Json::Array& Json::array() const
{
    return expect<Array>(m_value, "an array");
}

const Json::Object& Json::object() const
{
    return expect<Object>(m_value, "an object");
}

const Json& Json::operator[](std::string_view name) const
{
    // Static, so that the reference outlives the call. As null gives null again, a chain of names
    // can be followed through missing members without a test at each step.
    static const Json kNull;
    if (!isObject())
        return kNull;
    const auto member = object().find(name);
    return member == object().end() ? kNull : member->second;
}

double Json::number(std::string_view name) const
{
    return readMember(*this, name, [](const Json& member) { return member.number(); });
}

const std::string& Json::text(std::string_view name) const
{
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // reference passed on would dangle. The array reader below needs it for the same reason.
    return readMember(*this, name, [](const Json& member) -> const std::string& { return member.text(); });
}

const Json::Array& Json::array(std::string_view name) const
{
    return readMember(*this, name, [](const Json& member) -> const Array& { return member.array(); });
}

} // namespace vb
