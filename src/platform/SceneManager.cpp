/*
 * Carries a change of scene through three steps. gotoScene stores the request and blocks touches;
 * the next update builds the new scene while the old one still stands and starts the tweens; the
 * last tween to end calls arrive, which unblocks touches, enters the new scene and purges the old
 * one. m_isChanging is set through all of it.
 */
#include "platform/SceneManager.h"

#include "platform/Tweens.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Touches.h"

namespace vb {

SceneManager::SceneManager(Display& display, Touches& touches, Tweens& tweens)
    : m_touches(touches), m_tweens(tweens), m_scenes(display.stage.addGroup())
{
}

void SceneManager::gotoScene(Builder builder, SceneEffect effect, double milliseconds)
{
    // Sets the flag and tells whether it was set already, so the first request wins and a later
    // one leaves m_requested as it is.
    if (std::exchange(m_isChanging, true))
        return;
    m_requested = Change{std::move(builder), effect, milliseconds};
    m_touches.setBlocked(true);
}

void SceneManager::purgeOthers()
{
    if (m_left)
        m_left->removeSelf();
}

void SceneManager::update()
{
    if (!m_requested)
        return;
    // Taken out before the builder runs, so the next update finds nothing to start again.
    const Change change = *std::exchange(m_requested, std::nullopt);
    m_left = m_current;
    if (m_left)
        m_left->exit();
    m_current = change.builder(m_scenes);
    m_current->willEnter();
    if (change.effect == SceneEffect::Fade)
        fade(change.milliseconds);
    else
        slide(change.milliseconds);
}

void SceneManager::slide(double milliseconds)
{
    const float width = m_scenes.display().contentSize.width;
    if (m_left)
        m_tweens.to(*m_left, {.time = milliseconds, .x = -width});
    m_current->x = width;
    m_tweens.to(*m_current, {.time = milliseconds, .x = 0, .onComplete = [this] { arrive(); }});
}

// Through a black curtain: fading the scenes themselves would show their layers through one another.
void SceneManager::fade(double milliseconds)
{
    // With no scene to cover, the curtain starts opaque and opens at once. Otherwise it closes and
    // then opens, each for the full time: 500 ms make a fade of 1000.
    Rectangle& curtain = m_scenes.addRectangle(m_scenes.display().contentBounds(), kBlack, m_left ? 0 : 1);
    const auto open = [this, &curtain, milliseconds] {
        if (m_left)
            m_left->isVisible = false;
        m_current->isVisible = true;
        m_tweens.to(curtain, {.time = milliseconds, .alpha = 0, .onComplete = [this, &curtain] {
                                  curtain.removeSelf();
                                  arrive();
                              }});
    };
    m_current->isVisible = false;
    if (m_left)
        m_tweens.to(curtain, {.time = milliseconds, .alpha = 1, .onComplete = open});
    else
        open();
}

void SceneManager::arrive()
{
    // Cleared before enter, which may therefore ask for the next scene. Touches are unblocked
    // before it too, or they would undo the block that such a request sets.
    m_isChanging = false;
    m_touches.setBlocked(false);
    m_current->enter();
    purgeOthers();
}

} // namespace vb
