/*
 * Draws the field and the marks of gestures over it. A drag calls showTarget() as it moves, then
 * ends in hideTarget(), which plays a closing clip, or in cancelTarget(), which clears the marks
 * at once. Separately, updateSelector() keeps the ring under the selected creature and the closing
 * mark on the machine it follows, both held through handles.
 */
#include "level/bataille/Background.h"

#include "utils/Core.h"

namespace vb {
namespace {

constexpr float kPathAlpha = 0.5F;
constexpr float kPathFlattening = 0.4F; ///< So that it lies on the ground.
constexpr float kPathShortfall = 37;    ///< It stops at the edge of the mark.

} // namespace

Background::TwoLooks::TwoLooks(Group& parent, std::string_view name)
    : group(parent.addGroup()), neutral(group.addPictureAt(fmt::format("graphics/fx/{}_neutral.png", name), {})),
      attack(group.addPictureAt(fmt::format("graphics/fx/{}_attack.png", name), {}))
{
    group.isVisible = false;
}

void Background::TwoLooks::show(Look look)
{
    neutral.isVisible = look == Look::Neutral;
    attack.isVisible = look == Look::Attack;
}

Background::Background(Display& display, Core& core, const std::string& picture)
    : Group(display), m_path(*this, "path"), m_target(*this, "target"),
      m_tarAnim(addHiddenSprite(core, "fx_target", "neutral")), m_selector(*this, "selector"),
      m_selShowAnim(addHiddenSprite(core, "fx_selector", "select"))
{
    const ScalingInfo fit = core.fit({core.config.gWidth, core.config.gHeight});
    // Added after the marks, the picture would cover them if it were not sent to the back.
    addPictureAt(picture, {fit.scaledWidth / 2, core.config.gHeight / 2 + fit.gapY}).toBack();

    m_path.group.alpha = kPathAlpha;
    m_path.group.yScale = kPathFlattening;
    // With the reference point at its left end, the path turns and stretches from where the drag
    // began.
    m_path.neutral.setReferencePoint(ReferencePoint::CenterLeft);
    m_path.attack.setReferencePoint(ReferencePoint::CenterLeft);
}

void Background::showTarget(Vector2D from, Vector2D to, Look look)
{
    m_followed = nullptr;
    m_tarAnim.stop();
    m_tarAnim.isVisible = false;
    for (TwoLooks* mark : {&m_path, &m_target}) {
        mark->group.isVisible = true;
        mark->show(look);
    }
    m_path.group.setPosition(from);
    m_target.group.setPosition(to);

    // The group flattens the path after it is turned, so the height is divided by the same factor
    // first. A drag of (300, 160) becomes (300, 400): length 500, drawn 463 long at about 53
    // degrees, and flattening brings the slope back to 160 over 300.
    const Vector2D way{to.x - from.x, (to.y - from.y) / kPathFlattening};
    for (Image* path : {&m_path.neutral, &m_path.attack}) {
        // A drag shorter than the shortfall gives a scale of zero, not a negative one that would
        // mirror the path.
        path->xScale = std::max(way.length() - kPathShortfall, 0.0F) / path->size().width;
        path->rotation = std::atan2(way.y, way.x) * kDegreesPerRadian;
    }
}

void Background::hideTarget(Look look, Vector2D spot)
{
    m_followed = nullptr;
    m_path.group.isVisible = false;
    m_target.group.setPosition(spot);
    m_tarAnim.setPosition(spot);
    m_tarAnim.isVisible = true;
    // The mark stays visible under the clip, and cancelTarget() hides both when it ends.
    m_tarAnim.play(look == Look::Attack ? "attack" : "neutral", {.onComplete = [this] { cancelTarget(); }});
}

void Background::hideTarget(Look look, const Machine& followed)
{
    hideTarget(look, followed.position());
    // Set last, because the other overload clears it.
    m_followed = followed;
}

void Background::cancelTarget()
{
    m_followed = nullptr;
    m_tarAnim.isVisible = m_target.group.isVisible = m_path.group.isVisible = false;
}

void Background::updateSelector(const Machine* selected, Look look)
{
    m_selector.show(look);
    if (selected) {
        m_selector.group.setPosition(selected->position());
        m_selShowAnim.setPosition(selected->position());
    }
    if (m_followed) {
        m_target.group.setPosition(m_followed->position());
        m_tarAnim.setPosition(m_followed->position());
    }
    // Positions are refreshed each frame, but the clip must start only when the selection changes,
    // or it would restart every frame.
    if (m_selected == selected)
        return;
    m_selected = selected;
    m_selShowAnim.stop();
    m_selShowAnim.isVisible = m_selector.group.isVisible = false;
    if (selected)
        showSelector();
}

Sprite& Background::addHiddenSprite(Core& core, const std::string& character, std::string_view clip)
{
    auto& sprite = add<Sprite>(core.spriteManager, character, clip);
    sprite.stop();
    sprite.isVisible = false;
    return sprite;
}

void Background::showSelector()
{
    m_selShowAnim.isVisible = true;
    // The clip comes first and the lasting ring takes its place once it has finished.
    m_selShowAnim.play("select", {.onComplete = [this] {
                           m_selShowAnim.isVisible = false;
                           m_selector.group.isVisible = true;
                       }});
}

} // namespace vb
