#include "ecran/book/JournalPage.h"

#include "ecran/book/BookPage.h"
#include "utils/CenteredTextbox.h"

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
    std::optional<Vector2D> picturePlace; ///< Nothing for a page without a picture.
};

constexpr Vector2D kReportPlace{135, 203};

constexpr std::array<Page, JournalPage::kCount> kPages{{
    {Form::Entry},
    {Form::Entry, Vector2D{300, 420}},
    {Form::Entry, Vector2D{300, 400}},
    {Form::Entry, Vector2D{300, 395}},
    {Form::Entry, Vector2D{300, 380}},
    {Form::Entry, Vector2D{300, 410}},
    {Form::Entry, Vector2D{300, 420}},
    {Form::Report, kReportPlace},
    {Form::Report, kReportPlace},
    {Form::LongReport, kReportPlace},
    {Form::Farewell},
}};

constexpr float kTextWidth = 600;
constexpr float kEntryTextBelowDate = 15;
constexpr float kReportTextBelowDate = 280;
constexpr float kReportDateTilt = -2;
constexpr Vector2D kFarewellPlace{-15, -25};
constexpr float kFarewellTilt = -8;

} // namespace

JournalPage::JournalPage(Core& core, const ScalingInfo& scalingInfo, int pageNumber)
    : Group(core.platform.display), m_core(core), m_scalingInfo(scalingInfo), m_pageNumber(pageNumber)
{
    const Page& page = kPages.at(pageNumber - 1);
    if (page.picturePlace)
        addPictureAt(
            journalPicture(fmt::format("{}{}.png", page.form == Form::Entry ? "bg_" : "fondjournal", pageNumber)),
            *page.picturePlace);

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
    add<CenteredTextbox>(textOf("texte"), kFarewellPlace, kTextWidth, style).rotation = kFarewellTilt;
}

float JournalPage::write(const std::string& text, const TextStyle& style, float top, float tilt)
{
    Text& written = addText(text, style, {0, top}, ReferencePoint::TopLeft);
    written.rotation = tilt;
    return top + written.height();
}

void JournalPage::writeBody(float top)
{
    write(textOf("texte"), {kAcmeVB, m_scalingInfo.textSize(34), kBookInk, {kTextWidth}}, top);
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
