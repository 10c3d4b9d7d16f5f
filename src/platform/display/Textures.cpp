#include "platform/display/Textures.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <optional>

namespace vb {
namespace {

/// Twice the longest side of any picture of the game. The size comes from the file's header, and a larger one would
/// be trusted with all the memory that its pixels ask for.
constexpr float kLongestSide = 4096;

std::uint32_t readBigEndian(std::istream& file, int bytes)
{
    std::uint32_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

struct PictureSize {
    Size pixels;
    Size shown;
};

/// "Size", a zero and two numbers: the size in drawing units that the baker writes before the pixels.
std::optional<Size> parseShownSize(std::string_view text)
{
    constexpr std::string_view kKeyword{"Size\0", 5};
    if (!text.starts_with(kKeyword))
        return std::nullopt;
    Size size;
    const char* const end = text.data() + text.size();
    const auto width = std::from_chars(text.data() + kKeyword.size(), end, size.width);
    if (width.ec != std::errc() || width.ptr == end ||
        std::from_chars(width.ptr + 1, end, size.height).ec != std::errc())
        return std::nullopt;
    return size;
}

constexpr std::uint32_t kLongestText = 64;

std::optional<std::string> readText(std::istream& file, std::uint32_t length)
{
    if (length > kLongestText)
        return std::nullopt;
    std::string text(length, '\0');
    file.read(text.data(), length);
    return text;
}

/// From a text chunk before the pixels.
std::optional<Size> readPngShownSize(std::istream& file)
{
    while (file) {
        const auto length = readBigEndian(file, 4);
        std::string type(4, '\0');
        file.read(type.data(), 4);
        if (type == "IDAT" || type == "IEND")
            break;
        const auto text = type == "tEXt" ? readText(file, length) : std::nullopt;
        if (const auto size = text ? parseShownSize(*text) : std::nullopt)
            return size;
        file.ignore(text ? 4 : length + 4);
    }
    return std::nullopt;
}

std::optional<PictureSize> readPngSize(std::istream& file)
{
    constexpr int kWidthOffset = 16;
    constexpr int kRestOfHeader = 9;
    file.seekg(kWidthOffset);
    const auto width = static_cast<float>(readBigEndian(file, 4));
    const Size pixels{width, static_cast<float>(readBigEndian(file, 4))};
    if (!file)
        return std::nullopt;
    file.ignore(kRestOfHeader);
    return PictureSize{pixels, readPngShownSize(file).value_or(pixels)};
}

/// With the size of a comment before the frame.
std::optional<PictureSize> readJpegSize(std::istream& file)
{
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    constexpr std::uint32_t kComment = 0xfffe;
    std::optional<Size> shown;
    while (file) {
        const auto marker = readBigEndian(file, 2);
        const auto length = std::max(readBigEndian(file, 2), 2U) - 2;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            break;
        const auto text = marker == kComment ? readText(file, length) : std::nullopt;
        if (text)
            shown = parseShownSize(*text);
        else
            file.ignore(length);
    }
    file.ignore(1); // Bits to a sample.
    const auto height = static_cast<float>(readBigEndian(file, 2));
    const Size pixels{static_cast<float>(readBigEndian(file, 2)), height};
    if (!file)
        return std::nullopt;
    return PictureSize{pixels, shown.value_or(pixels)};
}

/// Reads only the header: laying a screen out must not cost the decoding of its pictures.
std::optional<PictureSize> readPictureSize(const std::filesystem::path& path)
{
    constexpr std::uint32_t kPng = 0x8950;
    constexpr std::uint32_t kJpeg = 0xffd8;
    std::ifstream file(path, std::ios::binary);
    const auto signature = readBigEndian(file, 2);
    if (signature != kPng && signature != kJpeg)
        return std::nullopt;
    return signature == kPng ? readPngSize(file) : readJpegSize(file);
}

} // namespace

bool Textures::exists(const std::string& path) const
{
    return std::filesystem::is_regular_file(m_resources / path);
}

std::shared_ptr<const Texture> Textures::load(const std::string& path)
{
    auto& shared = m_files[path];
    if (auto texture = shared.lock())
        return texture;

    const auto size = readPictureSize(m_resources / path);
    if (!size) {
        m_log.print("ERROR : cannot load " + path);
        m_log.missing(AssetKind::Picture, path);
        return nullptr;
    }
    if (size->pixels.width > kLongestSide || size->pixels.height > kLongestSide) {
        m_log.print(fmt::format("ERROR : {} is {} x {} pixels, larger than any picture of the game", path,
                                size->pixels.width, size->pixels.height));
        m_log.missing(AssetKind::Picture, path);
        return nullptr;
    }
    auto texture = make(m_resources / path, size->pixels);
    texture->shown = size->shown;
    shared = texture;
    return texture;
}

std::vector<const Texture*> Textures::files() const
{
    std::vector<const Texture*> inUse;
    for (const auto& [path, file] : m_files)
        if (const auto texture = file.lock())
            inUse.push_back(texture.get());
    return inUse;
}

std::shared_ptr<Texture> Textures::make(Texture::Source source, Size size)
{
    auto texture = std::make_shared<Texture>();
    texture->source = std::move(source);
    texture->size = size;
    texture->shown = size;
    texture->stamp = nextStamp();
    return texture;
}

} // namespace vb
