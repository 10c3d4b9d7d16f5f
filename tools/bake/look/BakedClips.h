#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Baked clips and sheets as plain data, for describing and checking them.
namespace vb::bake {

struct BakedLayer {
    int picture = 0;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    double xReference = 0;
    double yReference = 0;

    bool operator==(const BakedLayer&) const = default;
};

/// Empty where a layer is hidden.
using BakedFrame = std::vector<std::optional<BakedLayer>>;

struct BakedClip {
    std::string name;
    std::string sheet; ///< Empty for a clip without layers.
    std::vector<BakedFrame> frames;

    size_t layerCount() const { return frames.front().size(); }
    /// The frames from 2 on that equal the one before.
    std::vector<int> heldFrames() const;
};

struct BakedPicture {
    std::string id;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double anchorX = 0;
    double anchorY = 0;
};

/// The named clips of a character, or all of them in the order written.
std::vector<BakedClip> loadBakedClips(const std::filesystem::path& assets, const std::string& character,
                                      const std::vector<std::string>& names = {});

std::vector<BakedPicture> loadBakedSheet(const std::filesystem::path& assets, const std::string& sheet);

/// Rising numbers in the short form of clip files, such as "1 3-9 12-20/2".
std::string formatRanges(const std::vector<int>& numbers);

} // namespace vb::bake
