/*
 * Extends the loading stop with a hint chosen at random, which ends after a fixed time or at a
 * tap, whichever comes first.
 */
#include "ecran/LoadingHint.h"

#include "utils/CenteredTextbox.h"

namespace vb {
namespace {

constexpr double kReadingMs = 5000;
constexpr float kFioleFactor = 0.9F; ///< Smaller and higher, to make room for the hint.
constexpr float kHintLeft = 160;
constexpr float kHintWidth = 700;
constexpr float kHintBelowFiole = 200;
constexpr Color kHintColor{200, 200, 200};

} // namespace

void LoadingHint::wait(Sprite& fiole)
{
    // With a centre at 250 the animation moves up to 225, and the hint, placed from the new y,
    // starts at 425.
    fiole.y *= kFioleFactor;
    fiole.setScale(kFioleFactor);
    addHint(fiole.y + kHintBelowFiole);
    // Covers the whole screen, so a tap anywhere counts.
    m_kit.core.touchInteraction.addButtonBehavior(addHitArea(display().contentBounds()), [this] { endLoading(); });
    waitAtMost(kReadingMs);
}

void LoadingHint::addHint(float atY)
{
    // Texts are numbered from 1, so `kHintCount` must match the translations.
    const std::string id = fmt::format("loadingHint_{}", m_kit.platform.random.between(1, kHintCount));
    const TextboxOptions style{kAcmeVB, m_scalingInfo.textSize(38), m_scalingInfo.textSize(44), kHintColor};
    m_group.add<CenteredTextbox>(m_kit.core.i18n.getString(id), Vector2D{kHintLeft + m_scalingInfo.gapX / 2, atY},
                                 kHintWidth, style);
}

} // namespace vb
