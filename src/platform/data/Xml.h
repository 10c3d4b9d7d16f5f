#pragma once

#include "platform/Files.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vb {

/// One element of an XML file. Whatever is absent or malformed throws a SetupError that names the file, the line and
/// the attribute, so readers of descriptions need no error handling of their own.
class XmlNode {
public:
    /// The root element of a file.
    static XmlNode load(const std::filesystem::path& path);

    /// The root element of a text; errors call it `fileName`.
    static XmlNode parse(std::string_view text, const std::string& fileName);

    const std::string& name() const { return m_name; }

    const std::vector<XmlNode>& children() const { return m_children; }
    std::vector<std::reference_wrapper<const XmlNode>> children(std::string_view tag) const;
    const XmlNode& child(std::string_view tag) const;
    const XmlNode* findChild(std::string_view tag) const;

    bool has(std::string_view attribute) const { return findAttribute(attribute) != nullptr; }
    const std::string& text(std::string_view attribute) const;
    double number(std::string_view attribute) const;
    int integer(std::string_view attribute) const;

    std::string text(std::string_view attribute, std::string_view fallback) const;
    double number(std::string_view attribute, double fallback) const;
    int integer(std::string_view attribute, int fallback) const;

    /// The value that `table`, a range of name and value pairs, gives for the attribute's text.
    auto choice(std::string_view attribute, const auto& table) const
    {
        const std::string& chosen = text(attribute);
        for (const auto& [name, value] : table)
            if (name == chosen)
                return value;
        fail(attribute, "\"" + chosen + "\" is unknown");
    }

    [[noreturn]] void fail(std::string_view reason) const;
    [[noreturn]] void fail(std::string_view attribute, std::string_view reason) const;

private:
    friend class XmlReader;

    const std::string* findAttribute(std::string_view attribute) const;

    std::string m_name;
    std::string m_place; ///< "file:line"
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<XmlNode> m_children;
};

} // namespace vb
