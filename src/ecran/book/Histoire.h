#pragma once

#include "ecran/book/BookPage.h"

namespace vb {

/// The story journal, read one page at a time.
class Histoire : public BookPage {
public:
    Histoire(Kit& kit, const ScalingInfo& scalingInfo);

private:
    Image& addArrow(std::string_view picture, float atX, int step);
    void turnTo(int page);

    Group& m_pageGroup;
    Image& m_flecheLeft;
    Image& m_flecheRight;
    Text& m_pageNumberText;
    int m_currentPage = 1;
};

} // namespace vb
