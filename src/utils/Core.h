#pragma once

#include "platform/Platform.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"
#include "utils/Audio.h"
#include "utils/BackKeySwitch.h"
#include "utils/I18N.h"
#include "utils/ScalingInfo.h"
#include "utils/Scheduler.h"
#include "utils/Sprite.h"
#include "utils/SpriteManager.h"
#include "utils/TouchInteraction.h"
#include "utils/VBConfig.h"

#include <set>

namespace vb {

/// The folder of the pictures that several screens use.
constexpr std::string_view sharedsDir = "graphics/shareds/";

/// What the parts of the game tell each other without knowing each other.
struct AppEvents {
    EventDispatcher<> onAndroidBack;
    EventDispatcher<> onPauseEvent;
    EventDispatcher<> onResumeEvent;
    EventDispatcher<> onRestartEvent;
    EventDispatcher<> onQuitEvent;
    EventDispatcher<> onQuitToBigbookEvent;
    EventDispatcher<> prevChapter;
    EventDispatcher<> nextChapter;
};

/// What one run remembers from screen to screen, and never saves.
struct RunState {
    int ChapterCompleted = 0;             ///< The chapter just finished, until the map has celebrated it.
    int LevelSelectorChapter = 0;         ///< The page on which the map opens; 0 for the last one reached.
    int HintCounter = 0;                  ///< Restarts of levels.
    std::set<std::string> MaxedAbilities; ///< Attacks whose mastery the map has celebrated.
    bool BuyDefAblPopupShow = false;      ///< Whether the map has given its hint about defences.
    bool versionChecked = false;          ///< Whether the home screen has asked for the latest version.
    BackKeySwitch androidKeyActive;       ///< Whether the back key raises `onAndroidBack`.
};

/// The shared objects of the application core, on which every later layer stands.
class Core : private Owner {
public:
    explicit Core(Platform& host);

    Platform& platform;
    const VBConfig config;
    AppEvents events;
    RunState run;
    Scheduler scheduler;
    Audio audio;
    TouchInteraction touchInteraction;
    SpriteManager spriteManager;
    I18N i18n;

    /// How a design size fits this screen.
    ScalingInfo fit(Size design) const { return set_resize_info(platform.display.contentSize, design); }

    /// Adds the picture `baseName` + "_fr.png" or the like, else the English one, at the size of its file.
    Image* newLImageRect(Group& parent, const std::string& baseName);

    /// Whether `path` is among the resources; the answer is printed too.
    bool doesFileExist(const std::string& path) const;

private:
    void onBackKey(KeyPhase phase);

    Ticket m_backKeyLock;
};

} // namespace vb
