#pragma once

#include <optional>
#include <string>
#include <variant>

namespace vb::bake {

/// What an expression yields: a number or a text. A text that spells a number serves as one, and keeps its spelling.
class Value {
public:
    Value(double number = 0) : m_content(number) {}
    Value(std::string text);

    std::optional<double> asNumber() const;
    /// Throws std::invalid_argument for a text that is no number.
    double number() const;
    std::string text() const;
    bool isTrue() const;

private:
    /// Read once, since a template's parameters arrive as texts and are used as numbers again and again.
    struct Text {
        std::string spelling;
        std::optional<double> number;
    };

    std::variant<double, Text> m_content;
};

} // namespace vb::bake
