#include "ecran/map/ChapterPage.h"

#include "ecran/map/ChapterManager.h"
#include "ecran/map/LevelButton.h"
#include "interface/Kit.h"

namespace vb {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 4;

/// The level in each cell, row by row; 0 where there is none. Each chapter's "path.png" is drawn through its grid.
using Grid = std::array<int, std::size_t{kRows} * kColumns>;

// clang-format off
constexpr std::array<Grid, GameMap::kChapterCount> kGrids{{
    {1, 2, 11, 12, 13,
     0, 3, 10,  0, 14,
     0, 4,  9,  8,  0,
     0, 5,  6,  7,  0},

    {2, 3,  0, 11, 12,
     1, 4,  0, 10, 13,
     0, 5,  8,  9,  0,
     0, 6,  7,  0,  0},

    {2, 3,  4,  0,  0,
     1, 6,  5, 12, 13,
     0, 7,  0, 11,  0,
     0, 8,  9, 10,  0},

    {2, 3, 10, 11, 12,
     1, 4,  9,  0, 13,
     0, 5,  8,  0,  0,
     0, 6,  7,  0,  0},

    {0, 0,  0, 11, 12,
     1, 2,  3, 10, 13,
     0, 5,  4,  9,  0,
     0, 6,  7,  8,  0},
}};
// clang-format on

constexpr Vector2D kFirstCell{39, 30};
constexpr Size kCellSize{139, 110};

constexpr float kOriginAboveBottom = 428;
constexpr Vector2D kPathPlace{315, 193}; ///< Its x is the middle of the screen.
constexpr Vector2D kPrevArrowPlace{-100, 120};
constexpr Vector2D kNextArrowPlace{732, 120};

Vector2D placeOf(LevelId level)
{
    const Grid& grid = kGrids.at(level.chapter - 1);
    const auto [row, column] =
        std::div(static_cast<int>(std::ranges::find(grid, level.number) - grid.begin()), kColumns);
    return kFirstCell +
           Vector2D{kCellSize.width * static_cast<float>(column), kCellSize.height * static_cast<float>(row)};
}

} // namespace

ChapterPage::ChapterPage(Kit& kit, ChapterManager& manager, const ScalingInfo& scalingInfo, int chapter)
    : Group(kit.platform.display), m_kit(kit), m_chapter(chapter)
{
    setPosition({scalingInfo.scaledWidth / 2 - kPathPlace.x, scalingInfo.scaledHeight - kOriginAboveBottom});
    addPictureAt(fmt::format("graphics/chapters/chapter{}/path.png", chapter), kPathPlace);

    for (const NodeState& state : generateData(kit.data, chapter)) {
        LevelButton& button = *m_buttons.emplace_back(&add<LevelButton>(kit, state));
        button.setPosition(placeOf(state.id));
        kit.core.touchInteraction.addButtonBehavior(button, [&manager, &button] { manager.onLevelClick(button); });
        if (state.isUnlocked)
            manager.grantRewards(state.id);
    }
    checkAllGears();

    if (chapter > 1)
        addArrow("p1_btn_prev.png", kPrevArrowPlace, kit.core.events.prevChapter);
    if (chapter < GameMap::kChapterCount)
        addArrow("p1_btn_next.png", kNextArrowPlace, kit.core.events.nextChapter);
}

void ChapterPage::updateData()
{
    for (const NodeState& state : generateData(m_kit.data, m_chapter))
        m_buttons.at(state.id.number - 1)->updateData(state);
}

void ChapterPage::addArrow(const std::string& picture, Vector2D at, EventDispatcher<>& event)
{
    m_kit.core.touchInteraction.addButtonBehavior(addPictureAt("graphics/level_select/" + picture, at),
                                                  [&event] { event.trigger(); });
}

void ChapterPage::checkAllGears()
{
    if (std::ranges::all_of(m_buttons, [](const LevelButton* each) { return each->state().resultat == kMostGears; }))
        m_kit.services.gameCenter.unlockAchievement("complete_chapter_allGears");
}

} // namespace vb
