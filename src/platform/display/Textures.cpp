#include "platform/display/Textures.h"

#include <charconv>
#include <fstream>
#include <optional>

namespace vb {
namespace {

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

/// The size that a text chunk before the pixels gives, in drawing units.
std::optional<Size> readShownSize(std::istream& file)
{
    constexpr std::string_view kKeyword{"Size\0", 5};
    constexpr std::uint32_t kLongestText = 64;
    while (file) {
        const auto length = readBigEndian(file, 4);
        std::string type(4, '\0');
        file.read(type.data(), 4);
        if (type == "IDAT" || type == "IEND")
            break;
        if (type != "tEXt" || length > kLongestText) {
            file.ignore(length + 4);
            continue;
        }
        std::string text(length, '\0');
        file.read(text.data(), length);
        file.ignore(4);
        if (!text.starts_with(kKeyword))
            continue;
        Size size;
        const char* const end = text.data() + text.size();
        const auto width = std::from_chars(text.data() + kKeyword.size(), end, size.width);
        if (width.ec == std::errc() && width.ptr != end &&
            std::from_chars(width.ptr + 1, end, size.height).ec == std::errc())
            return size;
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
    return PictureSize{pixels, readShownSize(file).value_or(pixels)};
}

Size readJpegSize(std::istream& file)
{
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    while (file) {
        const auto marker = readBigEndian(file, 2);
        const auto length = readBigEndian(file, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            break;
        file.ignore(std::max(length, 2U) - 2);
    }
    file.ignore(1); // Bits to a sample.
    const auto height = static_cast<float>(readBigEndian(file, 2));
    return {static_cast<float>(readBigEndian(file, 2)), height};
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
    if (signature == kPng)
        return readPngSize(file);
    const Size pixels = readJpegSize(file);
    return file ? std::optional(PictureSize{pixels, pixels}) : std::nullopt;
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
