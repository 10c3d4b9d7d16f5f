#pragma once

#include "internal_data/AbilityId.h"
#include "platform/display/Group.h"

namespace vb {

class Sprite;
struct Kit;

/// Shows a creature's experience or an attack's mastery, and plays out a gain: the fill slides, and bursts at each
/// level. It is built invisible.
class ProgressBar : public Group {
public:
    enum class Type { Xp, Mastery };

    /// What a bar needs of the creature in play that it stands over.
    struct Machine {
        std::function<void()> levelUp;        ///< At each burst: it cheers, and takes on its new statistics.
        std::function<void()> actionComplete; ///< The bar has left, and removed itself.
    };

    /// A mastery bar shows the icon of `skill` above itself.
    ProgressBar(Kit& kit, Type type, std::optional<AbilityId> skill = {});

    /// A bar with a machine leaves when it is done; one without stays. The calls end with `owner`.
    void setMachine(const Owner& owner, Machine machine);

    void setInitialLevel(int level);
    void setInitialPercentage(double fraction);
    /// The levels to gain, plus the fraction reached in the last of them.
    void setEndPercentage(double total) { m_totalPercent = total; }

    /// For a bar that is drawn enlarged.
    void shrinkLevelText();

    /// Rises into view, then progresses.
    void show();
    /// Is there at once, and waits for `startProgress`.
    void showAtOnce();
    /// For a mastered attack: rises into view, and leaves by itself.
    void showMax();

    /// Only the first call counts.
    void startProgress();

    int currentLevel() const { return m_currentLevel; }

private:
    /// Where the fill's edge and the slider's stand, from the drawings of the trough and the slider.
    struct Travel {
        float emptyFillX = 0;   ///< The fill's centre with nothing gained.
        float emptySliderX = 0; ///< The slider's, likewise.
        float sliderRestX = 0;  ///< The slider's before it sets off.
        float levelWidth = 0;   ///< From nothing gained to a whole level.
    };
    Travel measureTravel() const;

    bool isMastered() const;
    void writeLevel();
    void enter(std::function<void()> atRest, std::function<void()> iconInPlace);
    void run();
    void slide();
    void endRun(const std::string& sound);
    void levelUp();
    void afterBurst();
    void stop();
    void hide();
    void hideAfter(int ticks);

    Kit& m_kit;
    Type m_type;
    int m_soundId;
    Group& m_innerContainer;
    Group& m_skill;
    Group& m_bar;
    DisplayObject& m_fill;
    DisplayObject& m_slider;
    Travel m_travel;
    Text& m_txtLevel;
    Group& m_masteredLabel;
    Sprite& m_burst;
    Sprite& m_stopMark;
    EventDispatcher<> m_levelGained;
    EventDispatcher<> m_left;
    bool m_hasMachine = false;
    bool m_hasStarted = false;
    int m_currentLevel = 0;
    double m_totalPercent = 0;
    Ticket m_sliding;
};

} // namespace vb
