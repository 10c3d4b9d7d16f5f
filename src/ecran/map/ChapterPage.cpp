/*
 * Lays out one chapter in the units of its backdrop: the path's picture, a button at each node
 * anchored in that picture, and arrows that only trigger events. The save is read as the page is
 * built, and again by updateData after a purchase. Taps and rewards are handed to the
 * ChapterManager, whose address the buttons keep, so it must outlive them.
 */
#include "ecran/map/ChapterPage.h"

#include "ecran/map/ChapterManager.h"
#include "ecran/map/LevelButton.h"
#include "interface/Kit.h"
#include "utils/FigureAnchors.h"

#include <ranges>

namespace vb {
namespace {

/// The figures of the paths' drawings, which the baker holds them to, have a node for every level of their chapter.
constexpr bool noded(std::span<const std::string_view> needed, int levels)
{
    // Compares names and order: a level that is missing, extra or out of place fails the build.
    return std::ranges::equal(std::span(anchor::levels).first(levels),
                              needed |
                                  std::views::filter([](std::string_view name) { return name.starts_with("level"); }));
}
static_assert(noded(anchor::kFirstChapterPath, GameMap::kLevelsInChapter.front()));
// The chapters between the first and the last: with a count of 5, one is dropped and three are
// taken, which checks chapters 2 to 4.
static_assert(std::ranges::all_of(GameMap::kLevelsInChapter | std::views::drop(1) |
                                      std::views::take(GameMap::kChapterCount - 2),
                                  [](int levels) { return noded(anchor::kChapterPath, levels); }));
static_assert(noded(anchor::kLastChapterPath, GameMap::kLevelsInChapter.back()));

std::string pathOf(int chapter)
{
    return fmt::format("graphics/chapters/chapter{}/path.png", chapter);
}

} // namespace

std::string ChapterPage::backdropOf(int chapter)
{
    return fmt::format("graphics/chapters/chapter{}/background.jpg", chapter);
}

ChapterPage::ChapterPage(Kit& kit, ChapterManager& manager, const ScalingInfo& scalingInfo, int chapter)
    : Group(kit.platform.display), m_kit(kit), m_chapter(chapter)
{
    // The path is drawn in the units of the backdrop, whose upper left corner is this page's origin.
    Textures& textures = kit.platform.display.textures;
    const auto backdrop = textures.load(backdropOf(chapter));
    const Size backdropSize = backdrop ? backdrop->shown : Size{};
    // Centred across and set on the foot of the screen: a backdrop 1400 wide on a screen of 1000
    // puts x at -200. Without a backdrop the size is zero and the origin falls at the middle of
    // the foot.
    setPosition({scalingInfo.scaledWidth / 2 - backdropSize.width / 2, scalingInfo.scaledHeight - backdropSize.height});
    const std::string path = pathOf(chapter);
    // The anchors are measured from the centre of the path's picture, so each is added to this
    // point.
    const Vector2D pathCentre = addPictureInPlace(*this, path).position();
    const FigureAnchors nodes = readPictureAnchors(textures, path);

    const ChapterState read = generateData(kit.data, chapter);
    m_showsTheSave = read.isRead;
    for (const NodeState& state : read.nodes) {
        // Buttons are stored in the order of the nodes, and updateData finds them by number - 1,
        // so the nodes must come in level order.
        LevelButton& button = *m_buttons.emplace_back(&add<LevelButton>(kit, state));
        button.setPosition(pathCentre + nodes.point(anchor::levels.at(state.id.number - 1)));
        kit.core.touchInteraction.addButtonBehavior(button, [&manager, &button] { manager.onLevelClick(button); });
        // Catches up on a reward still due, such as one cut short when the player left while the
        // padlock was opening.
        if (state.isUnlocked)
            manager.grantRewards(state.id);
    }
    // Must follow the loop, because all_of holds for an empty list.
    checkAllGears();

    if (chapter > 1)
        addArrow("p1_btn_prev.png", pathCentre + nodes.point(anchor::previous), kit.core.events.prevChapter);
    if (chapter < GameMap::kChapterCount)
        addArrow("p1_btn_next.png", pathCentre + nodes.point(anchor::next), kit.core.events.nextChapter);
}

void ChapterPage::updateData()
{
    const ChapterState read = generateData(m_kit.data, m_chapter);
    // The page keeps what it shows until it is built anew from a save that answers.
    if (!read.isRead) {
        m_showsTheSave = false;
        return;
    }
    for (const NodeState& state : read.nodes)
        m_buttons.at(state.id.number - 1)->updateData(state);
}

// The button keeps a reference to the event, which must therefore outlive it.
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
