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

/// What a picture's file says of it before its pixels.
struct PictureFacts {
    Size pixels;
    std::optional<Size> shown;
    std::map<std::string, Vector2D, std::less<>> anchors;
};

/// Two numbers parted by a space, which end the text.
std::optional<Vector2D> parsePair(std::string_view text)
{
    Vector2D pair;
    const char* const end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), end, pair.x);
    if (first.ec != std::errc() || first.ptr == end || *first.ptr != ' ')
        return std::nullopt;
    const auto second = std::from_chars(first.ptr + 1, end, pair.y);
    if (second.ec != std::errc() || second.ptr != end)
        return std::nullopt;
    return pair;
}

/// The baker writes, before the pixels, "Size", a zero and the size in drawing units, and for each anchor "Anchor", a
/// zero, its name, a space and its two numbers. Other texts are left alone.
void noteText(std::string_view text, PictureFacts& facts)
{
    constexpr std::string_view kSize{"Size\0", 5};
    constexpr std::string_view kAnchor{"Anchor\0", 7};
    if (text.starts_with(kSize)) {
        if (const auto size = parsePair(text.substr(kSize.size())))
            facts.shown = Size{size->x, size->y};
    } else if (text.starts_with(kAnchor)) {
        text.remove_prefix(kAnchor.size());
        const auto space = text.find(' ');
        if (const auto point = space == text.npos ? std::nullopt : parsePair(text.substr(space + 1)))
            facts.anchors[std::string(text.substr(0, space))] = *point;
    }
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

/// From the text chunks before the pixels.
void readPngTexts(std::istream& file, PictureFacts& facts)
{
    while (file) {
        const auto length = readBigEndian(file, 4);
        std::string type(4, '\0');
        file.read(type.data(), 4);
        if (type == "IDAT" || type == "IEND")
            break;
        const auto text = type == "tEXt" ? readText(file, length) : std::nullopt;
        if (text)
            noteText(*text, facts);
        file.ignore(text ? 4 : length + 4);
    }
}

std::optional<PictureFacts> readPngFacts(std::istream& file)
{
    constexpr int kWidthOffset = 16;
    constexpr int kRestOfHeader = 9;
    file.seekg(kWidthOffset);
    const auto width = static_cast<float>(readBigEndian(file, 4));
    PictureFacts facts{.pixels = {width, static_cast<float>(readBigEndian(file, 4))}};
    if (!file)
        return std::nullopt;
    file.ignore(kRestOfHeader);
    readPngTexts(file, facts);
    return facts;
}

/// With the texts of the comments before the frame.
std::optional<PictureFacts> readJpegFacts(std::istream& file)
{
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    constexpr std::uint32_t kComment = 0xfffe;
    PictureFacts facts;
    while (file) {
        const auto marker = readBigEndian(file, 2);
        const auto length = std::max(readBigEndian(file, 2), 2U) - 2;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            break;
        const auto text = marker == kComment ? readText(file, length) : std::nullopt;
        if (text)
            noteText(*text, facts);
        else
            file.ignore(length);
    }
    file.ignore(1); // Bits to a sample.
    const auto height = static_cast<float>(readBigEndian(file, 2));
    facts.pixels = {static_cast<float>(readBigEndian(file, 2)), height};
    if (!file)
        return std::nullopt;
    return facts;
}

/// Reads only the header: laying a screen out must not cost the decoding of its pictures.
std::optional<PictureFacts> readPictureFacts(const std::filesystem::path& path)
{
    constexpr std::uint32_t kPng = 0x8950;
    constexpr std::uint32_t kJpeg = 0xffd8;
    std::ifstream file(path, std::ios::binary);
    const auto signature = readBigEndian(file, 2);
    if (signature != kPng && signature != kJpeg)
        return std::nullopt;
    return signature == kPng ? readPngFacts(file) : readJpegFacts(file);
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

    auto size = readPictureFacts(m_resources / path);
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
    texture->shown = size->shown.value_or(size->pixels);
    texture->anchors = std::move(size->anchors);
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
