#pragma once

#include "platform/display/Group.h"
#include "utils/ScalingInfo.h"

namespace vb {

class Core;

/// One page of the journal, in the form that the table of pages gives it.
class JournalPage : public Group {
public:
    static constexpr int kCount = 11;

    /// `fold` is the x of the book's fold, in the page's units.
    JournalPage(Core& core, const ScalingInfo& scalingInfo, int pageNumber, float fold);

private:
    void writeEntry();
    void writeReport(bool hasSecondDate);
    void writeFarewell();
    void writeBody(float top);

    /// Gives the y at which the text ends.
    float write(const std::string& text, const TextStyle& style, float top, float tilt = 0);

    std::string textOf(std::string_view part) const;

    Core& m_core;
    ScalingInfo m_scalingInfo;
    int m_pageNumber;
    float m_leftColumnWidth;
    float m_rightColumnX;
};

/// The path of one of the journal's pictures.
std::string journalPicture(std::string_view name);

} // namespace vb
