#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// What the announcements of a new creature and a new gadget share: a label on a scrap of paper, and their fanfare.
class UnlockPopup : public Popup {
public:
    static constexpr const char* kFanfare = "music/newvask";

protected:
    /// `oldMusic` starts again when the popup closes.
    UnlockPopup(Kit& kit, const ScalingInfo& scaling_info, std::string_view labelId, std::string oldMusic);

private:
    void onClosed() override;

    std::string m_oldMusic;
};

} // namespace vb
