#pragma once

#include "ecran/book/BookPage.h"

namespace vb {

/// The story journal, read one page at a time.
class Histoire : public BookPage {
public:
    Histoire(Kit& kit, const ScalingInfo& scalingInfo);

private:
    /// Written on the pages of `book`.
    Histoire(Kit& kit, const ScalingInfo& scalingInfo, const OpenBook& book);
    Image& addArrow(std::string_view picture, float atX, int step);
    void turnTo(int page);

    Vector2D m_pagePlace; ///< The origin of the journal's units.
    float m_fold;
    Group& m_pageGroup;
    Image& m_flecheLeft;
    Image& m_flecheRight;
    Text& m_pageNumberText;
    int m_currentPage = 1;
};

} // namespace vb
