#pragma once

#include "platform/display/Group.h"

#include <optional>

namespace vb {

class Touches;
class Tweens;

/// One screen of the game, and the group that holds its picture. Each visit has a Scene of its own: its constructor
/// is the create event, its destructor the destroy event.
class Scene : public Group {
public:
    using Group::Group;

    virtual void willEnter() {} ///< Built, and about to come into view.
    virtual void enter() {}     ///< In view. The scene before it is purged when this returns.
    virtual void exit() {}      ///< About to be replaced; the next scene is not built yet.
};

enum class SceneEffect { Fade, FromRight };

/// Shows one scene at a time, and purges each one that is left.
class SceneManager {
public:
    /// Adds the scene to the group that it is given.
    using Builder = std::function<Scene&(Group& parent)>;

    static constexpr double kDefaultMs = 500;

    SceneManager(Display& display, Touches& touches, Tweens& tweens);

    /// The change starts at the next `update`, outside the caller's callback. While one is under way others are
    /// ignored.
    void gotoScene(Builder builder, SceneEffect effect, double milliseconds = kDefaultMs);

    /// Removes the scene that was left, for an `enter` that wants it gone sooner.
    void purgeOthers();

    Scene* current() const { return m_current.get(); }
    bool isChanging() const { return m_isChanging; }

    void update();

private:
    struct Change {
        Builder builder;
        SceneEffect effect;
        double milliseconds;
    };

    void slide(double milliseconds);
    void fade(double milliseconds);
    void arrive();

    Touches& m_touches;
    Tweens& m_tweens;
    Group& m_scenes;
    Handle<Scene> m_current;
    Handle<Scene> m_left;
    std::optional<Change> m_requested;
    bool m_isChanging = false;
};

} // namespace vb
