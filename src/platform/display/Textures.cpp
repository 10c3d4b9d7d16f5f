#include "platform/display/Textures.h"

#include <fmt/core.h>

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

Size readPngSize(std::istream& file)
{
    constexpr int kWidthOffset = 16;
    file.seekg(kWidthOffset);
    const auto width = static_cast<float>(readBigEndian(file, 4));
    return {width, static_cast<float>(readBigEndian(file, 4))};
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
std::optional<Size> readPictureSize(const std::filesystem::path& path)
{
    constexpr std::uint32_t kPng = 0x8950;
    constexpr std::uint32_t kJpeg = 0xffd8;
    std::ifstream file(path, std::ios::binary);
    const auto signature = readBigEndian(file, 2);
    if (signature != kPng && signature != kJpeg)
        return std::nullopt;
    const Size size = signature == kPng ? readPngSize(file) : readJpegSize(file);
    return file ? std::optional(size) : std::nullopt;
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
    if (size->width > kLongestSide || size->height > kLongestSide) {
        m_log.print(fmt::format("ERROR : {} is {} x {} pixels, larger than any picture of the game", path, size->width,
                                size->height));
        m_log.missing(AssetKind::Picture, path);
        return nullptr;
    }
    auto texture = make(m_resources / path, *size);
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
    texture->stamp = nextStamp();
    return texture;
}

} // namespace vb
