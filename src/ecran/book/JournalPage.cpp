#include "ecran/book/JournalPage.h"

#include "ecran/book/BookPage.h"
#include "utils/CenteredTextbox.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

enum class Form {
    Entry,      ///< The journal's heading, a date and a text, perhaps with a drawing.
    Report,     ///< A large picture between a date and a text.
    LongReport, ///< The same with two dates.
    Farewell,   ///< A few large handwritten lines.
};

struct Page {
    Form form;
    bool hasPicture = false; ///< Drawn in the page's units, where it shows.
};

constexpr std::array<Page, JournalPage::kCount> kPages{{
    {Form::Entry},
    {Form::Entry, true},
    {Form::Entry, true},
    {Form::Entry, true},
    {Form::Entry, true},
    {Form::Entry, true},
    {Form::Entry, true},
    {Form::Report, true},
    {Form::Report, true},
    {Form::LongReport, true},
    {Form::Farewell},
}};

// The prose is set in a column on either side of the book's fold.
constexpr float kFoldMargin = 25;
constexpr float kRightColumnWidth = 330; // Clear of the arrow and the page number.

constexpr float kEntryTextBelowDate = 15;
constexpr float kReportTextBelowDate = 280;
constexpr float kReportDateTilt = -2;
// The letter is written on the right-hand page alone, which has no arrow on the last page.
constexpr float kFarewellY = -30;
constexpr float kFarewellWidth = 420;
constexpr float kFarewellTilt = -8;

std::string_view trimmedBack(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(" \n") + 1);
}

std::string_view trimmedFront(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \n");
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

/// Cuts a text in two columns that end as level as they can, the left one the longer where they cannot. The cut falls
/// at the end of a line of the left column.
std::pair<std::string, std::string> cutInColumns(std::string_view text, const TextStyle& style, Fonts& fonts,
                                                 float leftWidth)
{
    const auto measure = [&](const std::string& line) { return fonts.measure(style.font, style.size, line); };
    const auto lineCount = [&](std::string_view part, float width) {
        return part.empty() ? std::size_t{0} : wrapText(part, "\n", width, measure).size();
    };

    std::pair<std::string_view, std::string_view> best{{}, text};
    std::size_t bestHeight = lineCount(text, kRightColumnWidth);
    std::size_t cut = 0;
    for (const std::string& line : wrapText(text, "\n", leftWidth, measure)) {
        cut += line.size();
        if (cut < text.size() && text[cut] == '\n')
            ++cut;
        const std::string_view left = trimmedBack(text.substr(0, cut));
        const std::string_view right = trimmedFront(text.substr(cut));
        const std::size_t height = std::max(lineCount(left, leftWidth), lineCount(right, kRightColumnWidth));
        if (height <= bestHeight) {
            bestHeight = height;
            best = {left, right};
        }
    }
    return {std::string(best.first), std::string(best.second)};
}

} // namespace

JournalPage::JournalPage(Core& core, const ScalingInfo& scalingInfo, int pageNumber, float fold)
    : Group(core.platform.display), m_core(core), m_scalingInfo(scalingInfo), m_pageNumber(pageNumber),
      m_leftColumnWidth(fold - kFoldMargin), m_rightColumnX(fold + kFoldMargin)
{
    const Page& page = kPages.at(pageNumber - 1);
    if (page.hasPicture)
        addPictureInPlace(*this, journalPicture(fmt::format(
                                     "{}{}.png", page.form == Form::Entry ? "bg_" : "fondjournal", pageNumber)));

    if (page.form == Form::Entry)
        writeEntry();
    else if (page.form == Form::Farewell)
        writeFarewell();
    else
        writeReport(page.form == Form::LongReport);
}

void JournalPage::writeEntry()
{
    const float titleEnd = write(m_core.i18n.getString("journal_page1_titre"),
                                 {kJimNightshade, m_scalingInfo.textSize(80, 12), kBookInk}, 0);
    const float dateEnd = write(textOf("date"), {kJimNightshade, m_scalingInfo.textSize(48), kBookInk}, titleEnd);
    writeBody(dateEnd + kEntryTextBelowDate);
}

void JournalPage::writeReport(bool hasSecondDate)
{
    const TextStyle dateStyle{kKomikaTitle, m_scalingInfo.textSize(48), kBookInk};
    const float dateEnd = write(textOf("date"), dateStyle, 0, kReportDateTilt);
    if (hasSecondDate)
        write(textOf("date2"), dateStyle, dateEnd, kReportDateTilt);
    writeBody(dateEnd + kReportTextBelowDate);
}

void JournalPage::writeFarewell()
{
    const TextboxOptions style{kGiddyupStd, m_scalingInfo.textSize(64, 12), m_scalingInfo.textSize(68, 12), kBookInk};
    add<CenteredTextbox>(textOf("texte"), Vector2D{m_rightColumnX, kFarewellY}, kFarewellWidth, style).rotation =
        kFarewellTilt;
}

float JournalPage::write(const std::string& text, const TextStyle& style, float top, float tilt)
{
    Text& written = addText(text, style, {0, top}, ReferencePoint::TopLeft);
    written.rotation = tilt;
    return top + written.height();
}

void JournalPage::writeBody(float top)
{
    TextStyle style{kAcmeVB, m_scalingInfo.textSize(34), kBookInk, {m_leftColumnWidth}};
    const auto [left, right] = cutInColumns(textOf("texte"), style, display().fonts, m_leftColumnWidth);
    addText(left, style, {0, top}, ReferencePoint::TopLeft);
    style.box.width = kRightColumnWidth;
    addText(right, style, {m_rightColumnX, top}, ReferencePoint::TopLeft);
}

std::string JournalPage::textOf(std::string_view part) const
{
    return m_core.i18n.getString(fmt::format("journal_page{}_{}", m_pageNumber, part));
}

std::string journalPicture(std::string_view name)
{
    return bookPicture(fmt::format("histoire/{}", name));
}

} // namespace vb
