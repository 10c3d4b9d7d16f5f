#pragma once

#include "bake/draw/Bitmap.h"
#include "bake/look/Board.h"
#include "platform/headless/Headless.h"
#include "utils/Scheduler.h"
#include "utils/Sprite.h"
#include "utils/SpriteManager.h"

namespace vb::bake {

struct Strip;

/// Shows a strip's frames with the game's own player and renderer, so that artists see what players will.
class Projector {
public:
    Projector(const Strip& strip, Size screen);
    ~Projector() { m_headless.platform.clearStage(); }

    /// A box around the origin and all that those frames show.
    Box measure(const std::string& clip, const std::vector<int>& frames);

    void load(const std::string& clip) { m_sprite->play(clip); }
    /// The part `cell` of a frame, over two lines that cross at the origin.
    Surface shoot(int frame, const Box& cell);

private:
    Headless m_headless;
    Scheduler m_scheduler;
    SpriteManager m_spriteManager;
    Group* m_origin;
    Sprite* m_sprite;
};

} // namespace vb::bake
