#pragma once

#include "platform/display/Group.h"

#include <string_view>

namespace vb {

class ClipRecord;
class SheetSprite;
class SpriteManager;

/// What happens when a clip's first pass ends, in this order; with none of the three, it loops.
struct PlayOptions {
    std::string next;                 ///< Replaces the clip.
    std::function<void()> after;      ///< Is called, and the clip goes on.
    std::function<void()> onComplete; ///< Is called, and the sprite stays on its last frame.
    double speed = 1;                 ///< Frames a tick.
    int frame = 1;                    ///< The first to show.
};

/// Plays a character's clips on the scheduler's ticks, one child for each layer.
/// Made with `group.add<Sprite>(spriteManager, "crunch", "idle")`.
class Sprite : public Group {
public:
    Sprite(Display& display, SpriteManager& manager, std::string character, std::string_view clip,
           PlayOptions options = {});

    double speed = 1;
    double rendu = 1; ///< The playing position, in frames.

    /// Replaces the clip and whatever was to follow it. The callbacks end with the sprite.
    void play(std::string_view clip, PlayOptions options = {});

    /// The same, for callbacks that use something the sprite may outlive: they also end with `owner`.
    void play(const Owner& owner, std::string_view clip, PlayOptions options);

    /// Shows a frame of the clip in play, counted from 1 and wrapped round.
    void setFrame(int number);

    void setPlaying(bool on);
    void stop() { setPlaying(false); }

    const std::string& perso() const { return m_perso; }
    const std::string& anim() const { return *m_anim; }
    int frame() const { return m_frame; }
    int last() const;
    bool playing() const { return m_ticking.isPending(); }

private:
    void setAnim(std::string_view clip);
    void tick();
    bool endPass();
    void showLayer(std::size_t layer);

    SpriteManager& m_manager;
    std::string m_perso;
    const std::string* m_anim = nullptr;
    const ClipRecord* m_animD = nullptr;
    std::vector<SheetSprite*> m_layers; ///< Kept from clip to clip; those that a clip does not need are hidden.
    int m_frame = 0;                    ///< 0 while none is shown.
    PlayOptions m_pending;
    Lifeline m_callbackOwner;
    Ticket m_ticking;
};

} // namespace vb
