/*
 * Turns addresses into lines that outlast the process, and such lines into a named stack in a
 * later one. loadedModules lists the mapped ELF objects, and writeFrame takes that list from its
 * caller, since building it allocates memory. nameKeptStack reads the lines with readFrame, finds
 * each module again with loadedAgain, and has backward-cpp name the address at its present place.
 * writeFrame and readFrame share one line format, so a change to either must be made in both.
 */
#include "platform/Stacks.h"

#include "platform/Files.h"

// Has backward-cpp read debug information through libdw. It must be defined before the header is
// included.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ranges>
#include <sstream>

namespace vb {
namespace {

constexpr std::string_view kBuildId = " (build id ";
constexpr std::string_view kNoModule = " (no module)";

std::string hexOf(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : std::span(bytes, size)) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

// Names and descriptions are padded to 4 bytes: notes of 8, in the same segment, are laid out so that 4 serves them.
std::string buildIdIn(const unsigned char* notes, std::size_t size)
{
    // Rounds up to a multiple of 4: 4 stays 4, and 5 becomes 8.
    const auto aligned = [](std::size_t length) { return (length + 3) / 4 * 4; };
    for (std::size_t at = 0; at + sizeof(ElfW(Nhdr)) <= size;) {
        ElfW(Nhdr) note{};
        std::memcpy(&note, notes + at, sizeof note);
        at += sizeof note;
        const unsigned char* const name = notes + at;
        at += aligned(note.n_namesz);
        // Tested once the padded name is behind, so that both name and description lie within the
        // segment before either is read.
        if (at + note.n_descsz > size)
            break;
        // The size of 4 counts the zero that ends "GNU", and memcmp compares that byte as well.
        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
            return hexOf(notes + at, note.n_descsz);
        at += aligned(note.n_descsz);
    }
    return {};
}

struct Gathering {
    std::vector<CodeModule> modules;
    bool first = true; ///< The program itself comes first, without a name.
};

// Called by dl_iterate_phdr for each loaded object in turn. Any result other than 0 would end the
// walk.
int gather(dl_phdr_info* info, std::size_t /*size*/, void* data)
{
    auto& gathering = *static_cast<Gathering*>(data);
    // start begins at the highest address and end at 0, so the first loadable segment sets both. A
    // module without such a segment keeps start above end and is left out below.
    CodeModule module{.path = info->dlpi_name ? info->dlpi_name : "", .base = info->dlpi_addr, .start = UINTPTR_MAX};
    // The exchange stands first in the condition so that it runs for each object: a later one
    // without a name must not be given the program's path. With an error_code a failed
    // read_symlink leaves the path empty instead of throwing through the C library.
    if (std::exchange(gathering.first, false) && module.path.empty()) {
        std::error_code unknown;
        module.path = std::filesystem::read_symlink("/proc/self/exe", unknown).string();
    }
    for (const ElfW(Phdr) & segment : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
        // Addresses in the program headers are relative to where the object was loaded.
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD) {
            module.start = std::min(module.start, start);
            module.end = std::max(module.end, start + segment.p_memsz);
        } else if (segment.p_type == PT_NOTE && module.buildId.empty()) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr): mapped notes.
            module.buildId = buildIdIn(reinterpret_cast<const unsigned char*>(start), segment.p_memsz);
        }
    }
    if (module.start < module.end)
        gathering.modules.push_back(std::move(module));
    return 0;
}

void writeNumber(int descriptor, std::uintmax_t number, int base) noexcept
{
    // Enough for 64 bits, which take at most 20 digits in base 10 and 16 in base 16. to_chars
    // writes into this array and allocates nothing, as a signal handler needs.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number, base).ptr;
    writeAll(descriptor, {digits.begin(), end});
}

/// One line of `writeFrame`.
struct KeptFrame {
    std::size_t index = 0;
    std::string path; ///< Empty for an address outside every module.
    // Counted from the module's base, or the address itself when there is no path.
    std::uintptr_t offset = 0;
    std::string buildId;
};

template <typename Number>
bool readNumber(std::string_view text, Number& number, int base = 10)
{
    // The whole text must be the number: from_chars stops at the "a" of "12a", short of the end.
    // Empty text needs its own test, because there the start already equals the end.
    const auto end = text.data() + text.size();
    return !text.empty() && std::from_chars(text.data(), end, number, base).ptr == end;
}

std::optional<KeptFrame> readFrame(std::string_view line)
{
    KeptFrame frame;
    const auto space = line.find(' ');
    // In "#3 /usr/lib/x+0x10 (build id ab)" the space is at 2, so the index is the one character
    // after the sign.
    if (!line.starts_with('#') || space == line.npos || !readNumber(line.substr(1, space - 1), frame.index))
        return std::nullopt;
    line.remove_prefix(space + 1);
    if (line.ends_with(kNoModule) && line.starts_with("0x")) {
        line.remove_suffix(kNoModule.size());
        return readNumber(line.substr(2), frame.offset, 16) ? std::optional(frame) : std::nullopt;
    }
    // Both marks are sought from the right, since a path may contain the same characters.
    const auto idStart = line.rfind(kBuildId);
    const auto offsetStart = line.substr(0, idStart).rfind("+0x");
    if (idStart == line.npos || offsetStart == line.npos || !line.ends_with(')') ||
        !readNumber(line.substr(offsetStart + 3, idStart - offsetStart - 3), frame.offset, 16))
        return std::nullopt;
    frame.path = line.substr(0, offsetStart);
    frame.buildId = line.substr(idStart + kBuildId.size(), line.size() - 1 - idStart - kBuildId.size());
    return frame;
}

/// The same file: by its build id where it has one, else by its path alone.
const CodeModule* loadedAgain(const KeptFrame& frame, std::span<const CodeModule> modules)
{
    const auto same = std::ranges::find_if(modules, [&](const CodeModule& module) {
        return frame.buildId.empty() || frame.buildId == "none" ? module.path == frame.path
                                                                : module.buildId == frame.buildId;
    });
    // A frame kept without a module has an empty path, which must not match a loaded module that
    // has no path either.
    return same == modules.end() || frame.path.empty() ? nullptr : &*same;
}

/// As text of a report: without colours or lines of source.
template <typename... Stack>
std::string textOf(Stack&... stack)
{
    // The arguments are either one StackTrace, from stackHere, or two iterators over resolved
    // frames, from nameKeptStack.
    backward::Printer printer;
    printer.snippet = false;
    printer.color_mode = backward::ColorMode::never;
    std::ostringstream text;
    printer.print(stack..., text);
    return text.str();
}

void* pointerTo(std::uintptr_t address)
{
    return reinterpret_cast<void*>(
        address); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
}

} // namespace

std::string stackHere()
{
    backward::StackTrace stack;
    stack.load_here();
    return textOf(stack);
}

std::vector<CodeModule> loadedModules()
{
    Gathering gathering;
    dl_iterate_phdr(gather, &gathering);
    return std::move(gathering.modules);
}

void writeFrame(int descriptor, std::size_t index, std::uintptr_t address, std::span<const CodeModule> modules) noexcept
{
    writeAll(descriptor, "#");
    writeNumber(descriptor, index, 10);
    const auto module = std::ranges::find_if(
        modules, [&](const CodeModule& loaded) { return loaded.start <= address && address < loaded.end; });
    if (module == modules.end()) {
        writeAll(descriptor, " 0x");
        writeNumber(descriptor, address, 16);
        writeAll(descriptor, kNoModule);
    } else {
        writeAll(descriptor, " ");
        writeAll(descriptor, module->path);
        writeAll(descriptor, "+0x");
        // Counted from base rather than start, as nameKeptStack adds it to base again. With base
        // 0x7f1000000000, address 0x7f1000029d90 is written as 29d90, which still holds when the
        // module is loaded elsewhere.
        writeNumber(descriptor, address - module->base, 16);
        writeAll(descriptor, kBuildId);
        writeAll(descriptor, module->buildId.empty() ? std::string_view("none") : std::string_view(module->buildId));
        writeAll(descriptor, ")");
    }
    writeAll(descriptor, "\n");
}

std::optional<std::string> nameKeptStack(std::string_view lines, std::size_t deepest, std::size_t longest)
{
    std::vector<KeptFrame> kept;
    for (std::string_view rest = lines; !rest.empty();) {
        // A last line without a newline ends with the text: min turns npos into the size left, and
        // the min below keeps the step past the newline within bounds.
        const auto end = std::min(rest.find('\n'), rest.size());
        if (end > 0) {
            auto frame = readFrame(rest.substr(0, end));
            // A single line of another form makes the whole text foreign, and the frames read so
            // far are dropped.
            if (!frame)
                return std::string(lines.substr(0, longest));
            // Tested before the frame is added, so exactly `deepest` frames are accepted and one
            // more gives nothing.
            if (kept.size() == deepest)
                return std::nullopt;
            kept.push_back(std::move(*frame));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    const auto modules = loadedModules();
    backward::TraceResolver resolver;
    std::vector<backward::ResolvedTrace> frames;
    // Printed as the stack of a fault that nothing caught is: the most recent call last.
    for (const KeptFrame& frame : std::views::reverse(kept)) {
        // A return address is just past its call, which may be the last instruction of a function.
        const std::uintptr_t inCall = frame.index > 0 ? 1 : 0;
        const CodeModule* module = loadedAgain(frame, modules);
        // The arithmetic is unsigned: offset 0 less 1 wraps to a huge number and fails the first
        // test. That test also comes before base is added, and the second refuses an address below
        // the first segment. Frame 3 at offset 0x29d90 is looked up at 0x29d8f.
        if (module && frame.offset - inCall < module->end - module->base &&
            module->start <= module->base + frame.offset - inCall) {
            frames.push_back(
                resolver.resolve(backward::Trace(pointerTo(module->base + frame.offset - inCall), frame.index)));
        } else {
            // Shows the offset as it was kept, not moved back into the call.
            backward::ResolvedTrace unknown(backward::Trace(pointerTo(frame.offset), frame.index));
            unknown.object_filename = frame.path.empty() ? "?" : frame.path;
            unknown.object_function = "?";
            frames.push_back(std::move(unknown));
        }
    }
    auto first = frames.cbegin();
    auto last = frames.cend();
    std::string named = textOf(first, last);
    if (named.size() <= longest)
        return named;
    constexpr std::string_view kCut = "(older calls cut)\n";
    // The tail is kept because the most recent call is printed last, and the cut moves on to a
    // line's end so that no partial line remains. With 1000 bytes, a limit of 300 and a notice of
    // 18, the search starts at 718 and leaves at most 281 bytes, 299 with the notice.
    const auto cut = named.find('\n', named.size() - (longest - std::min(longest, kCut.size())));
    return std::string(kCut.substr(0, longest)) + (cut == named.npos ? "" : named.substr(cut + 1));
}

} // namespace vb
