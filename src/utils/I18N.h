#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

class Log;

/// A number in its plain decimal form, to so many significant digits: 2.5 and 0.3, never 2.5e+00 or the
/// 0.30000000000000004 of a sum.
std::string plainDecimal(double value, int significantDigits);

/// The game's texts in the player's language, laid over the English ones.
class I18N {
public:
    /// `language` may be a whole locale name, such as "fr_CA.UTF-8".
    I18N(std::filesystem::path resources, Log& log, std::string_view language);

    /// Returns the language that was in fact loaded.
    const std::string& setLang(std::string_view language);
    const std::string& usedLangage() const { return m_usedLangage; }

    /// The text with "{0}" replaced by the first argument, and so on; "!!MISSING!!" for an unknown id.
    template <class... Args>
    std::string getString(std::string_view id, const Args&... arguments) const
    {
        return fill(id, {asText(arguments)...});
    }

private:
    template <class T>
    static std::string asText(const T& argument)
    {
        if constexpr (std::is_floating_point_v<T>)
            return plainDecimal(static_cast<double>(argument), std::numeric_limits<T>::digits10);
        else
            return fmt::format("{}", argument);
    }

    void merge(const std::string& language);
    std::string fill(std::string_view id, const std::vector<std::string>& arguments) const;

    std::filesystem::path m_resources;
    Log& m_log;
    std::string m_usedLangage;
    std::map<std::string, std::string, std::less<>> m_strings;
};

} // namespace vb
