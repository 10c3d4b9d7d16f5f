/*
 * Shows a long column of text behind a masked window, scrolled by two arrows or by dragging. The
 * column's y is 0 at the top and becomes more negative further down, and limited keeps it between
 * m_lowestY and 0. writeAccounts measures the texts to find that limit and the depth at which each
 * account begins; both ways of scrolling then pass the column's y to choosePicture, which shows
 * the matching picture.
 */
#include "ecran/book/FirstContact.h"

#include "utils/FigureAnchors.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr float kScale = 0.98F;
constexpr Vector2D kPlace{4, -5};

constexpr Vector2D kPicturePlace{196, 338};
constexpr Vector2D kAdvertPlace{196, 562};
constexpr Vector2D kUpArrowPlace{578, 192};
constexpr Vector2D kDownArrowPlace{578, 652};

constexpr Vector2D kWindowPlace{380, 220};
constexpr Vector2D kMaskPlace{kWindowPlace.x / 2, kWindowPlace.y};
constexpr float kColumnTop = -5;
constexpr float kHeadingLeft = -20;
constexpr float kTextWidth = 390;
constexpr Bounds kTouchArea{kHeadingLeft, kColumnTop, 400, 2000};

constexpr float kArrowStep = 150;
constexpr double kArrowScrollMs = 500;

std::string picture(std::string_view name)
{
    return bookPicture(fmt::format("auto/{}", name));
}

} // namespace

FirstContact::FirstContact(Kit& kit, const ScalingInfo& scalingInfo) : BookPage(kit, scalingInfo)
{
    setScale(kScale);
    setPosition(kPlace + scalingInfo.halfGap() * kScale);
    addPictureInPlace(*this, picture("background.png"));
    // The pictures lie on top of one another. They must be set before choosePicture, which writes
    // to each of them.
    for (std::size_t i = 0; i < m_accounts.size(); ++i)
        m_accounts[i].picture = &addPictureAt(picture(fmt::format("auto{}.png", i + 1)), kPicturePlace);
    addPictureAt(picture("ad.png"), kAdvertPlace);
    addColumn();
    // The lower arrow overlaps the faded end of the window, and must get the touch first.
    addArrow("p1_arrow_haut.png", kUpArrowPlace, kArrowStep);
    addArrow("p1_arrow_bas.png", kDownArrowPlace, -kArrowStep);
    choosePicture(0);
}

void FirstContact::addArrow(std::string_view name, Vector2D at, float step)
{
    // A positive step moves the column down and so brings back earlier text.
    makeButton(addPictureAt(picture(name), at), [this, step] { scrollBy(step); });
}

void FirstContact::addColumn()
{
    Group& window = addGroup(kWindowPlace);
    window.setMask(picture("mask.png"), kMaskPlace);
    m_column = &window.addGroup();
    writeAccounts();
    m_column->addHitArea(kTouchArea);
    m_column->touch.bind(*this, [this](const TouchEvent& event) {
        onDrag(event);
        return true;
    });
}

void FirstContact::writeAccounts()
{
    const float scaling = m_scalingInfo.scaling;
    const TextStyle headingStyle{kKomikaTitle, m_scalingInfo.textSize(50, -20), kWhite, {kTextWidth}};
    const TextStyle bodyStyle{kAcmeVB, m_scalingInfo.textSize(32), kWhite, {kTextWidth}};
    float top = kColumnTop;
    // The limit falls by each account's height. With a capped scaling of 1, three bodies of 500
    // and headings of 60 give 150 - 3 * (500 + 120) = -1710.
    m_lowestY = 300 - 150 * m_scalingInfo.cappedScaling();

    for (std::size_t i = 0; i < m_accounts.size(); ++i) {
        // The picture changes a little before the heading reaches the window's top: at a scaling
        // of 1, a heading at 697 has a depth of 647.
        m_accounts[i].depth = top - 50 * scaling;
        const Text& first = write(" " + textOf("auto_titreGen"), headingStyle, {kHeadingLeft, top});
        // The second heading line starts at 0.7 of the first one's height, which draws the two
        // together.
        const Text& second = write(" " + textOf(fmt::format("auto{}_titre", i + 1)), headingStyle,
                                   {kHeadingLeft, top + first.height() * 0.7F});
        const Text& body = write(textOf(fmt::format("auto{}_desc", i + 1)), bodyStyle, {0, second.y + second.height()});
        top = body.y + body.height() * 1.5F + 150 * (1 - scaling);
        m_lowestY -= body.height() + 2 * first.height();
    }
}

Text& FirstContact::write(const std::string& text, const TextStyle& style, Vector2D corner)
{
    return m_column->addText(text, style, corner, ReferencePoint::TopLeft);
}

void FirstContact::scrollBy(float step)
{
    // Counted from where the column is now, not from the last target: a press at -75 on the way to
    // -150 leads to -225.
    const float target = limited(m_column->y + step);
    m_scrollTransition.cancel();
    m_scrollTransition = m_kit.platform.tweens.to(*m_column, {.time = kArrowScrollMs, .y = target});
    // The picture follows the target at once, without waiting for the scroll to end.
    choosePicture(target);
}

void FirstContact::onDrag(const TouchEvent& event)
{
    if (event.phase == TouchPhase::Began) {
        m_savedY = m_column->y;
        m_kit.platform.touches.setFocus(m_column);
    } else if (m_savedY) {
        // Measured from the start of the drag, so no error adds up: saved at -200, a finger moved
        // from 400 to 350 gives -250.
        m_column->y = limited(*m_savedY + event.position.y - event.start.y);
        choosePicture(m_column->y);
    }
    if (event.isOver())
        m_savedY.reset();
}

void FirstContact::choosePicture(float columnY)
{
    const Account* reached = &m_accounts.front();
    // Depths increase down the column, so the last one passed wins. Above them all, the first
    // account stays chosen.
    for (const Account& account : m_accounts)
        if (-columnY > account.depth)
            reached = &account;
    for (const Account& account : m_accounts)
        account.picture->isVisible = &account == reached;
}

} // namespace vb
