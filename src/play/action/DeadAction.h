#pragma once

#include "play/machine/VaskTracker.h"

namespace vb {

/// A robot falls to pieces, and may leave scrap.
class DeadAction : public ActionOf<VaskTracker> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
    void onTerminate() override;

    bool m_leavesScrap = false;
};

} // namespace vb
