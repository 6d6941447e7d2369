/*
 * Turns a note list into stereo samples with FluidSynth. renderSequence sets up the synth, loads
 * the font and assigns a preset to each track's channel, then turns each note into a press and a
 * release, sorted by frame. The render loop applies the events that are due and lets the synth run
 * only up to the next one, so that no event waits for the end of a block. Failures to start, load
 * or find a sound are thrown as ScoreError.
 */
#include "score/synth_renderer.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace qv::score {
namespace {

struct SynthEvent {
    std::int64_t frame = 0;
    bool on = false;
    int channel = 0;
    int key = 0;
    int velocity = 0;
    int id = 0;  // the note this event belongs to
};

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

// The library's chatter stays quiet; real failures come back as return codes.
void quietLibraryLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

StereoPcm renderSequence(const Score& score, const Sequence& sequence, const std::string& soundFont,
                         double tailSeconds) {
    quietLibraryLog();
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSongRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.polyphony", 512);
    fluid_settings_setint(settings.get(), "synth.midi-channels", 16);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    // Only the presets the song uses are read from the (large) font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    // The settings above must be in place by now, as the synth reads them at creation. Declared
    // after settings, it is destroyed first, which the library requires.
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) throw ScoreError("cannot start the synthesiser");
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED) throw ScoreError(fmt::format("cannot load sound font {}", soundFont));

    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, score.reverb.room);
    fluid_synth_set_reverb_group_damp(synth.get(), -1, score.reverb.damp);
    // The library's width scale runs to 100, so 0.5 in the score becomes 50.
    fluid_synth_set_reverb_group_width(synth.get(), -1, score.reverb.width * 100.0);
    fluid_synth_set_reverb_group_level(synth.get(), -1, score.reverb.level);

    for (std::size_t i = 0; i < score.tracks.size(); ++i) {
        const Track& t = score.tracks[i];
        // A track's index is its channel, and note events use the same index, so the 16 channels
        // set above limit the number of tracks.
        const int ch = static_cast<int>(i);
        fluid_synth_set_channel_type(synth.get(), ch,
                                     t.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        // If the font lacks the wanted preset, a melodic track retries its program in bank 0 and a
        // drum track takes bank 128, program 0. Bank 8, program 4 thus falls back to bank 0,
        // program 4.
        if (fluid_synth_program_select(synth.get(), ch, font, t.bank, t.program) != FLUID_OK &&
            fluid_synth_program_select(synth.get(), ch, font, t.drums ? 128 : 0,
                                       t.drums ? 0 : t.program) != FLUID_OK)
            throw ScoreError(fmt::format("{}:{}: the sound font has no sound for track '{}'",
                                         score.file, t.line, t.name));
        fluid_synth_cc(synth.get(), ch, 7, t.volume);
        fluid_synth_cc(synth.get(), ch, 10, t.pan);
        fluid_synth_cc(synth.get(), ch, 91, t.reverb);
        fluid_synth_cc(synth.get(), ch, 93, t.chorus);
    }

    // Note events, with a little velocity life that is the same on every build.
    std::mt19937 random(score.seed);
    std::vector<SynthEvent> events;
    events.reserve(sequence.notes.size() * 2);
    int id = 0;
    for (const NoteEvent& n : sequence.notes) {
        int velocity = n.velocity;
        // Adds -4 to +4, so 90 becomes 86 to 94. Accented notes draw no number, which means that
        // changing one accent shifts the variation of the notes after it.
        if (!n.accent) velocity += static_cast<int>(random() % 9) - 4;
        // MIDI treats a press with velocity 0 as a release, hence the minimum of 1.
        velocity = std::clamp(velocity, 1, 127);
        const auto on = static_cast<std::int64_t>(std::llround(n.startMs * kSongRate / 1000.0));
        // At least one frame long: with equal frames the release would sort first and be ignored,
        // and the note would then not be ended by its own event.
        const auto off = std::max(on + 1, static_cast<std::int64_t>(std::llround(
                                              (n.startMs + n.soundingMs) * kSongRate / 1000.0)));
        events.push_back({on, true, n.track, n.pitch, velocity, id});
        events.push_back({off, false, n.track, n.pitch, 0, id});
        ++id;
    }
    std::stable_sort(events.begin(), events.end(), [](const SynthEvent& a, const SynthEvent& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        return !a.on && b.on;  // releases first, so a repeated key starts clean
    });

    const auto total =
        static_cast<std::int64_t>(std::ceil((sequence.endMs / 1000.0 + tailSeconds) * kSongRate));
    StereoPcm pcm;
    pcm.samples.resize(static_cast<std::size_t>(total) * 2);
    std::vector<float> left(4096), right(4096);
    // The note that currently owns each channel and key: a release of an
    // earlier note on that key must not cut a later one.
    std::vector<int> owner(16 * 128, -1);
    std::int64_t done = 0;
    std::size_t next = 0;
    while (done < total) {
        while (next < events.size() && events[next].frame <= done) {
            const SynthEvent& e = events[next++];
            int& slot = owner[static_cast<std::size_t>(e.channel * 128 + e.key)];
            if (e.on) {
                // With a note from frame 0 to 1000 and another on the same key from 800, the
                // second press ends the first note and takes the slot; the release at 1000 finds a
                // different id and does nothing.
                if (slot >= 0) fluid_synth_noteoff(synth.get(), e.channel, e.key);
                fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
                slot = e.id;
            } else if (slot == e.id) {
                fluid_synth_noteoff(synth.get(), e.channel, e.key);
                slot = -1;
            }
        }
        std::int64_t until = total;
        if (next < events.size()) until = std::min(until, events[next].frame);
        // No block passes the next event: with nothing due until frame 10000, blocks of 4096, 4096
        // and 1808 frames follow from 0.
        const int n = static_cast<int>(std::min<std::int64_t>(until - done, 4096));
        if (n <= 0) continue;
        fluid_synth_write_float(synth.get(), n, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < n; ++i) {
            pcm.samples[static_cast<std::size_t>((done + i) * 2)] =
                left[static_cast<std::size_t>(i)];
            pcm.samples[static_cast<std::size_t>((done + i) * 2 + 1)] =
                right[static_cast<std::size_t>(i)];
        }
        done += n;
    }
    // Values may go past 1.0 here; they are floats and are not clamped.
    for (float& s : pcm.samples) s = static_cast<float>(s * score.gain);
    return pcm;
}

}  // namespace qv::score
