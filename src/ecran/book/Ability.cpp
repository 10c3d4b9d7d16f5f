/*
 * Lays out one ability's panel from top to bottom, centred on one x, with the mastery bar left out
 * for a defence.
 */
#include "ecran/book/Ability.h"

#include "ecran/book/BookBar.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr float kMiddleX = 222;
constexpr Size kTitleBox{310, 74};
constexpr float kTitleTop = 512;
constexpr float kBarY = 596;
constexpr float kDescriptionWidth = 265;
constexpr float kAttackDescriptionTop = 640;
// With no bar above it, a defence's description starts at 601 instead of 640.
constexpr float kDefenceDescriptionTop = kAttackDescriptionTop - 39;

} // namespace

// The text ids are the ability's key with "_title" and "_description" appended, so a new ability
// needs both strings.
Ability::Ability(Kit& kit, const ScalingInfo& scalingInfo, AbilityId ability) : BookPage(kit, scalingInfo)
{
    addText(textOf(ability.key() + "_title"),
            {kAcmeVB, scalingInfo.textSize(44), kBookInk, kTitleBox, TextAlign::Center}, {kMiddleX, kTitleTop},
            ReferencePoint::TopCenter);
    if (ability.isAttack()) {
        const Progress mastery = kit.data.vbDataController.progressOf(ability);
        add<BookBar>(kit, ProgressBar::Type::Mastery, mastery).setPosition({kMiddleX, kBarY});
    }
    addText(textOf(ability.key() + "_description"),
            {kAcmeVB, scalingInfo.textSize(32), kBookInk, {kDescriptionWidth}, TextAlign::Center},
            {kMiddleX, ability.isAttack() ? kAttackDescriptionTop : kDefenceDescriptionTop}, ReferencePoint::TopCenter);
}

} // namespace vb
