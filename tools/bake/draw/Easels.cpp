/*
 * Draws SVG documents into pixel buffers with librsvg and cairo, either in this process or in
 * helper processes reached over socket pairs. A draw borrows an idle helper or starts one, sends a
 * header and the document, then reads an answer followed by pixels or a reason. The helper runs
 * the matching loop, so both ends must agree on the layout of the two structs, which travel as raw
 * bytes. The list of idle helpers is the only state that threads share, and the mutex guards it
 * while they draw.
 */
#include "bake/draw/Easels.h"

#include "bake/draw/Owned.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vb::bake {
namespace {

/// What a request starts with.
struct Header {
    int32_t width = 0;
    int32_t height = 0;
    uint64_t length = 0;
};

/// What an answer starts with. A reason follows a failure, and the pixels a success.
struct Answer {
    // Zero means success, so the receiver knows from this field alone whether text or pixels come
    // next.
    uint64_t reasonLength = 0;
};

// Returns an empty string on success and the rasteriser's message otherwise. Cairo paints over
// what `pixels` already holds, so callers clear it first; it must have room for `width * height`
// values.
std::string drawHere(const std::string& document, int width, int height, std::span<uint32_t> pixels)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (handle) {
        // Cairo writes straight into the caller's memory. Four bytes a pixel make a row of 100
        // pixels 400 bytes long, with no padding between rows.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        if (rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
            return {};
    }
    // Reached when either parsing or rendering failed, and `error` then holds the cause. The
    // message is copied into the result before the error is freed.
    const Owned<GError, g_error_free> owned(error);
    return owned->message;
}

/// Moves `size` bytes by repeated `step(offset, left)`, which answers how many it moved, as send and read do.
template <typename Step>
bool moveAll(size_t size, const Step& step)
{
    for (size_t done = 0; done < size;) {
        const ssize_t moved = step(done, size - done);
        // A signal can interrupt a call before it moves anything; that is no failure, so the same
        // step is tried again.
        if (moved < 0 && errno == EINTR)
            continue;
        // Zero from read means that the other end has closed, so waiting for the rest would never
        // finish.
        if (moved <= 0)
            return false;
        done += size_t(moved);
    }
    return true;
}

bool sendAll(int socket, const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    // Without MSG_NOSIGNAL, writing to a process that has died would raise SIGPIPE and by default
    // end this one, instead of returning an error.
    return moveAll(size, [&](size_t done, size_t left) { return send(socket, bytes + done, left, MSG_NOSIGNAL); });
}

bool receiveAll(int socket, void* data, size_t size)
{
    auto* bytes = static_cast<char*>(data);
    return moveAll(size, [&](size_t done, size_t left) { return read(socket, bytes + done, left); });
}

} // namespace

Easels::Easels(std::filesystem::path program) : m_program(std::move(program)) {}

Easels::~Easels()
{
    // A process ends when its input does.
    for (const Process& process : m_idle) {
        // Closing comes first: the helper leaves its loop only at the end of its input, so waiting
        // before that would hang. The list is read without the lock, so no draw may still be
        // running.
        close(process.socket);
        waitpid(process.pid, nullptr, 0);
    }
}

void Easels::draw(const std::string& document, int width, int height, std::span<uint32_t> pixels) const
{
    if (m_program.empty()) {
        std::ranges::fill(pixels, 0);
        if (const std::string reason = drawHere(document, width, height, pixels); !reason.empty())
            throw std::runtime_error(reason);
        return;
    }

    const Process process = borrow();
    const Header header{width, height, document.size()};
    Answer answer;
    const bool isSound = sendAll(process.socket, &header, sizeof header) &&
                         sendAll(process.socket, document.data(), document.size()) &&
                         receiveAll(process.socket, &answer, sizeof answer);
    // Sized before reading, since the text arrives without a terminator. It stays empty if the
    // exchange broke off.
    std::string reason(isSound ? answer.reasonLength : 0, '\0');
    const bool isAnswered =
        isSound && (answer.reasonLength ? receiveAll(process.socket, reason.data(), reason.size())
                                        : receiveAll(process.socket, pixels.data(), pixels.size_bytes()));
    // Done before any throw, so that the process is neither lost nor left running. A reason from
    // the rasteriser still counts as a sound exchange: the whole answer was read, and the helper
    // is ready for another request.
    giveBack(process, isAnswered);
    if (!isAnswered)
        throw std::runtime_error("the drawing process ended unexpectedly");
    if (!reason.empty())
        throw std::runtime_error(reason);
}

Easels::Process Easels::borrow() const
{
    {
        // The lock covers only the list, so other threads need not wait while a new process
        // starts.
        const std::scoped_lock lock(m_mutex);
        if (!m_idle.empty()) {
            const Process process = m_idle.back();
            m_idle.pop_back();
            return process;
        }
    }

    int sockets[2];
    // Close-on-exec keeps these descriptors out of other children. A stray copy in one of them
    // would keep a helper's input open after the socket is closed here.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        throw std::runtime_error(fmt::format("cannot connect to a drawing process: {}", std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made by dup2 do not carry the close-on-exec flag, so the child keeps the
    // socket as its standard input and output and nothing else of the pair.
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDOUT_FILENO);
    const std::string program = m_program.string();
    char* words[] = {const_cast<char*>(program.c_str()), const_cast<char*>(kServeWord), nullptr};
    Process process{.socket = sockets[0]};
    const int failure = posix_spawn(&process.pid, program.c_str(), &actions, nullptr, words, environ);
    posix_spawn_file_actions_destroy(&actions);
    // This process must drop its copy of the child's end; otherwise a read would not see the end
    // of the stream when the child dies.
    close(sockets[1]);
    // posix_spawn returns the error number itself, so the message is made from that and not from
    // errno.
    if (failure != 0) {
        close(sockets[0]);
        throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(failure)));
    }
    return process;
}

void Easels::giveBack(Process process, bool isSound) const
{
    if (isSound) {
        const std::scoped_lock lock(m_mutex);
        m_idle.push_back(process);
    } else {
        // After a broken exchange, unread bytes could be taken for the next answer, so the process
        // is ended and reaped instead of reused.
        close(process.socket);
        waitpid(process.pid, nullptr, 0);
    }
}

int serveDrawings()
{
    Header header;
    std::string document;
    std::vector<uint32_t> pixels;
    while (receiveAll(STDIN_FILENO, &header, sizeof header)) {
        document.resize(header.length);
        if (!receiveAll(STDIN_FILENO, document.data(), document.size()))
            return EXIT_FAILURE;
        // Clears what the previous picture left, as the buffer is kept between requests.
        pixels.assign(size_t(header.width) * header.height, 0);
        const std::string reason = drawHere(document, header.width, header.height, pixels);
        const Answer answer{reason.size()};
        const bool isSent = sendAll(STDOUT_FILENO, &answer, sizeof answer) &&
                            (reason.empty() ? sendAll(STDOUT_FILENO, pixels.data(), pixels.size() * 4)
                                            : sendAll(STDOUT_FILENO, reason.data(), reason.size()));
        // Part of an answer may already be out, so the stream cannot be brought back into step and
        // the process ends.
        if (!isSent)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace vb::bake
