/*
 * Moves a fractional position through a clip on each scheduler tick and copies the frame it
 * reaches onto one child per layer. play picks the clip, shows the requested frame and registers
 * tick; tick adds speed to rendu and calls setFrame, passing through endPass when the position
 * runs beyond the last frame. setAnim has to be followed by setFrame, because it hides the layers
 * and leaves no frame shown. The clip pointers lead into tables that SpriteManager keeps for the
 * run.
 */
#include "utils/Sprite.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/display/ImageSheet.h"
#include "utils/Scheduler.h"
#include "utils/SpriteManager.h"

#include <fmt/core.h>

#include <utility>

namespace vb {
namespace {

// Speeds such as 0.4 do not add up exactly, and a clip must not last a tick longer for that.
constexpr double kRounding = 1e-4;

} // namespace

Sprite::Sprite(Display& display, SpriteManager& manager, std::string character, std::string_view clip,
               PlayOptions options)
    : Group(display), m_manager(manager), m_perso(std::move(character))
{
    play(clip, std::move(options));
}

void Sprite::play(std::string_view clip, PlayOptions options)
{
    play(*this, clip, std::move(options));
}

void Sprite::play(const Owner& owner, std::string_view clip, PlayOptions options)
{
    setAnim(clip);
    setFrame(options.frame);
    // Taken from m_frame and not from the options, so that it is already wrapped into the clip.
    rendu = m_frame;
    speed = options.speed;
    m_pending = std::move(options);
    m_callbackOwner = owner.lifeline();
    setPlaying(true);
}

void Sprite::setFrame(int number)
{
    const int count = last();
    // Wraps both ways, although a C++ remainder keeps its sign: with 10 frames, 11 gives 1, and 0
    // gives (-1 + 10) % 10 + 1 = 10.
    number = ((number - 1) % count + count) % count + 1;
    const int before = std::exchange(m_frame, number);
    // The frame after the one shown, 1 following the last, refreshes only the layers that step
    // names. A jump, or a new clip with before at 0, refreshes them all.
    if (before != 0 && number == before % count + 1) {
        for (const std::size_t layer : m_animD->step(number))
            showLayer(layer);
    } else if (number != before) {
        for (std::size_t layer = 0; layer < m_animD->nbLayer(); ++layer)
            showLayer(layer);
    }
}

void Sprite::setPlaying(bool on)
{
    if (!on)
        m_ticking.cancel();
    else if (!playing())
        m_ticking = m_manager.scheduler().add(*this, [this] { tick(); });
}

int Sprite::last() const
{
    return m_animD->frameCount();
}

void Sprite::setAnim(std::string_view clip)
{
    const ClipTable& table = m_manager.clipTable(m_perso);
    auto found = table.find(clip);
    if (found == table.end()) {
        m_manager.log().print(fmt::format("MISSING ANIM\t{}", clip));
        if (table.size() > 1) // A character's only clip stands in for any other by design.
            m_manager.log().missing(AssetKind::Clip, fmt::format("{}.{}", m_perso, clip));
        found = table.begin();
    }
    m_anim = &found->first;
    m_animD = &found->second;
    // Makes the next setFrame refresh every layer, even if the new clip starts at the number the
    // old one had reached.
    m_frame = 0;

    const auto sheet = m_animD->sheet().empty() ? nullptr : m_manager.get(m_animD->sheet());
    if (sheet && sheet->frames.size() < m_animD->picturesNeeded())
        throw SetupError(fmt::format("sheet/{}.json has no picture {}, which clip {} of char/{}.json shows",
                                     m_animD->sheet(), m_animD->picturesNeeded() - 1, anim(), m_perso));
    while (m_layers.size() < m_animD->nbLayer())
        m_layers.push_back(&add<SheetSprite>());
    for (SheetSprite* layer : m_layers) {
        layer->isVisible = false;
        layer->sheet = sheet;
    }
}

void Sprite::tick()
{
    rendu += speed;
    // With 10 frames at speed 0.4, the 25th tick takes rendu from 1 to 11 and ends the pass, even
    // if the sum falls a hair short of 11.
    if (rendu + kRounding < last() + 1 || endPass())
        setFrame(static_cast<int>(rendu + kRounding));
}

/// Returns whether the sprite goes on. The options are taken first, so a clip that a callback starts keeps its own.
bool Sprite::endPass()
{
    // Keeps the fraction, so 11.2 in a clip of 10 frames goes on at 1.2. It must come before
    // setAnim, which changes what last returns.
    rendu -= last();
    const PlayOptions ended = std::exchange(m_pending, {});
    // Copied, because after may call play, which replaces m_callbackOwner.
    const Lifeline owner = m_callbackOwner;
    if (!ended.next.empty()) {
        setAnim(ended.next);
        setFrame(static_cast<int>(rendu + kRounding));
    }
    if (ended.after && !owner.expired())
        ended.after();
    if (!ended.onComplete)
        return true;
    stop();
    // Checked again, since after may have ended the owner or retired this sprite.
    if (!owner.expired() && !isRetired())
        ended.onComplete();
    // Keeps tick from calling setFrame, which would show the start of the clip again.
    return false;
}

void Sprite::showLayer(std::size_t layer)
{
    const LayerState& state = m_animD->frame(m_frame)[layer];
    SheetSprite& shown = *m_layers[layer];
    shown.isVisible = state.isVisible;
    shown.frame = state.frame;
    shown.x = state.x;
    shown.y = state.y;
    shown.xScale = state.xScale;
    shown.yScale = state.yScale;
    shown.rotation = state.rotation;
    shown.alpha = state.alpha;
    shown.reference = state.reference;
}

} // namespace vb
