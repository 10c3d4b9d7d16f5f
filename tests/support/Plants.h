#pragma once

#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <filesystem>
#include <fstream>

namespace vb::test {

/// What another program, or a hostile one, may have left under a name of the documents folder.
enum class Standing {
    Plain,
    Empty,
    Huge,
    LinkToTheSave,
    LinkOutside,
    DanglingLink,
    Fifo,
    Folder,
    Device,
    Socket,
    SecondNameOfTheSave,
    SecondNameOutside,
};

/// Costs nothing on disk, and would take all the memory there is to hold.
inline void makeSparse(const std::filesystem::path& path)
{
    std::ofstream{path};
    std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
}

/// The socket's own descriptor may close: its name stays in the folder.
inline void bindSocket(const std::filesystem::path& at)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(at.string().size(), sizeof address.sun_path);
    at.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    ASSERT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

/// Puts `standing` at `at`, in the folder of the save "data.db"; `stranger` is a file elsewhere.
inline void plant(Standing standing, const std::filesystem::path& at, const std::filesystem::path& stranger)
{
    namespace fs = std::filesystem;
    switch (standing) {
    case Standing::Plain:
        std::ofstream(at) << "mine";
        return;
    case Standing::Empty:
        std::ofstream{at};
        return;
    case Standing::Huge:
        return makeSparse(at);
    case Standing::LinkToTheSave:
        return fs::create_symlink("data.db", at);
    case Standing::LinkOutside:
        return fs::create_symlink(stranger, at);
    case Standing::DanglingLink:
        return fs::create_symlink("nowhere", at);
    case Standing::Fifo:
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
        return;
    case Standing::Folder:
        fs::create_directory(at);
        return;
    case Standing::Device:
        return fs::create_symlink("/dev/null", at);
    case Standing::Socket:
        return bindSocket(at);
    case Standing::SecondNameOfTheSave:
        return fs::create_hard_link(at.parent_path() / "data.db", at);
    case Standing::SecondNameOutside:
        return fs::create_hard_link(stranger, at);
    }
}

} // namespace vb::test
