#pragma once

#include "interface/modal/Popup.h"

namespace vb {

enum class TutoMode { Bataille, Survie, Poursuite };

/// Pauses play to explain a mode, with the pages that its file in "xml/" lists.
class TutoPopup : public Popup {
public:
    enum class Navigation { Arrows, None };

    /// Pages count from 1; one that the tutorial lacks gives the nearest.
    TutoPopup(Kit& kit, const ScalingInfo& scaling_info, TutoMode mode, int page = 1,
              Navigation navigation = Navigation::Arrows);

private:
    void showPage(int page);

    TutoMode m_mode;
    bool m_hasArrows;
    std::vector<float> m_textY; ///< One for each page.
    int m_currentPage = 1;
    Group& m_pageGroup;
    DisplayObject& m_btnBack;
    DisplayObject& m_btnNext;
};

} // namespace vb
