#pragma once

#include "bake/Job.h"

#include <string_view>

namespace vb::bake {

/// A node of a drawing that remembers where it was written, through every template and include.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name; ///< Empty for a piece of text.
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    Place place;

    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, const std::string& fallback) const;
    const std::string& require(std::string_view attribute) const;
    /// An attribute that holds exactly `count` numbers.
    std::vector<double> numbers(std::string_view attribute, size_t count) const;
    double number(std::string_view attribute, double fallback) const;
    /// Fails on any other attribute, which is likely a slip of the pen.
    void allowOnly(std::string_view names) const;

    /// The text directly inside.
    std::string innerText() const;
    void appendXml(std::string& xml) const;
};

/// The root element of the XML file at `path`.
Element parseXml(const std::string& path, std::string_view xml);

} // namespace vb::bake
