/*
 * Writes a creature's name, description, portrait, level and statistics straight onto the page
 * when it is constructed. The texts come from the creature's keys, the figures from the player's
 * data. The statistics are driven by a table, and their bars compare the creature with the values
 * at its own top level.
 */
#include "ecran/book/CreatureProfile.h"

#include "ecran/book/BookBar.h"
#include "ecran/book/BookPage.h"
#include "interface/Pictures.h"
#include "interface/SegmentBar.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr Size kNameBox{275, 106};
// The description's wrapping width reaches up to the portrait's frame, never under it.
constexpr Vector2D kNameCorner{400, 190};
constexpr Vector2D kDescriptionCorner{404, 305};
constexpr Vector2D kPortraitPlace{776, 320};

// Labels end here, so translations of different lengths grow to the left and keep clear of the
// icons at 590.
constexpr float kLabelEndX = 555;
constexpr Vector2D kLevelBarPlace{725, 535};
constexpr float kValueX = 650;
constexpr float kSegmentBarX = 775;

struct StatisticLine {
    std::string_view labelId;
    // Points to a member of Statistics, so that one row reads the same figure from both the
    // creature and the best values.
    double Statistics::*value;
    Placed icon; ///< Its y is the line's.
};

constexpr StatisticLine kStatistics[] = {
    {"bigbook_vitality", &Statistics::hp_value, {"icon_life.png", {590, 612}}},
    {"bigbook_speed", &Statistics::spd_value, {"icon_speed.png", {590, 657}}},
    {"bigbook_strength", &Statistics::str_value, {"icon_str.png", {590, 702}}},
};

constexpr SegmentBar::Look kBarLook{"graphics/big_book/p1_bar.png", "graphics/big_book/sk_up_active.png",
                                    "graphics/big_book/sk_up.png"};

} // namespace

CreatureProfile::CreatureProfile(Kit& kit, const ScalingInfo& scalingInfo, CreatureId creature)
    : Group(kit.platform.display), m_kit(kit), m_scalingInfo(scalingInfo), m_creature(creature)
{
    const I18N& i18n = kit.core.i18n;
    const CreatureKeys& keys = keysOf(creature);
    addText(i18n.getString(keys.id), {kJimNightshade, scalingInfo.textSize(56, -20), kBookInk, kNameBox}, kNameCorner,
            ReferencePoint::TopLeft);
    // The wrapping width shrinks as the scaling grows: 265 at a scaling of 1, which ends the lines
    // at x 669, and 285 at 0.5.
    addText(i18n.getString(fmt::format("description_{}", keys.name)),
            {kAcmeVB, scalingInfo.textSize(32), kBookInk, {305 - 40 * scalingInfo.scaling}}, kDescriptionCorner,
            ReferencePoint::TopLeft);
    addPortrait();
    addLevel();
    addStatistics();
}

void CreatureProfile::addPortrait()
{
    addPictureAt(bookPicture(fmt::format("p1_{}.png", keysOf(m_creature).name)), kPortraitPlace);
    // Added after the portrait at the same place, so that it lies over it.
    addPictureAt(bookPicture("p1_shadow.png"), kPortraitPlace);
}

void CreatureProfile::addLevel()
{
    const Progress experience = m_kit.data.vbDataController.progressOf(m_creature);
    addLabel("bigbook_level", 48, {kLabelEndX, kLevelBarPlace.y});
    add<BookBar>(m_kit, ProgressBar::Type::Xp, experience).setPosition(kLevelBarPlace);
}

void CreatureProfile::addStatistics()
{
    const VbDataController& creatures = m_kit.data.vbDataController;
    // The yardstick is this creature's top level, not the strongest creature's.
    const Statistics best = creatures.bimbles().bestAtLevel(creatures.bimbles().topLevel(m_creature));
    for (const StatisticLine& line : kStatistics) {
        const double value = creatures.VB_DATA(m_creature).*line.value;
        // Label, number and bar take their height from the icon, so moving a line means changing
        // one y in the table.
        const float lineY = line.icon.at.y;
        addLabel(line.labelId, 40, {kLabelEndX, lineY});
        addSharedImage(*this, line.icon);
        addText(fmt::format("{:02}", value), {kAcmeVB, m_scalingInfo.textSize(40), kBookInk}, {kValueX, lineY});
        // The member access binds tighter than the division. A value of 30 against a best of 120
        // fills a quarter of the bar.
        add<SegmentBar>(value / best.*line.value, kBarLook).setPosition({kSegmentBarX, lineY});
    }
}

void CreatureProfile::addLabel(std::string_view textId, float baseSize, Vector2D end)
{
    addText(m_kit.core.i18n.getString(textId) + " :", {kAcmeVB, m_scalingInfo.textSize(baseSize), kBookInk}, end,
            ReferencePoint::CenterRight);
}

} // namespace vb
