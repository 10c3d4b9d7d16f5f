/*
 * Plays the game with input drawn from one seeded generator until the requested number of frames
 * has passed or something throws. The loop in run picks one move at a time, and a move may run
 * many frames. Frames are counted in afterFrame, which launch binds to the game's enterFrame
 * event, so m_frame grows while a move is still under way. That callback also notices scene
 * changes and runs the checks on save, assets and positions. Whatever exception reaches run leaves
 * it with the seed and frame added.
 */
#include "autoplay/monkey/Monkey.h"

namespace vb {
namespace {

constexpr int kFramesForEachSave = 20'000;
constexpr int kLongestStay = 4'000;
constexpr int kFramesToFindAWayOut = 6'000;
constexpr int kFramesBetweenChecks = 10;

bool isLevel(SceneId scene)
{
    return scene == SceneId::Bataille || scene == SceneId::Survie || scene == SceneId::Poursuite;
}

} // namespace

Monkey::Monkey(Device device, std::uint64_t seed) : m_device(std::move(device)), m_seed(seed), m_random(seed) {}

void Monkey::run(long frameCount)
{
    try {
        while (m_frame < frameCount) {
            // m_saves starts at 0, so the first pass at frame 0 comes here and creates the game
            // that the other branches dereference. The next save is due at frame 20'000, then at
            // 40'000.
            if (m_frame >= long{m_saves} * kFramesForEachSave)
                startWithNewSave();
            else if (m_game->backend.wantsExit() || m_random.between(1, 1500) == 1)
                launch();
            else if (m_frame - m_sceneSince > m_patience)
                tryToLeave();
            else
                act();
        }
        // The other checks of the save happen on a scene change; this one covers what was written
        // since the last of them.
        m_saveWatch->check();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("seed {}, frame {}: {}", m_seed, m_frame, error.what()));
    }
}

void Monkey::startWithNewSave()
{
    // The game goes first because the next line replaces the temporary directory it works in. The
    // watch is replaced too, or the new save would be compared with the gains of the old one.
    m_game.reset();
    m_saveWatch.emplace(m_documents.emplace().path());
    // One save in three stays that of a new player. With seed 7, saves 0 and 1 give remainders 1
    // and 2 and are advanced, while save 2 gives 0 and is not. The increment also moves the
    // threshold in run.
    if ((m_seed + m_saves++) % 3 != 0)
        advanceSave();
    launch();
}

/// A player some way into the game, with creatures of any strength: random touches alone would never get there.
void Monkey::advanceSave()
{
    // This separate game lives until the function returns, so it is gone before launch opens its
    // own on the same directory.
    HeadlessGame earlier(m_documents->path());
    PlayerData& data = earlier.game.data;
    const LevelId reached{m_random.between(1, GameMap::kChapterCount), m_random.between(6, 13)};
    data.dataAccessor.atomically([&] {
        for (int chapter = 1; chapter <= reached.chapter; ++chapter)
            for (const MapNode& node : data.gameMap.chapter(chapter))
                if (node.id <= reached)
                    data.dataAccessor.completeLevel(node.id, m_random.between(0, 3));
        for (const CreatureId creature : kCreatures) {
            data.dataAccessor.grantVaskBimble(creature);
            data.vbDataController.updateVbXp(creature, m_random.between(0, 30'000));
            const AbilityId ability = abilitiesOf(creature).at(m_random.between(0, 5));
            // Unlocking comes before equipping: SaveWatch rejects a save in which a creature has
            // an ability equipped that it does not own.
            data.dataAccessor.unlockAbility(ability);
            data.vbDataController.equip(ability);
        }
        return data.dataAccessor.addSynapses(m_random.between(0, 5'000));
    });
}

void Monkey::launch()
{
    // After startWithNewSave there is no game to close. On a relaunch the running game hears of
    // its exit before emplace destroys it, and the next one opens the same directory, so progress
    // must survive.
    if (m_game)
        m_game->platform.events.system.trigger(SystemEvent::ApplicationExit);
    m_device.language = std::array{"en", "fr", "es"}.at(m_random.between(0, 2));
    m_game.emplace(m_documents->path(), m_device, m_random.between(0, 1 << 30));
    // Bound before start, so that frames run from there on are counted and checked.
    m_game->platform.events.enterFrame.bind(*this, [this] { afterFrame(); });
    m_game->game.start();
    m_game->frame();
}

void Monkey::act()
{
    // Out of 100 rolls, 30 tap a target, 8 tap a random point, 24 drag (16 towards a target, 8
    // towards a point), 8 interrupt a touch, 1 presses back, 1 suspends, 4 run a frame of random
    // length and 24 just wait.
    const int roll = m_random.between(1, 100);
    if (roll <= 30) {
        m_game->tap(anyTarget());
    } else if (roll <= 38) {
        m_game->tap(anyPoint());
    } else if (roll <= 62) {
        const Vector2D from = anyTarget();
        m_game->drag(from, roll <= 54 ? anyTarget() : anyPoint(), m_random.between(1, 25));
    } else if (roll <= 70) {
        interruptedTouch();
    } else if (roll == 71) {
        m_game->pressBackKey();
    } else if (roll == 72) {
        suspend();
    } else if (roll <= 76) {
        m_game->frame(m_random.fraction() * 400);
    } else {
        m_game->frames(m_random.between(1, 45));
    }
}

/// Whatever state it is in, the game must let a player who presses its buttons go somewhere else.
void Monkey::tryToLeave()
{
    // With a patience of 1'000, run calls this from the 1'001st frame in the scene and the throw
    // comes after 7'000. A scene change resets the count in afterFrame.
    if (m_frame - m_sceneSince > m_patience + kFramesToFindAWayOut)
        throw std::runtime_error("the game no longer answers");
    if (m_random.between(1, 10) == 1)
        m_game->pressBackKey();
    m_game->tap(anyTarget());
}

void Monkey::interruptedTouch()
{
    const Vector2D point = anyTarget();
    m_game->touch(TouchPhase::Began, point);
    m_game->frames(m_random.between(0, 30));
    if (m_random.between(1, 8) == 1)
        m_game->pressBackKey();
    // A frame passes between the back key and the release, so the touch may end on a screen that
    // no longer has what it began on.
    m_game->frame();
    m_game->touch(m_random.between(0, 1) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, point);
}

void Monkey::suspend()
{
    m_game->platform.events.system.trigger(SystemEvent::ApplicationSuspend);
    // The clock jumps between the two events without a call to frame, so the game resumes to find
    // that time has passed.
    m_game->backend.clock().advance(m_random.fraction() * 10'000);
    m_game->platform.events.system.trigger(SystemEvent::ApplicationResume);
}

Vector2D Monkey::anyPoint()
{
    const auto along = [this](float extent) { return static_cast<float>(m_random.fraction()) * extent; };
    return {along(m_device.contentSize.width), along(m_device.contentSize.height)};
}

/// The middle of something that listens to touches. In a level the header is mostly spared, or none would last.
Vector2D Monkey::anyTarget()
{
    Bounds area = m_game->platform.display.contentBounds();
    // With a yMax of 480, targets centred above 80 are dropped. Once patience has run out the
    // whole screen counts again, since tryToLeave needs the header's buttons.
    if (isLevel(m_game->game.kit.transition.current()) && m_frame - m_sceneSince <= m_patience &&
        m_random.between(1, 30) > 1)
        area.yMin = area.yMax / 6;
    auto targets = m_game->findAll<DisplayObject>();
    std::erase_if(targets, [&](const DisplayObject* each) {
        return !each->touch.wasEverBound() || !area.contains(each->contentBounds().centre());
    });
    // Without this, the draw below would index an empty list.
    if (targets.empty())
        return anyPoint();
    return targets[m_random.between(0, static_cast<int>(targets.size()) - 1)]->contentBounds().centre();
}

void Monkey::afterFrame()
{
    const SceneManager& scenes = m_game->platform.scenes;
    ++m_frame;
    ++m_framesInScene[m_game->game.kit.transition.current()];
    // A new scene restarts the stay with a fresh patience, which may be 0, so that leaving is
    // tried almost at once. The save is checked here rather than at every frame.
    if (m_scene != scenes.current()) {
        m_scene = scenes.current();
        m_sceneSince = m_frame;
        m_patience = m_random.between(0, kLongestStay);
        m_saveWatch->check();
    }
    if (const auto& missing = m_game->backend.log().missingAssets; !missing.empty())
        throw std::runtime_error("missing " + missing.front());
    if (m_frame % kFramesBetweenChecks == 0)
        checkPositions();
}

void Monkey::checkPositions() const
{
    // A NaN or an infinity in one term carries through the sum, so a single test covers all six
    // values.
    for (const DisplayObject* object : m_game->findAll<DisplayObject>())
        if (!std::isfinite(object->x + object->y + object->xScale + object->yScale + object->rotation + object->alpha))
            throw std::runtime_error(fmt::format("a {} is nowhere", typeid(*object).name()));
}

} // namespace vb
