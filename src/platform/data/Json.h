#pragma once

#include "platform/Files.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vb {

/// Text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public SetupError {
public:
    using SetupError::SetupError;
};

/// A JSON value. The typed readers throw JsonError on a value of another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;
    using Value = std::variant<std::nullptr_t, bool, double, std::string, Array, Object>;

    Json() = default;

    template <class T>
    requires(!std::same_as<T, Json>) explicit Json(T value) : m_value(std::move(value)) {}

    static Json parse(std::string_view text);

    /// As `parse`, and errors name the file.
    static Json load(const std::filesystem::path& path);

    std::string dump() const;

    const Value& value() const { return m_value; }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(m_value); }
    bool isNumber() const { return std::holds_alternative<double>(m_value); }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }
    bool isObject() const { return std::holds_alternative<Object>(m_value); }

    double number() const;
    const std::string& text() const;
    const Array& array() const;
    const Object& object() const;

    /// The member of that name; null when this is no object or has none.
    const Json& operator[](std::string_view name) const;

    /// The member of that name, which must be there and of that kind; the errors name it.
    double number(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    const Array& array(std::string_view name) const;

private:
    Value m_value;
};

} // namespace vb
