#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Stacks of the running program, for reports of what went wrong. A process that a signal kills may not read debug
/// information, but it can keep its stack for a later launch to name: the same files of code, wherever the system
/// loads them next time, hold the same code at the same offsets, so each frame is kept as its module and its offset.
namespace vb {

/// The stack of the caller, named.
std::string stackHere();

/// One file of code mapped into the process: the program or a shared library.
struct CodeModule {
    std::string path;
    std::string buildId;     ///< In hexadecimal; empty when the file has none.
    std::uintptr_t base = 0; ///< What the offsets into its code are counted from.
    std::uintptr_t start = 0;
    std::uintptr_t end = 0; ///< Just past its last segment.
};

/// The modules mapped now.
std::vector<CodeModule> loadedModules();

/// Writes a frame as one line, "#3 /usr/lib/libc.so.6+0x29d90 (build id 4f0e…)", with the system's calls alone,
/// which a signal handler may make. Frame 0 is where the process stopped, and the others return addresses.
void writeFrame(int descriptor, std::size_t index, std::uintptr_t address,
                std::span<const CodeModule> modules) noexcept;

/// The stack that lines of `writeFrame` hold, with the functions, files and lines that the modules of this process
/// tell, in at most `longest` bytes: the most recent calls are kept. A frame in a module that is not loaded now, or
/// not the same file any more, or at an offset beyond its end, keeps its module and offset. Nothing when the lines hold
/// more than `deepest` frames; text of any other form is given as it is.
std::optional<std::string> nameKeptStack(std::string_view lines, std::size_t deepest, std::size_t longest);

} // namespace vb
