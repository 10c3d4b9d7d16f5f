#pragma once

#include "platform/data/Sql.h"
#include "support/GameTest.h"
#include "support/SaveRefusal.h"

#include <list>

namespace vb::test {

/// The game on an empty stage, a tablet's unless told, with the scheduler running and the interface's sounds loaded.
class KitTest : public GameTest {
protected:
    explicit KitTest(Device device = Device::tablet()) : GameTest(std::move(device))
    {
        kit.audioManager.loadSoundList({"sfx/neurones_gain", "sfx/neurones_lose", "sfx/popup_open", "sfx/popup_close",
                                        "sfx/pbar_progress", "sfx/pbar_levelup", "sfx/pbar_stop", "sfx/gain_gear",
                                        "sfx/survie_dring"});
        kit.core.scheduler.start();
        frame(); // The first after a start is only half a tick.
    }

    std::string text(std::string_view id, const auto&... arguments) const
    {
        return kit.core.i18n.getString(id, arguments...);
    }

    int timesPlayed(const std::string& sound) { return backend.mixer().timesPlayed(sound); }
    const SilentMixer::Channel& music() { return backend.mixer().channel(Audio::kMusicChannel); }

    /// Counts the times that an event is raised from now on.
    const int& count(EventDispatcher<>& event)
    {
        int& times = m_counts.emplace_back();
        event.bind(stage, [&times] { ++times; });
        return times;
    }

    /// Runs a statement behind the game's back.
    std::vector<SqlRow> sql(const std::string& statement) const { return SqlDatabase(saveFile()).query(statement); }
    std::filesystem::path saveFile() const { return platform.directories.documents / "data.db"; }

    /// Makes the save fail at changes of one kind to one table, after `spared` of them, until the test ends.
    void breakSave(SaveRefusal::Change change, std::string table, int spared = 0)
    {
        m_refusal.emplace(change, std::move(table), spared);
    }

    Kit& kit = game.kit;
    DataAccessor& save = game.data.dataAccessor;
    Group& stage = platform.display.stage;
    const ScalingInfo scaling = kit.core.fit({VBConfig::recWidth, VBConfig::recHeight});

private:
    std::list<int> m_counts;
    std::optional<SaveRefusal> m_refusal;
};

} // namespace vb::test
