#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vb {

enum class AssetKind { Picture, Text, Sound, Clip };

/// The console, handed in so that tests can read what the game says.
class Log {
public:
    virtual ~Log() = default;

    virtual void print(std::string_view line) = 0;

    /// Play goes on without a missing asset; this is how the checks learn of it all the same.
    virtual void missing(AssetKind /*kind*/, std::string_view /*name*/) {}
};

/// Writes to standard output.
class ConsoleLog : public Log {
public:
    void print(std::string_view line) override;
};

/// Keeps what is said, and refuses to go on without a picture.
class RecordingLog : public Log {
public:
    void print(std::string_view line) override { lines.emplace_back(line); }
    void missing(AssetKind kind, std::string_view name) override;

    /// Whether some line holds `text`.
    bool said(std::string_view text) const;
    /// The lines that begin with `start`.
    long timesSaid(std::string_view start) const;

    std::vector<std::string> lines;
    std::vector<std::string> missingAssets; ///< Each once, as in "sound sfx/gulp".
    bool failsOnMissingPicture = true;
};

} // namespace vb
