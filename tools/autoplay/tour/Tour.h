#pragma once

#include "autoplay/HeadlessGame.h"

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

    /// Takes the picture "LEG-NAME".
    void shoot(const std::string& name);

private:
    void endGame();

    Look m_look;
    Device m_device;
    std::string m_leg;
    std::optional<TemporaryDirectory> m_documents;
    std::optional<HeadlessGame> m_game;
    std::set<std::string> m_missing;
};

} // namespace vb
