/*
 * Mixes decoded and streamed clips into a stereo float block, split between a frame side that
 * keeps Slots and an audio side that keeps Voices. play, stop, seek and the setters queue numbered
 * Commands; render takes the queue, applies it to the Voices, mixes the active ones and publishes
 * their state through a SeqLock. status reads that back to tell where a voice is heard, and
 * collect frees a slot once its voice is published as Finished. A slot's clip, stream and tap must
 * live until then, because the audio side holds plain pointers to them.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/stream_worker.h"
#include "platform/base/log.h"

namespace qv {
namespace {

// Positions are 32.32 fixed point in frames: exact steps, cheap indexing.
constexpr double kFixedOne = 4294967296.0;
constexpr int kFixedBits = 32;
constexpr std::uint64_t kFracMask = 0xffffffffull;
constexpr float kFracScale = 1.0f / 4294967296.0f;

// Gain changes, stops and pauses ramp over this many frames (about 5 ms at
// 48 kHz) instead of jumping, which would click.
constexpr int kRampFrames = 256;

// Below the knee the master passes unchanged; above it the level bends
// smoothly towards full scale and never passes it.
constexpr float kLimiterKnee = 0.9f;

// How long a simulated block waits for the decoding worker before it gives
// up and plays silence (a worker that cannot keep up is a bug, not a state).
constexpr auto kStreamWaitLimit = std::chrono::seconds(5);

// A level of 1.0 gives 0.9 + 0.1 * tanh(1), about 0.976, and infinity gives about 1.0. NaN fails
// the knee comparison too and so reaches the isnan test, which turns it into silence.
float softLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    if (std::isnan(a)) return 0.0f;
    const float room = 1.0f - kLimiterKnee;
    return std::copysign(kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room), x);
}

// Negative input becomes 0. Whole frames sit in the upper 32 bits, so frames must stay below 2^32;
// 1.5 gives 0x180000000.
std::uint64_t toFixed(double frames) {
    return static_cast<std::uint64_t>(std::max(0.0, frames) * kFixedOne);
}

// A voice goes from Scheduled to Playing or Paused at its start frame, moves between those two,
// and ends in Finished, after which its slot can be reused. None marks a voice that has had no
// Play yet.
enum class State : std::uint8_t { None, Scheduled, Playing, Paused, Finished };

// Accumulates `count` interpolated frames of an interleaved source into
// stereo `out`. `at(i)` gives the frame index i's samples. The gain moves by
// `dg` every frame.
template <int Channels, class FrameAt>
inline void mixSpan(FrameAt at, std::uint64_t& pos, std::uint64_t step, float* out, int count,
                    float& g, float dg) {
    // Reads frame index + 1 even when the fraction is 0, so callers must end a span before the
    // partner frame runs out. pos and g are left at the values for the next frame, so spans join
    // without a gap.
    for (int k = 0; k < count; ++k) {
        const std::int64_t index = static_cast<std::int64_t>(pos >> kFixedBits);
        const float f = static_cast<float>(pos & kFracMask) * kFracScale;
        const float* a = at(index);
        const float* b = at(index + 1);
        if constexpr (Channels == 1) {
            const float s = (a[0] + (b[0] - a[0]) * f) * g;
            out[0] += s;
            out[1] += s;
        } else {
            out[0] += (a[0] + (b[0] - a[0]) * f) * g;
            out[1] += (a[1] + (b[1] - a[1]) * f) * g;
        }
        out += 2;
        g += dg;
        pos += step;
    }
}

// Output frames until `pos` reaches `limit` (both fixed point), at most `most`.
int framesBefore(std::uint64_t pos, std::uint64_t limit, std::uint64_t step, int most) {
    if (pos >= limit) return 0;
    if (step == 0) return most;
    // Rounds up: from 0 to a limit of 3.0 with step 2.0 it gives 2 frames, at 0 and 2, and the
    // next position, 4, is past the limit.
    const std::uint64_t n = (limit - pos + step - 1) / step;
    return static_cast<int>(std::min<std::uint64_t>(n, static_cast<std::uint64_t>(most)));
}

const float kSilence[2] = {0.0f, 0.0f};

}  // namespace

// Copied by value through the queue. The pointers are borrowed from the Slot, which keeps their
// targets alive until the voice is published as Finished, so the audio side has nothing to free.
struct Mixer::Command {
    enum class Kind : std::uint8_t {
        Play,
        Stop,
        StopAll,
        Gain,
        Pitch,
        Loop,
        Pause,
        Seek,
        Tap,
        Master
    };
    Kind kind = Kind::Stop;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::uint64_t sequence = 0;
    const AudioClip* clip = nullptr;
    StreamBuffer* stream = nullptr;
    RecentOutput* tap = nullptr;
    double value = 0.0;  // start frame, seek frame
    float gain = 1.0f;   // voice or master gain
    float pitch = 1.0f;
    std::int64_t startAt = -1;
    bool flag = false;  // loop, paused
    bool paused = false;
};

namespace {

Mixer::Command commandOf(Mixer::Command::Kind kind) {
    Mixer::Command c;
    c.kind = kind;
    return c;
}

}  // namespace

// A position that holds from a mixer frame on, moving at a steady rate.
struct Anchor {
    std::int64_t frame = 0;
    double position = 0.0;
    double rate = 0.0;  // clip frames per mixer frame
};

// A plain copy of what status and collect need, so they do not touch a Voice. Generation 0 matches
// no live slot, since slots count from 1 or higher.
struct Mixer::Published {
    std::uint32_t generation = 0;
    State state = State::None;
    std::uint64_t sequence = 0;  // the newest command applied
    Anchor current;
    Anchor previous;
};

struct Mixer::Voice {
    std::uint32_t generation = 0;
    State state = State::None;
    std::uint64_t sequence = 0;
    const AudioClip* clip = nullptr;
    const float* pcm = nullptr;
    StreamBuffer* stream = nullptr;
    RecentOutput* tap = nullptr;
    std::int64_t frames = 0;
    int channels = 1;
    double baseStep = 1.0;  // clip rate / output rate
    float pitch = 1.0f;
    // Clip frames per output frame in fixed point: a 44100 Hz clip on a 48000 Hz output at pitch 1
    // advances 0.91875.
    std::uint64_t step = 0;
    std::uint64_t pos = 0;      // clip frame (decoded) or path frame (streamed), fixed point
    // A 1000-frame clip in its third round has loopBase 2000, so pos 2250 is clip frame 250.
    std::int64_t loopBase = 0;  // streamed: path frame of clip frame 0 this time round
    bool loop = false;
    bool pausedWanted = false;
    std::int64_t startAt = 0;
    float gain = 1.0f;         // target
    float currentGain = 1.0f;  // where the ramp stands
    bool stopping = false;     // ends once the ramp reaches silence
    Anchor current;
    Anchor previous;
    bool dirty = true;  // publish after this block

    double clipPosition() const {
        const double p = static_cast<double>(pos) / kFixedOne;
        return stream ? p - static_cast<double>(loopBase) : p;
    }
    double rate() const {
        return state == State::Playing ? static_cast<double>(step) / kFixedOne : 0.0;
    }
    // What is heard lags behind the mixer, so the anchor before the change is kept: status uses it
    // for frames heard before mixerFrame. Call this after state, step and pos have changed, as it
    // records the new rate and position.
    void anchor(std::int64_t mixerFrame) {
        previous = current;
        current = Anchor{mixerFrame, clipPosition(), rate()};
        dirty = true;
    }
    void setStep() { step = toFixed(baseStep * std::max(0.0f, pitch)); }
};

// Frame-side record of a voice, which keeps its clip, stream and tap alive. The flags hold what
// was asked for, so status can answer before the audio thread has applied it.
struct Mixer::Slot {
    std::uint32_t generation = 1;
    bool live = false;
    ClipPtr clip;
    std::shared_ptr<StreamBuffer> stream;
    std::unique_ptr<RecentOutput> tap;
    std::uint64_t sequence = 0;          // the newest command sent
    std::uint64_t positionSequence = 0;  // the newest command that moved the position
    double requestedPosition = 0.0;
    bool stopped = false;
    bool paused = false;
    bool scheduled = false;
    bool loop = false;
};

Mixer::Mixer(int outputRate, StreamWorker* streams, int maxVoices)
    : outputRate_(outputRate > 0 ? outputRate : 48000),
      streams_(streams),
      maxVoices_(std::max(1, maxVoices)),
      slots_(static_cast<std::size_t>(maxVoices_)),
      voices_(static_cast<std::size_t>(maxVoices_)),
      published_(new SeqLock<Published>[static_cast<std::size_t>(maxVoices_)]) {
    // Each mixer numbers its voices from its own range, so a voice id kept
    // from a mixer that is gone never names a voice of its successor.
    static std::atomic<std::uint32_t> nextBase{1};
    std::uint32_t base = nextBase.fetch_add(1u << 16);
    if (base == 0) base = 1;
    for (Slot& slot : slots_) slot.generation = base;
    freeSlots_.reserve(slots_.size());
    for (int i = maxVoices_ - 1; i >= 0; --i) freeSlots_.push_back(static_cast<std::uint32_t>(i));
    liveSlots_.reserve(slots_.size());
    // Room for every slot up front, so that push_back in apply does not allocate on the audio
    // thread.
    active_.reserve(slots_.size());
    queue_.reserve(256);
    taken_.reserve(256);
}

Mixer::~Mixer() {
    if (streams_)
        for (auto& slot : slots_)
            if (slot.stream) streams_->remove(slot.stream.get());
}

// --- Frame side ---

void Mixer::send(Command command) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(command);
}

Mixer::Slot* Mixer::live(VoiceId id) {
    if (!id || id.slot >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.slot];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

const Mixer::Slot* Mixer::live(VoiceId id) const {
    return const_cast<Mixer*>(this)->live(id);
}

Mixer::Slot* Mixer::sendTo(VoiceId id, Command command) {
    Slot* slot = live(id);
    if (!slot) return nullptr;
    command.slot = id.slot;
    command.generation = id.generation;
    // Slot and command get the same number before the send, so status can compare it with the
    // sequence the audio thread publishes.
    command.sequence = slot->sequence = ++sequence_;
    send(command);
    return slot;
}

VoiceId Mixer::play(const VoiceParams& params) {
    if (!params.clip || params.clip->frames() <= 0) return {};
    if (params.clip->streamed() && !streams_) {
        log::warn("audio '{}': streamed clip but no decoding worker", params.clip->name());
        return {};
    }
    if (freeSlots_.empty()) collect();
    if (freeSlots_.empty()) {
        log::warn("audio: all {} voices busy, '{}' not played", maxVoices_, params.clip->name());
        return {};
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    liveSlots_.push_back(index);
    ++liveCount_;
    Slot& slot = slots_[index];
    slot.live = true;
    slot.clip = params.clip;
    slot.stopped = false;
    slot.paused = params.paused;
    slot.scheduled = params.startAt >= 0;
    slot.loop = params.loop;
    slot.requestedPosition = std::clamp(params.startFrame, 0.0, double(params.clip->frames()));
    if (params.keepOutput) slot.tap = std::make_unique<RecentOutput>();
    if (params.clip->streamed()) {
        // The stream begins at the whole frame while the voice keeps the fraction: a start at 10.5
        // decodes from frame 10 and mixes from 10.5.
        slot.stream = std::make_shared<StreamBuffer>(
            params.clip, params.loop, static_cast<std::int64_t>(slot.requestedPosition));
        streams_->add(slot.stream);
    }

    Command c;
    c.kind = Command::Kind::Play;
    c.slot = index;
    c.generation = slot.generation;
    c.sequence = slot.sequence = slot.positionSequence = ++sequence_;
    c.clip = slot.clip.get();
    c.stream = slot.stream.get();
    c.tap = slot.tap.get();
    c.value = slot.requestedPosition;
    c.gain = params.gain;
    c.pitch = params.pitch;
    c.startAt = params.startAt;
    c.flag = params.loop;
    c.paused = params.paused;
    send(c);
    return VoiceId{index, slot.generation};
}

void Mixer::stop(VoiceId id) {
    Slot* slot = live(id);
    // A repeated stop sends nothing. The stopped flag makes status report the voice inactive at
    // once, while the audio side still ramps it down.
    if (!slot || slot->stopped) return;
    slot->stopped = true;
    sendTo(id, commandOf(Command::Kind::Stop));
}

void Mixer::stopAll() {
    // One command covers the voices that are active when it is applied; a play sent later is
    // behind it in the queue and is not stopped.
    for (std::uint32_t index : liveSlots_) slots_[index].stopped = true;
    Command c = commandOf(Command::Kind::StopAll);
    c.sequence = ++sequence_;
    send(c);
}

void Mixer::setGain(VoiceId id, float gain) {
    Command c = commandOf(Command::Kind::Gain);
    c.gain = std::max(0.0f, gain);
    sendTo(id, c);
}

void Mixer::setPitch(VoiceId id, float pitch) {
    Command c = commandOf(Command::Kind::Pitch);
    c.pitch = std::max(0.0f, pitch);
    sendTo(id, c);
}

void Mixer::setLoop(VoiceId id, bool loop) {
    Command c = commandOf(Command::Kind::Loop);
    c.flag = loop;
    if (Slot* slot = sendTo(id, c)) slot->loop = loop;
}

void Mixer::setPaused(VoiceId id, bool paused) {
    Slot* slot = live(id);
    if (!slot || slot->paused == paused) return;
    slot->paused = paused;
    Command c = commandOf(Command::Kind::Pause);
    c.flag = paused;
    sendTo(id, c);
}

void Mixer::seek(VoiceId id, double clipFrame) {
    Slot* slot = live(id);
    if (!slot) return;
    slot->requestedPosition = std::clamp(clipFrame, 0.0, double(slot->clip->frames()));
    Command c = commandOf(Command::Kind::Seek);
    c.value = slot->requestedPosition;
    sendTo(id, c);
    // sendTo has just numbered the command, so this must follow it; taken earlier, it would name
    // an older command and status could show the position from before the seek.
    slot->positionSequence = slot->sequence;
}

void Mixer::keepOutput(VoiceId id) {
    Slot* slot = live(id);
    if (!slot || slot->tap) return;
    slot->tap = std::make_unique<RecentOutput>();
    Command c = commandOf(Command::Kind::Tap);
    c.tap = slot->tap.get();
    sendTo(id, c);
}

void Mixer::setMasterGain(float gain) {
    masterGain_ = std::max(0.0f, gain);
    Command c = commandOf(Command::Kind::Master);
    c.sequence = ++sequence_;
    c.gain = masterGain_;
    send(c);
}

VoiceStatus Mixer::status(VoiceId id, double heardFrame) const {
    const Slot* slot = live(id);
    if (!slot) return {};
    const Published p = published_[id.slot].load();
    const bool current = p.generation == id.generation;
    if (current && p.state == State::Finished) return {};
    VoiceStatus s;
    s.active = !slot->stopped;
    s.paused = slot->paused;
    if (!current || p.sequence < slot->positionSequence) {
        // The audio thread has not seen the newest play or seek yet.
        s.started = !slot->scheduled;
        s.position = slot->requestedPosition;
        return s;
    }
    s.started = p.state != State::Scheduled;
    // With current at mixer frame 48000, position 1000 and rate 0.5, a heardFrame of 48100 gives
    // 1050. A heardFrame before 48000 falls back on the previous anchor, and one before that
    // anchor too holds at its position.
    const Anchor& a = heardFrame >= double(p.current.frame) ? p.current : p.previous;
    if (p.state == State::Scheduled || heardFrame < double(a.frame)) {
        s.position = a.position;
    } else {
        s.position = a.position + (heardFrame - double(a.frame)) * a.rate;
    }
    // Heard a little behind the mixer, a loop may have come round since.
    const double frames = double(slot->clip->frames());
    s.position = slot->loop && s.position >= frames ? std::fmod(s.position, frames)
                                                    : std::clamp(s.position, 0.0, frames);
    return s;
}

bool Mixer::recentOutput(VoiceId id, float* out, int frames, int channel) const {
    const Slot* slot = live(id);
    if (!slot || !slot->tap) return false;
    slot->tap->read(out, frames, channel);
    return true;
}

void Mixer::collect() {
    for (std::size_t i = 0; i < liveSlots_.size();) {
        const std::uint32_t index = liveSlots_[i];
        Slot& slot = slots_[index];
        const Published p = published_[index].load();
        // Finished is published after the audio side's last use of the voice's pointers, so they
        // can be released from here on. A generation mismatch means the Play has not been applied
        // and the published state belongs to the slot's last voice.
        if (p.generation == slot.generation && p.state == State::Finished) {
            if (slot.stream && streams_) streams_->remove(slot.stream.get());
            slot.stream.reset();
            slot.clip.reset();
            slot.tap.reset();
            slot.live = false;
            // Makes ids of the ended voice fail in live. 0 is skipped because it is the generation
            // of a Voice or Published that was never filled.
            if (++slot.generation == 0) slot.generation = 1;
            freeSlots_.push_back(index);
            liveSlots_[i] = liveSlots_.back();
            liveSlots_.pop_back();
            --liveCount_;
        } else {
            ++i;
        }
    }
}

// --- Audio side ---

void Mixer::apply(const Command& c, std::int64_t blockStart) {
    using Kind = Command::Kind;
    if (c.kind == Kind::Master) {
        masterTarget_ = c.gain;
        return;
    }
    if (c.kind == Kind::StopAll) {
        for (std::uint32_t index : active_) {
            Voice& v = voices_[index];
            if (v.state == State::Playing)
                v.stopping = true;
            else
                v.state = State::Finished;
            v.sequence = c.sequence;
            v.dirty = true;
        }
        return;
    }
    Voice& v = voices_[c.slot];
    if (c.kind == Kind::Play) {
        v = Voice{};
        v.generation = c.generation;
        v.clip = c.clip;
        v.stream = c.stream;
        v.tap = c.tap;
        v.frames = c.clip->frames();
        v.channels = c.clip->channels();
        v.pcm = c.stream ? nullptr : c.clip->samples().data();
        v.baseStep = double(c.clip->rate()) / double(outputRate_);
        v.pitch = c.pitch;
        v.setStep();
        v.pos = toFixed(c.value);
        v.loop = c.flag;
        v.pausedWanted = c.paused;
        v.startAt = c.startAt >= 0 ? c.startAt : blockStart;
        v.gain = v.currentGain = std::max(0.0f, c.gain);
        v.state = State::Scheduled;
        v.current = v.previous = Anchor{v.startAt, c.value, 0.0};
        active_.push_back(c.slot);
    }
    // Drops commands whose voice ended or whose slot was reused before they arrived. A Play has
    // just set these fields itself and passes.
    if (v.generation != c.generation || v.state == State::None || v.state == State::Finished)
        return;
    v.sequence = c.sequence;
    v.dirty = true;
    switch (c.kind) {
        case Kind::Play:
            break;
        case Kind::Stop:
            if (v.state == State::Playing)
                v.stopping = true;
            else
                v.state = State::Finished;
            break;
        case Kind::Gain:
            v.gain = c.gain;
            break;
        case Kind::Pitch:
            v.pitch = c.pitch;
            v.setStep();
            // Anchored after setStep, so the position up to blockStart follows the old rate and
            // from there the new one.
            if (v.state == State::Playing) v.anchor(blockStart);
            break;
        case Kind::Loop:
            v.loop = c.flag;
            if (v.stream) v.stream->setLoop(c.flag);
            break;
        case Kind::Pause:
            v.pausedWanted = c.flag;
            if (!c.flag && v.state == State::Paused) {
                // Resume from silence so the restart does not click.
                v.state = State::Playing;
                v.currentGain = 0.0f;
                v.anchor(blockStart);
            }
            break;
        case Kind::Tap:
            v.tap = c.tap;
            break;
        case Kind::Seek: {
            const double target = std::clamp(c.value, 0.0, double(v.frames));
            if (v.stream) {
                // The path starts over at the target, so path frame and clip frame agree again and
                // loopBase goes back to 0.
                v.loopBase = 0;
                v.stream->restart(static_cast<std::int64_t>(target));
            }
            v.pos = toFixed(target);
            if (v.state != State::Scheduled)
                v.anchor(blockStart);
            else
                v.current = v.previous = Anchor{v.startAt, target, 0.0};
            break;
        }
        default:
            break;
    }
}

// Blocks the mixing thread until the window covers first to last, decoding fails or the limit runs
// out; render calls it when waitForStreams_ is set. On giving up it returns normally, and
// mixStreamed reports the missing frames, which become silence.
void Mixer::waitForStream(const Voice& v, int frames) {
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t first = static_cast<std::int64_t>(v.pos >> kFixedBits);
    std::int64_t last = static_cast<std::int64_t>(
                            (v.pos + v.step * static_cast<std::uint64_t>(frames)) >> kFixedBits) +
                        1;
    // Nothing follows the last frame without a loop: for a 1000-frame clip at loopBase 0 the wait
    // asks for no frame past 999, as end 1000 is exclusive.
    if (!v.loop) last = std::min(last, v.loopBase + v.frames);
    for (;;) {
        const StreamBuffer::Window w = v.stream->window();
        if (v.stream->failed() || (w.begin <= first && w.end >= last)) return;
        v.stream->release(first);
        if (streams_) streams_->wake();
        if (std::chrono::steady_clock::now() - start > kStreamWaitLimit) {
            log::warn("audio '{}': decoding fell behind", v.clip->name());
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

namespace {

// One span of a decoded clip from `pos`, at most `count` frames; returns how
// many it mixed. A span never crosses the clip's last frame, whose
// interpolation partner is the first frame again when looping.
template <int C>
int mixDecoded(const float* pcm, std::int64_t frames, bool loop, std::uint64_t& pos,
               std::uint64_t step, float* out, int count, float& g, float dg) {
    // pos must lie inside the clip, which mixVoice ensures before the call. The first case stops
    // before the last frame, so index + 1 is a real sample.
    const auto index = static_cast<std::int64_t>(pos >> kFixedBits);
    if (index + 1 < frames) {
        const int n = framesBefore(pos, std::uint64_t(frames - 1) << kFixedBits, step, count);
        mixSpan<C>([pcm](std::int64_t f) { return pcm + f * C; }, pos, step, out, n, g, dg);
        return n;
    }
    const float* after = loop ? pcm : kSilence;
    // With 100 frames, pos 99.25 and step 0.5 this mixes 2 frames, at 99.25 and 99.75, and leaves
    // pos at 100.25 for mixVoice to wrap or end.
    const int n = std::max(1, framesBefore(pos, std::uint64_t(frames) << kFixedBits, step, count));
    mixSpan<C>([pcm, frames, after](std::int64_t f) { return f >= frames ? after : pcm + f * C; },
               pos, step, out, n, g, dg);
    return n;
}

// One span of a streamed clip along its play path; 0 when the worker has not
// decoded the frames yet. pathEnd is the path frame where this time round
// the clip ends.
template <int C>
int mixStreamed(const StreamBuffer& stream, const StreamBuffer::Window& window,
                std::int64_t pathEnd, bool loop, std::uint64_t& pos, std::uint64_t step, float* out,
                int count, float& g, float dg) {
    const auto index = static_cast<std::int64_t>(pos >> kFixedBits);
    const float* slots = stream.slots();
    const std::int64_t mask = stream.mask();
    // When looping, the partner of the clip's last frame is the next path frame, so the ordinary
    // span serves. Without a loop nothing follows it, and silence takes its place.
    const bool last = !loop && index + 1 >= pathEnd;
    if (index < window.begin || index >= window.end || (!last && index + 1 >= window.end)) return 0;
    if (!last) {
        // The window's last frame waits for its partner: with a window of 0 to 500, exclusive, a
        // span ends before frame 499.
        const std::int64_t limit = std::min(window.end - 1, loop ? pathEnd : pathEnd - 1);
        const int n = framesBefore(pos, std::uint64_t(limit) << kFixedBits, step, count);
        mixSpan<C>([slots, mask](std::int64_t f) { return slots + (f & mask) * C; }, pos, step, out,
                   n, g, dg);
        return n;
    }
    const int n = std::max(1, framesBefore(pos, std::uint64_t(pathEnd) << kFixedBits, step, count));
    mixSpan<C>([slots, mask, pathEnd](
                   std::int64_t f) { return f >= pathEnd ? kSilence : slots + (f & mask) * C; },
               pos, step, out, n, g, dg);
    return n;
}

}  // namespace

void Mixer::mixVoice(Voice& v, float* out, int frames, std::int64_t blockStart) {
    int i = 0;
    if (v.state == State::Scheduled) {
        const std::int64_t offset = v.startAt - blockStart;
        if (offset >= frames) return;
        // With startAt 1000 and a block at 1480 the position skips 480 steps, so the voice sounds
        // as if it had begun on time.
        if (offset < 0)
            v.pos += v.step * static_cast<std::uint64_t>(-offset);  // late: keep in step
        i = static_cast<int>(std::max<std::int64_t>(0, offset));
        v.state = v.pausedWanted ? State::Paused : State::Playing;
        v.anchor(blockStart + i);
    }
    if (v.state != State::Playing) return;

    // A stop or pause first ramps down to silence, then takes effect.
    const bool endsAfterRamp = v.stopping || v.pausedWanted;
    const float target = endsAfterRamp ? 0.0f : v.gain;
    float g = v.currentGain;
    // The ramp ends inside this block: a shorter block gets a steeper ramp, and a voice that
    // starts 100 frames before the end gets 100 frames. So no ramp is carried over to the next
    // block.
    const int rampEnd = g != target ? std::min(frames, i + kRampFrames) : i;
    const float rampStep = rampEnd > i ? (target - g) / static_cast<float>(rampEnd - i) : 0.0f;
    StreamBuffer::Window window{};
    if (v.stream) window = v.stream->window();
    const std::uint64_t fixedFrames = std::uint64_t(v.frames) << kFixedBits;

    while (i < frames) {
        if (i >= rampEnd) {
            // Assigned, not accumulated, so that rounding in the steps does not leave the gain
            // slightly off.
            g = target;
            if (endsAfterRamp) break;
        }
        const int spanEnd = i < rampEnd ? rampEnd : frames;
        const float dg = i < rampEnd ? rampStep : 0.0f;
        const int count = spanEnd - i;
        float* dst = out + 2 * i;
        int n = 0;
        if (!v.stream) {
            if ((v.pos >> kFixedBits) >= std::uint64_t(v.frames)) {
                if (!v.loop) {
                    v.state = State::Finished;
                    break;
                }
                // Subtracting a whole length keeps the fraction, so looping adds no drift. The
                // continue tests again, since a large step or a late start may be several lengths
                // past the end.
                v.pos -= fixedFrames;
                v.anchor(blockStart + i);
                continue;
            }
            n = v.channels == 1
                    ? mixDecoded<1>(v.pcm, v.frames, v.loop, v.pos, v.step, dst, count, g, dg)
                    : mixDecoded<2>(v.pcm, v.frames, v.loop, v.pos, v.step, dst, count, g, dg);
        } else {
            const auto index = static_cast<std::int64_t>(v.pos >> kFixedBits);
            if (index - v.loopBase >= v.frames) {
                if (!v.loop) {
                    v.state = State::Finished;
                    break;
                }
                v.loopBase += v.frames;
                v.anchor(blockStart + i);
                continue;
            }
            const std::int64_t pathEnd = v.loopBase + v.frames;
            n = v.channels == 1 ? mixStreamed<1>(*v.stream, window, pathEnd, v.loop, v.pos, v.step,
                                                 dst, count, g, dg)
                                : mixStreamed<2>(*v.stream, window, pathEnd, v.loop, v.pos, v.step,
                                                 dst, count, g, dg);
            if (n == 0) {
                // Starved: silence, but time goes on so the song stays in step.
                n = count;
                v.pos += v.step * static_cast<std::uint64_t>(n);
                g += dg * static_cast<float>(n);
            }
        }
        i += n;
    }
    if (i >= rampEnd) g = target;
    v.currentGain = g;
    // Checked after the loop because a ramp that finishes on the block's last frame ends the loop
    // without reaching the break above.
    if (v.state == State::Playing && endsAfterRamp && i >= rampEnd) {
        v.state = v.stopping ? State::Finished : State::Paused;
        // Anchored after the state change so that the rate is 0 and the reported position stands
        // still.
        if (v.state == State::Paused) v.anchor(blockStart + i);
    }
    if (v.stream) {
        // Frames before pos are no longer needed; the one at pos is, because the next block
        // interpolates from it. The worker is woken once less than half the capacity is buffered.
        v.stream->release(static_cast<std::int64_t>(v.pos >> kFixedBits));
        if (streams_ && v.stream->buffered() < v.stream->capacity() / 2) streams_->wake();
    }
}

void Mixer::publish(Voice& v) {
    Published p;
    p.generation = v.generation;
    p.state = v.state;
    p.sequence = v.sequence;
    p.current = v.current;
    p.previous = v.previous;
    published_[&v - voices_.data()].store(p);
    v.dirty = false;
}

void Mixer::render(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    const std::int64_t blockStart = mixed_.load(std::memory_order_relaxed);

    // The audio thread does not wait for the frame side: if the lock is taken, the commands stay
    // queued until the next block. The swap hands back the emptied vector, so both keep their
    // capacity.
    if (queueMutex_.try_lock()) {
        taken_.swap(queue_);
        queueMutex_.unlock();
    }
    for (const Command& c : taken_) apply(c, blockStart);
    taken_.clear();

    const bool wait = waitForStreams_;
    if (static_cast<int>(scratch_.size()) < 2 * frames) scratch_.resize(2 * frames);
    for (std::size_t k = 0; k < active_.size();) {
        Voice& v = voices_[active_[k]];
        if (v.state == State::Scheduled || v.state == State::Playing) {
            const bool startsNow = v.state == State::Playing || v.startAt < blockStart + frames;
            if (v.stream && wait && startsNow && !v.pausedWanted) waitForStream(v, frames);
            // A tapped voice is mixed alone first, so the tap records it without the other voices,
            // the master gain or the limiter.
            if (v.tap) {
                std::fill(scratch_.begin(), scratch_.begin() + 2 * frames, 0.0f);
                mixVoice(v, scratch_.data(), frames, blockStart);
                for (int s = 0; s < 2 * frames; ++s) out[s] += scratch_[s];
                v.tap->write(scratch_.data(), frames);
            } else {
                mixVoice(v, out, frames, blockStart);
            }
        }
        // Moving voices publish every block, so their time stays fresh.
        if (v.dirty || v.state == State::Playing || v.state == State::Finished) publish(v);
        // Published just before it leaves active_, so collect can recycle the slot. The last entry
        // takes its place, and k stays put to visit it.
        if (v.state == State::Finished) {
            active_[k] = active_.back();
            active_.pop_back();
        } else {
            ++k;
        }
    }

    // Master gain (ramped) and the limiter.
    float m = master_;
    // Going from 0 to 1 in a block of 480 frames adds 1/256 on each of the first 256, then holds
    // the target; a block under 256 frames ramps over its whole length.
    const int ramp = m != masterTarget_ ? std::min(frames, kRampFrames) : 0;
    const float dm = ramp > 0 ? (masterTarget_ - m) / static_cast<float>(ramp) : 0.0f;
    for (int f = 0; f < frames; ++f) {
        if (f < ramp)
            m += dm;
        else
            m = masterTarget_;
        out[2 * f] = softLimit(out[2 * f] * m);
        out[2 * f + 1] = softLimit(out[2 * f + 1] * m);
    }
    master_ = masterTarget_;
    // Advanced last, with release order, so a thread that reads it with acquire order also sees
    // what this block published.
    mixed_.store(blockStart + frames, std::memory_order_release);
}

}  // namespace qv
