/*
 * Loads the English strings, lays those of the chosen language over them, and fills numbered
 * placeholders on request. Each table goes through `merge`, which takes it whole or leaves the
 * strings as they were, so a text without a translation stays English.
 */
#include "utils/I18N.h"

#include "platform/Log.h"
#include "platform/data/Json.h"

#include <cctype>
#include <cmath>

namespace vb {

std::string plainDecimal(double value, int significantDigits)
{
    // Zero and non-finite values must not reach the logarithm below. Negative zero is printed
    // without its sign.
    if (!std::isfinite(value) || value == 0)
        return fmt::format("{}", std::abs(value) == 0 ? 0.0 : value);
    // 250.5 has 3 whole digits, so 6 significant digits leave 3 decimals, and "250.500" is then
    // trimmed to "250.5". For 0.05 the count is -1, which gives 7 decimals.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    std::string text = fmt::format("{:.{}f}", value, std::max(0, significantDigits - wholeDigits));
    // Only zeros after a point may go; otherwise "100" would become "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

I18N::I18N(std::filesystem::path resources, Log& log, std::string_view language)
    : m_resources(std::move(resources)), m_log(log)
{
    setLang(language);
}

const std::string& I18N::setLang(std::string_view language)
{
    std::string code;
    // "fr_CA.UTF-8" gives "fr". The letters are unsigned because `tolower` does not accept
    // negative values other than EOF.
    for (const unsigned char letter : language.substr(0, 2))
        code += static_cast<char>(std::tolower(letter));

    // This value lasts only if no table loads, since each successful `merge` puts its own language
    // here. With "de" asked for and only English readable, the result is "en".
    m_usedLangage = code;
    m_strings.clear();
    merge("en");
    if (code != "en")
        merge(code);
    return m_usedLangage;
}

void I18N::merge(const std::string& language)
{
    const std::string name = fmt::format("strings_{}.i18n", language);
    const auto file = readFile(m_resources / name, kLargestContentFile);
    if (!file)
        return;
    try {
        const Json table = Json::parse(*file);
        // Filled as a copy, so that an error halfway through leaves both the strings and the
        // language untouched.
        auto merged = m_strings;
        for (const auto& [id, text] : table.object())
            merged[id] = table.text(id);
        m_strings = std::move(merged);
        m_usedLangage = language;
    } catch (const JsonError& error) {
        m_log.print(fmt::format("ERROR : {}: {}", name, error.what()));
    }
}

std::string I18N::fill(std::string_view id, const std::vector<std::string>& arguments) const
{
    const auto found = m_strings.find(id);
    if (found == m_strings.end()) {
        m_log.missing(AssetKind::Text, id);
        return "!!MISSING!!";
    }
    std::string text = found->second;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string placeholder = fmt::format("{{{}}}", k);
        // The search goes on after the inserted text, so an argument that contains its own
        // placeholder does not loop forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + arguments[k].size()))
            text.replace(at, placeholder.size(), arguments[k]);
    }
    return text;
}

} // namespace vb
