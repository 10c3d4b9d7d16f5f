#pragma once

#include "autoplay/HeadlessGame.h"
#include "autoplay/monkey/SaveWatch.h"

namespace vb {

/// Mistreats the real game at random, and checks that it stays sound and keeps answering.
class Monkey : private Owner {
public:
    Monkey(Device device, std::uint64_t seed);

    /// Throws at the first fault, naming the seed and the frame.
    void run(long frameCount);

    const std::map<SceneId, long>& framesInScene() const { return m_framesInScene; }

private:
    void startWithNewSave();
    void advanceSave();
    void launch();

    void act();
    void tryToLeave();
    void interruptedTouch();
    void suspend();
    Vector2D anyPoint();
    Vector2D anyTarget();

    void afterFrame();
    void checkPositions() const;

    Device m_device;
    std::uint64_t m_seed;
    Random m_random;
    std::optional<TemporaryDirectory> m_documents;
    std::optional<SaveWatch> m_saveWatch;
    std::optional<HeadlessGame> m_game;
    std::map<SceneId, long> m_framesInScene;
    Handle<Scene> m_scene;
    long m_frame = 0;
    long m_sceneSince = 0;
    long m_patience = 0; ///< Frames to stay in this scene before trying to leave it.
    int m_saves = 0;
};

} // namespace vb
