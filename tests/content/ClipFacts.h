#pragma once

#include <optional>
#include <string>
#include <vector>

/// Checks baked clips against tables of what the game relies on. Frames and layers count from 1, and sets of them are
/// written as in clip files: "1 3-9 12-20/2".
namespace vb::test {

struct ClipFact {
    std::string clip;
    size_t frames;
    size_t layers;
    /// Exactly the frames from 2 on that repeat the one before: "" for none. Not checked when left out.
    std::optional<std::string> held;
};

/// The character has exactly these clips.
void expectClips(const std::string& character, const std::vector<ClipFact>& facts);

enum class Match {
    Layers, ///< Each layer is the same in both frames.
    Parts,  ///< The same pictures stand in the same places, on whatever layers.
};

/// Two frames that show the same, so that one can follow the other without a jump.
struct Join {
    std::string from; ///< "clip:frame", or "clip" for its last frame.
    std::string to;   ///< "clip:frame", or "clip" for its first frame.
    Match match = Match::Layers;
    /// The slack in pixels, in degrees, and in hundredths of scale and alpha.
    double within = 0;
    /// Pictures that may differ, by id. A flip-book's name stands for all of its pictures.
    std::string except;
};

void expectJoins(const std::string& character, const std::vector<Join>& joins);

/// The layers have these alphas, one a frame.
struct Fade {
    std::string clip;
    std::string layers;
    size_t firstFrame;
    std::vector<double> alphas;
};

void expectFades(const std::string& character, const std::vector<Fade>& fades);

/// The layers are shown in exactly these frames.
struct Showing {
    std::string clip;
    std::string layers;
    std::string frames;
};

void expectShowings(const std::string& character, const std::vector<Showing>& showings);

/// The layer shows these pictures of the sheet, one a frame: "0-16" or "4 4 7".
struct PictureRun {
    std::string clip;
    size_t layer;
    size_t firstFrame;
    std::string pictures;
};

void expectPictureRuns(const std::string& character, const std::vector<PictureRun>& runs);

/// Over the whole clip the layers change exactly these of "picture shown x y xScale yScale rotation alpha".
struct Changes {
    std::string clip;
    std::string layers;
    std::string channels;
};

void expectChanges(const std::string& character, const std::vector<Changes>& changes);

/// How many properties a step sets: those in which its frame differs from the one before (for step 1, the last).
size_t propertiesSetBy(const std::string& character, const std::string& clip, size_t step);

/// Where a frame shows a layer; what is left out is not checked.
struct Placement {
    std::string at; ///< "clip:frame"
    size_t layer;
    std::optional<double> x, y, xScale, yScale, rotation;
    /// The slack in pixels, in degrees, and in hundredths of scale.
    double within = 0;
};

void expectPlacements(const std::string& character, const std::vector<Placement>& placements);

/// The character's clips show the frames of the model's clips of the same names, each from its own sheet.
void expectFramesOf(const std::string& character, const std::string& model, const std::vector<std::string>& clips);

void expectSheetSize(const std::string& sheet, size_t pictures);

} // namespace vb::test
