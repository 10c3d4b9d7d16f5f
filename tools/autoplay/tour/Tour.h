#pragma once

#include "autoplay/LabelCensus.h"

#include <map>

namespace vb {

/// Brings up every screen and popup of the real game, writes a picture of each, and notes what was missing.
class Tour {
public:
    using Leg = void (*)(Tour&);
    /// What is done at each picture, with the game as it shows it and the picture's name.
    using Look = std::function<void(HeadlessGame& game, const std::string& name)>;

    /// Writes each picture to "DIRECTORY/LEG-NAME.png".
    Tour(const std::filesystem::path& directory, Device device);
    Tour(Look look, Device device) : m_look(std::move(look)), m_device(std::move(device)) {}

    /// Walks the legs whose name holds `only`, and returns the assets that were missing.
    std::set<std::string> run(std::string_view only);

    /// Starts the game anew, with an empty save and an empty stage. `settings` is the text of its "settings.json".
    HeadlessGame& freshGame(std::string_view settings = "{}");

    /// Takes the picture "LEG-NAME", and notes what it shows wrong of the fighters' bars and marks.
    void shoot(const std::string& name);

    /// By picture, those that show a fault of the bars and marks.
    const std::map<std::string, LabelFaults>& labelFaults() const { return m_labelFaults; }

private:
    void endGame();

    Look m_look;
    Device m_device;
    std::string m_leg;
    std::optional<TemporaryDirectory> m_documents;
    std::optional<HeadlessGame> m_game;
    std::set<std::string> m_missing;
    std::map<std::string, LabelFaults> m_labelFaults;
};

} // namespace vb
