#pragma once

#include "interface/ProgressBar.h"
#include "play/machine/VaskBimble.h"

namespace vb {

/// A gain that is stored at once, and then played out on a bar under the creature. It lasts as long as the bar.
class GainAction : public ActionOf<VaskBimble> {
public:
    using ActionOf::ActionOf;

protected:
    ProgressBar& addBar(ProgressBar::Type type, std::optional<AbilityId> skill, int level, Vector2D at);
    void unlockAchievement(const std::string& id);
};

class GainXPAction : public GainAction {
public:
    GainXPAction(VaskBimble& creature, int xp, std::function<void()> onCelebrated)
        : GainAction(creature), m_xp(xp), m_onCelebrated(std::move(onCelebrated))
    {
    }

private:
    void onBegin() override;
    void onTerminate() override;

    int m_xp;
    std::function<void()> m_onCelebrated;
};

/// The equipped attack gains as many points as the chapter's number.
class GainMaitriseAttackAction : public GainAction {
public:
    using GainAction::GainAction;

private:
    void onBegin() override;
    void onTerminate() override;
};

/// The equipped defence gains a point, without a bar.
class GainMaitriseDefenseAction : public GainAction {
public:
    using GainAction::GainAction;

private:
    void onBegin() override;
};

} // namespace vb
