/*
 * Turns XML text into a tree of elements that own their strings and know their file and line,
 * offers checked access to their attributes, and writes them out as XML again. Parsing goes
 * through pugixml, whose document is dropped once the converter has copied it. The accessors
 * report a missing or malformed value at the place of the element, so that errors lead back to the
 * source.
 */
#include "bake/draw/Element.h"

#include "bake/Files.h"
#include "bake/expr/Expression.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace vb::bake {
namespace {

// Numeric references need no entity declarations: `a<b` becomes `a&#60;b`. Quotes are escaped too,
// because attribute values pass through here and are written between double quotes.
void appendEscaped(std::string& xml, std::string_view text)
{
    for (const char letter : text) {
        if (letter == '&' || letter == '<' || letter == '>' || letter == '"')
            xml += fmt::format("&#{};", int(letter));
        else
            xml += letter;
    }
}

/// Nodes arrive in the order of the file, so lines are counted on from the node before.
class Converter {
public:
    Converter(const std::string& path, std::string_view xml) : m_place{path, 1}, m_xml(xml) {}

    Element convert(const pugi::xml_node& node)
    {
        const auto offset = static_cast<size_t>(node.offset_debug());
        // Only the text since the previous node is scanned, which avoids counting from the start
        // each time. The first line of that stretch counts as 1, hence the subtraction: two line
        // breaks in it give 3 - 1, so the line grows by 2. It relies on visiting parents before
        // children and siblings in order.
        m_place.line += lineAt(m_xml.substr(m_offset), offset - m_offset) - 1;
        m_offset = offset;

        Element element{.name = node.name(), .text = node.value(), .place = m_place};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // Refusing duplicates here means that a lookup by name has one possible answer.
            if (element.find(attribute.name()))
                throw BakeError(m_place, fmt::format("<{}> has \"{}\" twice", element.name, attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children())
            element.children.push_back(convert(child));
        return element;
    }

private:
    Place m_place;
    std::string_view m_xml;
    size_t m_offset = 0;
};

} // namespace

// Null when the attribute is absent. The pointer leads into `attributes`, so it does not outlast a
// change to that list.
const std::string* Element::find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string Element::get(std::string_view attribute, const std::string& fallback) const
{
    const std::string* value = find(attribute);
    return value ? *value : fallback;
}

const std::string& Element::require(std::string_view attribute) const
{
    if (const std::string* value = find(attribute))
        return *value;
    throw BakeError(place, fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
}

std::vector<double> Element::numbers(std::string_view attribute, size_t count) const
{
    std::vector<double> values;
    for (const std::string& word : split(require(attribute), kBlanksAndCommas))
        values.push_back(toNumber(word, place));
    if (values.size() != count)
        throw BakeError(place, fmt::format("{}=\"{}\" should be {} number(s)", attribute, require(attribute), count));
    return values;
}

// The fallback serves only an absent attribute; one that is present but holds, say, two numbers
// throws.
double Element::number(std::string_view attribute, double fallback) const
{
    return find(attribute) ? numbers(attribute, 1).front() : fallback;
}

void Element::allowOnly(std::string_view names) const
{
    const Words allowed = split(names);
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(allowed, attribute.name) == allowed.end())
            throw BakeError(place, fmt::format("<{}>: {}", name, unknown("attribute", attribute.name, allowed)));
}

std::string Element::innerText() const
{
    std::string inner;
    // Elements read from XML carry no text of their own, so child elements add nothing here and
    // their content is left out.
    for (const Element& child : children)
        inner += child.text;
    return inner;
}

void Element::appendXml(std::string& xml) const
{
    // An empty name marks text, which has no tags or children to write.
    if (name.empty())
        return appendEscaped(xml, text);
    xml.append("<").append(name);
    for (const Attribute& attribute : attributes) {
        xml.append(" ").append(attribute.name).append("=\"");
        appendEscaped(xml, attribute.value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : children)
        child.appendXml(xml);
    xml.append("</").append(name).append(">");
}

Element parseXml(const std::string& path, std::string_view xml)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result)
        throw BakeError({path, lineAt(xml, result.offset)}, fmt::format("malformed XML: {}", result.description()));
    // The converter only views `xml`, but the elements it returns hold copies, so the buffer may
    // go afterwards.
    return Converter(path, xml).convert(document.document_element());
}

} // namespace vb::bake
