#pragma once

#include "bake/Job.h"

#include <cstdint>
#include <mutex>
#include <span>

namespace vb::bake {

/// Where SVG is drawn. The rasteriser keeps pools that every thread of a process shares, so that threads drawing side
/// by side run at half speed; each thread of a bake therefore draws in a process of its own, which this lends out.
class Easels {
public:
    /// Draws in processes of `program`, started with `kServeWord` as they are needed: one for each thread that draws.
    /// Without a program, draws in this process.
    explicit Easels(std::filesystem::path program = {});
    Easels(const Easels&) = delete;
    Easels& operator=(const Easels&) = delete;
    ~Easels();

    /// Fills `pixels` (premultiplied, `width` to a row) with an SVG document drawn over transparency. Throws the
    /// rasteriser's reason.
    void draw(const std::string& document, int width, int height, std::span<uint32_t> pixels) const;

    static constexpr const char* kServeWord = "serve-drawings";

private:
    struct Process {
        int pid = -1;
        int socket = -1;
    };

    Process borrow() const;
    void giveBack(Process process, bool isSound) const;

    std::filesystem::path m_program;
    mutable std::mutex m_mutex;
    mutable std::vector<Process> m_idle;
};

/// Draws what arrives on the standard input, on the standard output, until the input ends.
int serveDrawings();

} // namespace vb::bake
