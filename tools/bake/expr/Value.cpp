#include "bake/expr/Value.h"

#include "bake/Text.h"

#include <stdexcept>

namespace vb::bake {

std::optional<double> Value::asNumber() const
{
    if (const auto* text = std::get_if<std::string>(&m_content))
        return parseNumber(*text);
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
    return std::get<std::string>(m_content);
}

bool Value::isTrue() const
{
    if (const auto number = asNumber())
        return *number != 0;
    return !text().empty() && text() != "false";
}

} // namespace vb::bake
