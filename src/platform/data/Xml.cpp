/*
 * Turns XML text into a tree of XmlNode copies and answers lookups on it. Loading reads the file
 * and hands its text to the parser; a one-shot reader then walks the parsed document depth first,
 * stamping each node with its file and line. The lookups build on one another: numbers go through
 * the text getter, which goes through the attribute search, and what is missing or malformed ends
 * in `fail`, which throws with the node's stored place.
 */
#include "platform/data/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vb {

// Each level of elements is a frame of the copy, and an answer from the network may be any file at all.
constexpr int kDeepestNesting = 64;

/// Copies a parsed document into XmlNodes, counting lines as it goes.
class XmlReader {
public:
    XmlReader(std::string_view text, const std::string& fileName) : m_text(text), m_fileName(fileName) {}

    XmlNode read()
    {
        pugi::xml_document document;
        const auto result = document.load_buffer(m_text.data(), m_text.size());
        if (!result)
            throw SetupError(fmt::format("{}: {}", placeOf(result.offset), result.description()));
        return convert(document.document_element(), 1);
    }

private:
    // The root has depth 1, so 64 levels pass and an element on the 65th throws before its own
    // children are visited. Text and comments between elements are dropped, since only element
    // children are copied.
    XmlNode convert(const pugi::xml_node& element, int depth)
    {
        if (depth > kDeepestNesting)
            throw SetupError(
                fmt::format("{}: elements nested deeper than {}", placeOf(element.offset_debug()), kDeepestNesting));
        XmlNode node;
        node.m_name = element.name();
        node.m_place = placeOf(element.offset_debug());
        for (const auto& attribute : element.attributes())
            node.m_attributes.emplace_back(attribute.name(), attribute.value());
        for (const auto& child : element.children())
            if (child.type() == pugi::node_element)
                node.m_children.push_back(convert(child, depth + 1));
        return node;
    }

    std::string placeOf(std::ptrdiff_t offset)
    {
        for (; m_counted < std::min(offset, std::ssize(m_text)); ++m_counted)
            m_line += m_text[m_counted] == '\n';
        return fmt::format("{}:{}", m_fileName, m_line);
    }

    std::string_view m_text;
    const std::string& m_fileName;
    std::ptrdiff_t m_counted = 0;
    int m_line = 1;
};

namespace {

template <class Number>
Number parseNumber(const XmlNode& node, std::string_view attribute, const char* kind)
{
    const std::string& text = node.text(attribute);
    const char* const end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    // The end check matters: "99999999999" read as an int is out of range, but with an "x" after
    // it the text falls through to the next message.
    if (result.ec == std::errc::result_out_of_range && result.ptr == end)
        node.fail(attribute, fmt::format("\"{}\" is out of range", text));
    // Parsing must use up the whole text: "12px" stops at the "p", and "1.5" read as an int stops
    // at the point. Infinities and NaN do parse as doubles, hence the check for finiteness.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        node.fail(attribute, fmt::format("\"{}\" is not {}", text, kind));
    return value;
}

} // namespace

XmlNode XmlNode::load(const std::filesystem::path& path)
{
    const auto text = readFile(path, kLargestContentFile);
    if (!text)
        throw SetupError(fmt::format("{}: cannot be read", path.string()));
    return parse(*text, path.string());
}

XmlNode XmlNode::parse(std::string_view text, const std::string& fileName)
{
    return XmlReader(text, fileName).read();
}

std::vector<std::reference_wrapper<const XmlNode>> XmlNode::children(std::string_view tag) const
{
    std::vector<std::reference_wrapper<const XmlNode>> found;
    // The references point into this node's own children, so it must outlive them. No match gives
    // an empty list.
    for (const XmlNode& child : m_children)
        if (child.m_name == tag)
            found.emplace_back(child);
    return found;
}

const XmlNode& XmlNode::child(std::string_view tag) const
{
    if (const XmlNode* found = findChild(tag))
        return *found;
    fail(fmt::format("needs a <{}>", tag));
}

const XmlNode* XmlNode::findChild(std::string_view tag) const
{
    const auto found = std::ranges::find(m_children, tag, &XmlNode::m_name);
    return found == m_children.end() ? nullptr : &*found;
}

const std::string& XmlNode::text(std::string_view attribute) const
{
    if (const std::string* value = findAttribute(attribute))
        return *value;
    fail(attribute, "is missing");
}

double XmlNode::number(std::string_view attribute) const
{
    return parseNumber<double>(*this, attribute, "a number");
}

int XmlNode::integer(std::string_view attribute) const
{
    return parseNumber<int>(*this, attribute, "a whole number");
}

std::string XmlNode::text(std::string_view attribute, std::string_view fallback) const
{
    // The fallback serves only an absent attribute; in the numeric versions below, one that is
    // present but malformed still throws.
    return has(attribute) ? text(attribute) : std::string(fallback);
}

double XmlNode::number(std::string_view attribute, double fallback) const
{
    return has(attribute) ? number(attribute) : fallback;
}

int XmlNode::integer(std::string_view attribute, int fallback) const
{
    return has(attribute) ? integer(attribute) : fallback;
}

void XmlNode::fail(std::string_view reason) const
{
    throw SetupError(fmt::format("{}: <{}> {}", m_place, m_name, reason));
}

void XmlNode::fail(std::string_view attribute, std::string_view reason) const
{
    fail(fmt::format("attribute {}: {}", attribute, reason));
}

const std::string* XmlNode::findAttribute(std::string_view attribute) const
{
    for (const auto& [name, value] : m_attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

} // namespace vb
