/*
 * Stacks a shadow, a masked group holding a grey backing and three coloured fills, and a frame on
 * top. setRatio then slides the three fills together and shows the one whose band holds the ratio,
 * while the mask cuts off what has slid out.
 */
#include "play/machine/HpBar.h"

#include "utils/Core.h"

namespace vb {
namespace {

constexpr Vector2D kShadowOffset{0, 6};
constexpr float kTravel = 52;

struct Fill {
    std::string_view picture;
    double above;
    double upTo;
};

constexpr std::array<Fill, 3> kFills{{
    {"lifeBar_red.png", 0, 0.3},
    {"lifeBar_yellow.png", 0.3, 0.6},
    {"lifeBar_green.png", 0.6, 1},
}};

std::string shared(std::string_view picture)
{
    return fmt::format("{}{}", sharedsDir, picture);
}

} // namespace

HpBar::HpBar(Display& display) : NudgedGroup(display), m_shadow(&addPictureAt(shared("lifeBar_bg.png"), kShadowOffset))
{
    Group& barContainer = addGroup();
    barContainer.setMask(shared("lifeBar_mask.png"));
    barContainer.addPictureAt(shared("lifeBar_gray.png"), {});
    for (std::size_t i = 0; i < kFills.size(); ++i)
        m_fills[i] = &barContainer.addPictureAt(shared(kFills[i].picture), {});
    m_front = &addPictureAt(shared("lifeBar.png"), {});
}

Bounds HpBar::localBounds() const
{
    Bounds drawn = m_shadow->toParent()(m_shadow->localBounds());
    drawn.include(m_front->toParent()(m_front->localBounds()));
    return drawn;
}

void HpBar::showOwner(Color colour)
{
    addPictureAt(shared("lifeBar_owner.png"), {}).fill = colour;
}

void HpBar::setRatio(double ratio)
{
    isVisible = ratio > 0;
    for (std::size_t i = 0; i < kFills.size(); ++i) {
        // At 1 the offset is 0; at 0.25 it is 52 * -0.75 = -39, so the fill has slid 39 units to
        // the left.
        m_fills[i]->x = kTravel * static_cast<float>(ratio - 1);
        // A band excludes its lower end and includes its upper one, so no two overlap: exactly 0.3
        // is red, not yellow.
        m_fills[i]->isVisible = ratio > kFills[i].above && ratio <= kFills[i].upTo;
    }
}

} // namespace vb
