/*
 * Runs the legs against one headless game at a time and hands each picture to m_look. A leg must
 * call freshGame before it shoots, since shoot uses the current game. What a game logged as
 * missing is gathered when it ends, at the next freshGame or at the close of run.
 */
#include "autoplay/tour/Tour.h"

#include "autoplay/tour/Legs.h"

#include <fstream>

namespace vb {
namespace {

std::vector<std::pair<std::string, Tour::Leg>> legs()
{
    return {
        {"intro", introLeg}, {"home", homeLeg}, {"map", mapLeg},     {"book", bookLeg},
        {"kit", kitLeg},     {"hud", hudLeg},   {"fight", fightLeg}, {"pursuit", pursuitLeg},
    };
}

} // namespace

Tour::Tour(const std::filesystem::path& directory, Device device)
    : m_look([directory](HeadlessGame& game, const std::string& name) {
          game.screenshot().savePng(directory / fmt::format("{}.png", name));
      }),
      m_device(std::move(device))
{
    std::filesystem::create_directories(directory);
}

std::set<std::string> Tour::run(std::string_view only)
{
    for (const auto& [name, leg] : legs()) {
        m_leg = name;
        // A part of a name is enough: "it" walks kit and pursuit, and an empty text walks every
        // leg.
        if (name.find(only) != std::string::npos)
            leg(*this);
    }
    endGame();
    return m_missing;
}

HeadlessGame& Tour::freshGame(std::string_view settings)
{
    // The old game goes before its folder is replaced, and the settings are written before the new
    // game is built on the new folder. The returned reference lasts until the next call.
    endGame();
    std::ofstream(m_documents.emplace().path() / "settings.json") << settings;
    m_game.emplace(m_documents->path(), m_device);
    m_game->backend.log().failsOnMissingPicture = false; // So that one run names them all.
    return *m_game;
}

void Tour::shoot(const std::string& name)
{
    const std::string picture = fmt::format("{}-{}", m_leg, name);
    m_look(*m_game, picture);
    if (LabelFaults faults = vb::labelFaults(*m_game); faults.any())
        m_labelFaults.emplace(picture, std::move(faults));
}

void Tour::endGame()
{
    if (!m_game)
        return;
    const auto& missing = m_game->backend.log().missingAssets;
    m_missing.insert(missing.begin(), missing.end());
    m_game.reset();
}

} // namespace vb
