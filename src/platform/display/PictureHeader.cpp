#include "platform/display/PictureHeader.h"

#include <jpeglib.h>
#include <png.h>

#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <span>

namespace vb {
namespace {

/// The longest text that the baker writes into a picture, with room to spare; the rest of a longer one is not kept.
constexpr unsigned kLongestText = 1024;
/// The most that any chunk before a PNG's pixels may take, so that a hostile one cannot ask for all the memory.
constexpr png_alloc_size_t kLargestPngChunk = 1 << 20;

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

/// The baker writes, before the pixels, "Size" with the size in drawing units, "Drawing" with the file and line that
/// draw it, and for each anchor "Anchor" with its name, a space and its two numbers. Other texts are left alone.
void noteText(std::string_view keyword, std::string_view text, PictureFacts& facts)
{
    if (keyword == "Size") {
        if (const auto size = parsePair(text))
            facts.shown = Size{size->x, size->y};
    } else if (keyword == "Drawing") {
        facts.drawing = text;
    } else if (keyword == "Anchor") {
        const auto space = text.find(' ');
        if (const auto point = space == text.npos ? std::nullopt : parsePair(text.substr(space + 1)))
            facts.anchors[std::string(text.substr(0, space))] = *point;
    }
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The libraries report a broken file by a long jump back to the call that read it, which passes over no C++ object:
// each reading function makes its objects before the jump's target, or after the call.

[[noreturn]] void onPngError(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads the header and the texts that precede the pixels; false when the file is broken before them.
bool readPngInfo(std::FILE* file, png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_chunk_malloc_max(png, kLargestPngChunk);
    png_init_io(png, file);
    png_read_info(png, info);
    return true;
}

std::optional<PictureFacts> readPngFacts(std::FILE* file)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<PictureFacts> facts;
    if (info && readPngInfo(file, png, info)) {
        facts.emplace();
        facts->pixels = {static_cast<float>(png_get_image_width(png, info)),
                         static_cast<float>(png_get_image_height(png, info))};
        png_textp texts = nullptr;
        const int count = png_get_text(png, info, &texts, nullptr);
        for (const png_text& text : std::span(texts, static_cast<std::size_t>(count)))
            noteText(text.key, std::string_view(text.text, text.text_length), *facts);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return facts;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr jpeg)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the manager is the first member.
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}

void onJpegMessage(j_common_ptr /*jpeg*/) {}

/// Reads the markers up to the first scan, keeping the comments; false when the file is broken before it. Destroying
/// `jpeg` is safe either way.
bool readJpegHeader(std::FILE* file, jpeg_decompress_struct& jpeg, JpegErrors& errors)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_save_markers(&jpeg, JPEG_COM, kLongestText);
    return jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK;
}

std::optional<PictureFacts> readJpegFacts(std::FILE* file)
{
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.output_message = onJpegMessage;
    std::optional<PictureFacts> facts;
    if (readJpegHeader(file, jpeg, errors)) {
        facts.emplace();
        facts->pixels = {static_cast<float>(jpeg.image_width), static_cast<float>(jpeg.image_height)};
        for (jpeg_saved_marker_ptr marker = jpeg.marker_list; marker; marker = marker->next) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a comment's bytes are its text.
            const std::string_view text(reinterpret_cast<const char*>(marker->data), marker->data_length);
            const auto keywordEnd = std::min(text.find('\0'), text.size());
            noteText(text.substr(0, keywordEnd), text.substr(std::min(keywordEnd + 1, text.size())), *facts);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return facts;
}

} // namespace

std::optional<PictureFacts> readPictureFacts(const std::filesystem::path& path)
{
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    constexpr int kPngFirst = 0x89;
    constexpr int kJpegFirst = 0xff;
    const int first = std::fgetc(file.get());
    std::rewind(file.get());
    if (first == kPngFirst)
        return readPngFacts(file.get());
    if (first == kJpegFirst)
        return readJpegFacts(file.get());
    return std::nullopt;
}

} // namespace vb
