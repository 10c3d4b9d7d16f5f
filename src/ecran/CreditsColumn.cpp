/*
 * Lays out the credits from top to bottom with a cursor that holds the y of the next item. The
 * three `add` steps of the constructor run in screen order, and each leaves the cursor where the
 * next begins. When they are done the cursor is the column's length, which the scrolling relies
 * on.
 */
#include "ecran/CreditsColumn.h"

#include "utils/CenteredTextbox.h"
#include "utils/Core.h"

namespace vb {
namespace {

constexpr float kTop = 120;
constexpr float kNameSize = 28;
constexpr float kNameLineHeight = 32;
constexpr float kLegalMargin = 150;
constexpr float kEnlargement = 1.2F; ///< The typeface is narrow, and looks small over a whole screen.

/// Its heading is the text "credits_" + team + "_" + id; its names, that and "_names".
struct Role {
    std::string_view id;
    // Serves the spacing alone; the names come from the translated text, so this count must match
    // its lines.
    int nameLines;
};

// The first entry gives the texts "credits_radio_director" and "credits_radio_director_names".
constexpr Role kBroadcasterRoles[] = {{"director", 1}, {"manager", 2}};

constexpr Role kMakerRoles[] = {
    {"producer", 1},    {"execprod", 2},  {"mediadir", 1},  {"real", 1},  {"artdir", 2},   {"techdir", 1},
    {"manager", 1},     {"intdesign", 1}, {"story", 3},     {"graph", 6}, {"2danim", 5},   {"prog", 6},
    {"integration", 6}, {"postprod", 1},  {"content", 5},   {"trad", 1},  {"qa", 9},       {"account", 2},
    {"adminassist", 2}, {"secretary", 1}, {"insurance", 2}, {"legal", 1}, {"thanksqa", 9},
};

} // namespace

CreditsColumn::CreditsColumn(Core& core, const ScalingInfo& scalingInfo)
    : Group(core.platform.display), m_core(core), m_scalingInfo(scalingInfo), m_cursor(kTop)
{
    addOpening();
    addTeams();
    addClosing();
    // Comes last, when the cursor has reached the full height. It spans the width too, so a drag
    // can begin between the lines.
    addHitArea({0, 0, scalingInfo.scaledWidth, m_cursor});
}

void CreditsColumn::addOpening()
{
    addLine("credits_appTitle", 60, 68);
    addLine("credits_appCredits", 50, 118);
    addLine("credits_idea", 40, 108);
    // The empty position is a placeholder: `addLogo` centres the picture at the cursor.
    addLogo(&addPictureAt("graphics/credits/logo_oven.png", {}), 70);
    addLine("credits_oven_thanks", 26, 98);
    addLogo(m_core.newLImageRect(*this, "graphics/credits/logo_club"), 120);
    addLogo(&addPictureAt("graphics/credits/logo_radio.png", {}), 60);
    addLine("credits_radio_thanks", 26, 145);
    addLogo(m_core.newLImageRect(*this, "graphics/credits/logo_collection"), 190);
    addLogo(&addPictureAt("graphics/credits/logoORVO.png", {}), 100);
}

void CreditsColumn::addTeams()
{
    const auto addTeam = [this](std::string_view team, std::span<const Role> roles, float gapAfter) {
        addLine(fmt::format("credits_{}_name", team), 42, 58);
        for (const Role& role : roles)
            addRole(fmt::format("credits_{}_{}", team, role.id), role.nameLines);
        // Added as it is, so the callers scale the gap themselves where they want it scaled.
        m_cursor += gapAfter;
    };
    addTeam("radio", kBroadcasterRoles, sized(26));
    // Takes one name step off the gap, since each role already ends with space below its names.
    addTeam("orvo", kMakerRoles, 90 - sized(kNameSize));
}

void CreditsColumn::addClosing()
{
    addParagraph("credits_orvo_financement", kNameSize, kNameLineHeight);
    // `addParagraph` leaves the cursor alone, so the step is made here.
    m_cursor += sized(138);
    addLine("credits_copyrightTitle", 45, 58);
    // Uses the measured height, because the number of lines after wrapping depends on the
    // translation.
    m_cursor += addParagraph("credits_copyrightDesc", 32, 36, kLegalMargin).height() + 50;
    addLine("credits_confidTitle", 45, 58);
    m_cursor += addParagraph("credits_confidDesc", 32, 36, kLegalMargin).height() + 30;
}

float CreditsColumn::sized(float base, float multiple) const
{
    return kEnlargement * m_scalingInfo.textSize(base, multiple);
}

// The step is fixed and does not depend on how many lines the text takes.
void CreditsColumn::addLine(const std::string& id, float size, float step)
{
    addParagraph(id, size, size);
    m_cursor += sized(step);
}

Group& CreditsColumn::addParagraph(const std::string& id, float size, float lineHeight, float margin)
{
    const TextboxOptions style{kAcmeVB, sized(size), sized(lineHeight, 12)};
    // The margin is taken off both sides: a width of 1024 with a margin of 150 leaves 724.
    return add<CenteredTextbox>(m_core.i18n.getString(id), Vector2D{margin, m_cursor},
                                m_scalingInfo.scaledWidth - 2 * margin, style);
}

void CreditsColumn::addLogo(Image* logo, float step)
{
    // A localised logo may be null. The step below is made all the same, so the rest of the layout
    // does not shift.
    if (logo)
        logo->setPosition({m_scalingInfo.screen().centre().x, m_cursor});
    m_cursor += step;
}

void CreditsColumn::addRole(const std::string& id, int nameLines)
{
    addLine(id, 31, 35);
    addParagraph(id + "_names", kNameSize, kNameLineHeight);
    // The first line is covered by the base step, and each further one adds a name size: three
    // names take sized(58) + 2 * sized(28).
    m_cursor += sized(58) + static_cast<float>(nameLines - 1) * sized(kNameSize);
}

} // namespace vb
