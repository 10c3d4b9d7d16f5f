/*
 * Turns SVG into pixels, and pixels into the bytes of a PNG or a JPEG. Pixels stay premultiplied
 * until they are encoded: png() divides the alpha out again, while jpeg() lays the picture over
 * white. The texts are inserted last, into the finished bytes of the file, just behind its
 * fixed-size start.
 */
#include "bake/draw/Bitmap.h"

#include "bake/draw/Easels.h"

#include <fmt/core.h>
#include <png.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <span>

namespace vb::bake {
namespace {

constexpr int kJpegQuality = 92;
// A pixel holds alpha in its top byte, then red, green and blue, so these shifts yield the colours
// in the order that both encoders take.
constexpr int kColourShifts[] = {16, 8, 0};

uint32_t alphaOf(uint32_t pixel)
{
    return pixel >> 24;
}

void appendBigEndian(std::string& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift & 255));
}

enum class Format { Png, Jpeg };

/// A text chunk of a PNG, or a comment of a JPEG, where the game reads it: before the pixels, so that reading what it
/// says never reaches them.
void insertText(std::string& file, const std::pair<std::string, std::string>& keywordAndText, Format format)
{
    std::string text = keywordAndText.first;
    text.push_back('\0');
    text += keywordAndText.second;
    std::string block;
    if (format == Format::Jpeg) {
        // The two bytes of the start-of-image marker must stay first. Texts go in at this same
        // offset one after another, so the last one inserted comes first in the file.
        constexpr size_t kAfterStart = 2;
        block = "\xff\xfe";
        // The length counts its own two bytes but not the marker: "Size", a zero byte and "10 20"
        // make 10 bytes, written as 12.
        block.push_back(static_cast<char>((text.size() + 2) >> 8));
        block.push_back(static_cast<char>((text.size() + 2) & 255));
        file.insert(kAfterStart, block + text);
        return;
    }
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum
    // 4. The header has to stay the first chunk.
    constexpr size_t kAfterHeader = 8 + 25;
    const std::string data = "tEXt" + text;
    appendBigEndian(block, static_cast<uint32_t>(text.size()));
    block += data;
    appendBigEndian(block, crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    file.insert(kAfterHeader, block);
}

} // namespace

Box Box::within(const Box& limit) const
{
    const int left = std::max(x, limit.x);
    const int top = std::max(y, limit.y);
    return {left, top, std::min(x + width, limit.x + limit.width) - left,
            std::min(y + height, limit.y + limit.height) - top};
}

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * height) {}

void Bitmap::draw(const std::string& svg, const View& view, const Place& place, const Easels& easels)
{
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", view.x,
        view.y, view.width, view.height, svg);
    try {
        easels.draw(document, m_width, m_height, m_pixels);
    } catch (const std::runtime_error& failure) {
        throw BakeError(place, fmt::format("cannot be drawn: {}", failure.what()));
    }
}

// Replaces pixels rather than blending them. Nothing is clipped, so the part must lie within the
// source and its target within this bitmap.
void Bitmap::copy(const Bitmap& source, const Box& part, int x, int y)
{
    for (int row = 0; row < part.height; ++row)
        std::copy_n(&source.m_pixels[size_t(part.y + row) * source.m_width + part.x], part.width,
                    &m_pixels[size_t(y + row) * m_width + x]);
}

Box Bitmap::ink() const
{
    int left = m_width, right = 0, top = m_height, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        const std::span row(&m_pixels[size_t(y) * m_width], m_width);
        const auto first = std::ranges::find_if(row, alphaOf);
        if (first == row.end())
            continue;
        left = std::min(left, int(first - row.begin()));
        // One past the last inked pixel: with ink at 1 and 3 in a row of 5, the search from the
        // end skips one pixel, and 5 - 1 gives 4.
        right = std::max(right, int(row.rend() - std::find_if(row.rbegin(), row.rend(), alphaOf)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? Box() : Box{left, top, right - left, bottom - top};
}

std::string Bitmap::png(const Texts& texts) const
{
    std::vector<uint8_t> rgba;
    rgba.reserve(m_pixels.size() * 4);
    for (const uint32_t pixel : m_pixels) {
        const uint32_t alpha = alphaOf(pixel);
        // Undoes the premultiplication, rounded to nearest: colour 64 under alpha 128 gives (16320
        // + 64) / 128 = 128. Alpha 0 would divide by zero, and without the limit a colour above
        // its alpha would wrap round in the byte.
        for (const int shift : kColourShifts)
            rgba.push_back(alpha == 0 ? 0 : std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
        rgba.push_back(alpha);
    }
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = uint32_t(m_width),
                     .height = uint32_t(m_height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the room needed; the write sets the size to what it used, and the rest is
    // cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(header.message);
    bytes.resize(size);
    for (const auto& text : texts)
        insertText(bytes, text, Format::Png);
    return bytes;
}

std::string Bitmap::jpeg(const Texts& texts) const
{
    std::vector<uint8_t> rgb;
    rgb.reserve(m_pixels.size() * 3);
    // A premultiplied colour needs only the white that shows through: 64 under alpha 128 gives 64
    // + 127 = 191.
    for (const uint32_t pixel : m_pixels)
        for (const int shift : kColourShifts)
            rgb.push_back(std::min(255u, (pixel >> shift & 255) + 255 - alphaOf(pixel)));
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, m_width, m_height, 3, rgb.data(), kJpegQuality))
        throw std::runtime_error("cannot encode a JPEG");
    for (const auto& text : texts)
        insertText(bytes, text, Format::Jpeg);
    return bytes;
}

} // namespace vb::bake
