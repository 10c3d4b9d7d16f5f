/*
 * Stores a number, or a text along with the number it spells, if any, so that later uses need no
 * parsing.
 */
#include "bake/expr/Value.h"

#include "bake/Text.h"

#include <stdexcept>

namespace vb::bake {

// Parses before the body moves `text` away.
Value::Value(std::string text) : m_content(Text{.number = parseNumber(text)})
{
    std::get<Text>(m_content).spelling = std::move(text);
}

std::optional<double> Value::asNumber() const
{
    if (const auto* text = std::get_if<Text>(&m_content))
        return text->number;
    return std::get<double>(m_content);
}

double Value::number() const
{
    if (const auto number = asNumber())
        return *number;
    throw std::invalid_argument("'" + text() + "' is not a number");
}

std::string Value::text() const
{
    if (const auto* number = std::get_if<double>(&m_content))
        return formatNumber(*number);
    return std::get<Text>(m_content).spelling;
}

// The number decides first, so a text that spells zero is false, like "false" and the empty text.
bool Value::isTrue() const
{
    if (const auto number = asNumber())
        return *number != 0;
    return !text().empty() && text() != "false";
}

} // namespace vb::bake
