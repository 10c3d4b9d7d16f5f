/*
 * Plays one instrument's notes through FluidSynth into a mono signal. The notes are split into
 * presses and releases, sorted by time, and the synthesiser records up to each event before
 * applying it. A synthesiser is made afresh for each call and plays on a single channel, so calls
 * share no sound state.
 */
#include "bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace vb::bake::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kRingSeconds = 3;
constexpr double kLowestHertz = 40;
constexpr int kChannel = 0;

/// A key going down, or coming up when its velocity is 0.
struct KeyEvent {
    // The order of these members is the sorting order. At the same sample a release, with velocity
    // 0, comes before a press, so a key struck again at once is let go first and the new note is
    // not cut off.
    std::size_t sample;
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> eventsOf(const Notes& notes)
{
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({samplesIn(note.start), note.velocity, note.key});
        events.push_back({samplesIn(note.end), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

class Synthesiser {
public:
    explicit Synthesiser(const Instrument& instrument)
    {
        // The font can be loaded only once the synthesiser exists.
        start();
        const int font = fluid_synth_sfload(m_synth.get(), kSoundFont, false);
        // Also catches a font that failed to load, since no program can be selected from it.
        if (fluid_synth_program_select(m_synth.get(), kChannel, font, instrument.bank, instrument.program) != FLUID_OK)
            throw std::runtime_error("cannot load the " + std::string(instrument.name) + " from " + kSoundFont);
    }

    // FluidSynth treats a press with velocity 0 as a release, so one call serves for both.
    void press(const KeyEvent& event) { fluid_synth_noteon(m_synth.get(), kChannel, event.key, event.velocity); }

    /// Records on until `signal` has `length` samples, both sides into one.
    void record(Signal& signal, std::size_t length)
    {
        // `length` must not be less than what is already recorded, which the sorted events ensure.
        const std::size_t done = signal.size();
        signal.resize(length);
        // FluidSynth adds to the buffers it is given, so pointing both sides at one place sums
        // them. This relies on resize() having filled the new samples with zeros.
        float* sides[]{signal.data() + done, signal.data() + done};
        fluid_synth_process(m_synth.get(), length - done, 0, nullptr, 2, sides);
    }

private:
    void start()
    {
        // FluidSynth sets up shared tables, unguarded, when its first synthesiser is made.
        static std::mutex starting;
        const std::scoped_lock lock(starting);
        m_settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(m_settings.get(), "synth.reverb.active", false);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", false);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", false);
        // Unpacking the whole font would take seconds.
        fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", true);
        m_synth.reset(new_fluid_synth(m_settings.get()));
    }

    // Declared before the synthesiser so that it is destroyed after it, as the synthesiser uses
    // the settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
};

} // namespace

Signal playNotes(const Instrument& instrument, const Notes& notes)
{
    Synthesiser synthesiser(instrument);
    Signal signal;
    for (const KeyEvent& event : eventsOf(notes)) {
        synthesiser.record(signal, event.sample);
        synthesiser.press(event);
    }
    // The last event is followed by 3 seconds for the sound to die away. With no notes at all,
    // that is the whole signal.
    synthesiser.record(signal, signal.size() + samplesIn(kRingSeconds));
    // Some samples sit off centre, or hum far below their pitch.
    cutBelow(signal, kLowestHertz);
    return signal;
}

} // namespace vb::bake::sound
