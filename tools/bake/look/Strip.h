#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vb::bake {

/// A character's clips frame by frame, one below the other.
struct Strip {
    std::filesystem::path assets;
    std::string character;
    std::vector<std::string> clips; ///< All of them when there is none.
    std::string frames;             ///< Ranges such as "3-12,20"; all frames when empty.
    int every = 1;
    double zoom = 1;
    bool isDark = false;
    /// A sound drawn under the frames, as the game names it ("sfx/crunch_walk"). The clips play one after the other.
    std::string sound;
    std::string soundAt; ///< "CLIP:FRAME" at which the sound starts; the first clip's first frame when empty.
    bool soundLoops = false;

    void save(const std::filesystem::path& path) const;
};

} // namespace vb::bake
