#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

class Log;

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
        return fill(id, {fmt::format("{}", arguments)...});
    }

private:
    void merge(const std::string& language);
    std::string fill(std::string_view id, const std::vector<std::string>& arguments) const;

    std::filesystem::path m_resources;
    Log& m_log;
    std::string m_usedLangage;
    std::map<std::string, std::string, std::less<>> m_strings;
};

} // namespace vb
