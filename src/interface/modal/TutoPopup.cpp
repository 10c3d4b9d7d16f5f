/*
 * Shows a tutorial one page at a time, each a picture with its text. The mode selects the file of
 * text heights and the names of pictures and texts, and the number of heights is the number of
 * pages. Every turn of a page goes through showPage, which also decides which arrows are visible.
 */
#include "interface/modal/TutoPopup.h"

#include "interface/Kit.h"
#include "platform/data/Xml.h"

namespace vb {
namespace {

constexpr Placed kBackward{"tuto_backward.png", {435, 565}};
constexpr Placed kForward{"tuto_forward.png", {605, 584}};

struct ModeLayout {
    std::string_view name;
    float textX;
    float textWidth;
};

const ModeLayout& layoutOf(TutoMode mode)
{
    // In the order of TutoMode, whose value is the index.
    static constexpr std::array<ModeLayout, 3> kLayouts{
        {{"bataille", 280, 500}, {"survie", 280, 500}, {"poursuite", 330, 400}}};
    return kLayouts[static_cast<std::size_t>(mode)];
}

std::vector<float> readTextHeights(const std::filesystem::path& file)
{
    const XmlNode tuto = XmlNode::load(file);
    std::vector<float> heights;
    for (const XmlNode& page : tuto.children("page"))
        heights.push_back(static_cast<float>(page.number("textY")));
    if (heights.empty())
        tuto.fail("a tutorial needs a page");
    return heights;
}

} // namespace

TutoPopup::TutoPopup(Kit& kit, const ScalingInfo& scaling_info, TutoMode mode, int page, Navigation navigation)
    : Popup(kit, scaling_info, Hold::Play), m_mode(mode), m_hasArrows(navigation == Navigation::Arrows),
      m_textY(
          readTextHeights(kit.platform.directories.resources / fmt::format("xml/tuto_{}.xml", layoutOf(mode).name))),
      m_pageGroup(sheet().addGroup()), m_btnBack(addButton(kBackward, [this] { showPage(m_currentPage - 1); })),
      m_btnNext(addButton(kForward, [this] { showPage(m_currentPage + 1); }))
{
    addHeader("help");
    addCloseButton();
    // Comes last because it uses the heights, the page's group and both arrows.
    showPage(page);
}

void TutoPopup::showPage(int page)
{
    const int maxPage = static_cast<int>(m_textY.size());
    // With 4 pages, 0 gives 1 and 9 gives 4. The clamp needs at least one page, which
    // readTextHeights checks for.
    m_currentPage = std::clamp(page, 1, maxPage);
    m_btnBack.isVisible = m_hasArrows && m_currentPage > 1;
    m_btnNext.isVisible = m_hasArrows && m_currentPage < maxPage;

    const ModeLayout& layout = layoutOf(m_mode);
    const std::string name = fmt::format("{}_{}", layout.name, m_currentPage);
    const TextColumn column{{layout.textX, m_textY[m_currentPage - 1]}, layout.textWidth};
    // Only the previous page's picture and text live in this group, so the arrows outlast the
    // turn.
    m_pageGroup.removeChildren();
    addPictureInPlace(m_pageGroup, fmt::format("tuto/{}.png", name));
    write(m_pageGroup, kit().core.i18n.getString("tuto_" + name), column, prose());
}

} // namespace vb
