/*
 * Plays effects through one source beside the active audio listener, and music through two
 * channels that can fade into each other. A sound name is first turned into an index, then the
 * index into a clip; names outside SoundList are loaded on demand and numbered from RUNTIME_BASE.
 * For music, playMusicWorker chooses between restarting, starting, replacing a song that is still
 * fading in, and cross-fading. The current channel is the one with the newest song, and two fade
 * handles record which channel is being faded and to what volume. onCreate makes the channels, so
 * it has to run before any music call.
 */
#include "ui/sound_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/missing_lookup.h"
#include "platform/anim/tweens.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"

namespace qv::game {
namespace {

// Gives an empty name for a missing source or clip, so log lines can be built without checks.
std::string clipName(const AudioSource* source) {
    return source && source->clip() ? source->clip()->name() : std::string();
}

// Depth first over the active objects: the first one carrying T.
template <class T>
Object* findActiveWith(Object& object) {
    // An inactive or destroyed object rules out everything below it as well.
    if (object.destroyed() || !object.activeInHierarchy()) return nullptr;
    if (T* found = object.getComponent<T>(); found && found->isActiveAndEnabled()) return &object;
    for (Object* child : object.children())
        if (Object* hit = findActiveWith<T>(*child)) return hit;
    return nullptr;
}

// Unlike the search above, this one also looks at inactive objects. An object with the right name
// but no AudioSource does not end the search; its children are tried next.
AudioSource* findSourceOnObjectNamed(Object& object, std::string_view name) {
    if (object.destroyed()) return nullptr;
    if (object.name() == name)
        if (auto* source = object.getComponent<AudioSource>()) return source;
    for (Object* child : object.children())
        if (auto* source = findSourceOnObjectNamed(*child, name)) return source;
    return nullptr;
}

}  // namespace

// Loads on first use and again after UnloadRuntimeClips has dropped the clip. A failed load is not
// remembered, so the next call tries again.
ClipPtr SoundManager::AudioClipInfo::Clip() {
    if (!mClip) mClip = SoundAssetManager::Instance().Load(Name);
    return mClip;
}

// The manager's own creation step: it registers nothing and becomes the
// instance when Instance() first finds it.
void SoundManager::onCreate() {
    mMusicAudioSourceA = &object().addComponent<AudioSource>();
    mMusicAudioSourceB = &object().addComponent<AudioSource>();
    for (AudioSource* channel : {mMusicAudioSourceA.get(), mMusicAudioSourceB.get()}) {
        channel->setVolume(musicVolume);
        channel->setLoop(true);
    }
    // Channel A is the first current one; each cross-fade swaps the roles of A and B.
    mCurrentMusicAudioSource = mMusicAudioSourceA;
    // Both channels are silent from the first tween step on, and both fade
    // handles always name a tween.
    mMusicFadeInTweener = fadeVolume(*mMusicAudioSourceA, 0, 0);
    mMusicFadeOutTweener = fadeVolume(*mMusicAudioSourceB, 0, 0);
    // If two entries share a name, the later one wins.
    for (std::size_t i = 0; i < SoundList.size(); ++i)
        mSoundIndexMap[SoundList[i].Name] = static_cast<int>(i);

    // Effects play where the scene's ears are. With none yet, the ears sit on
    // a child of this object, which is always active and kept across loads,
    // so effects are heard in every scene.
    bool hasListener = false;
    for (Object* root : world().roots())
        if (findActiveWith<AudioListener>(*root)) hasListener = true;
    if (!hasListener) world().create("Listener", &object()).addComponent<AudioListener>();
}

void SoundManager::onDestroy() {
    MonoSingleton<SoundManager>::onDestroy();
}

// Effects.

void SoundManager::PlaySound(const std::string& clipname, float volume, bool /*isNativeAudio*/) {
    // 0 stands for "use the effect setting", while 0.5, say, is used as given.
    playEffect(clipname, volume == 0 ? soundVolume : volume, true);
}

void SoundManager::PlaySoundWithOutSetting(const std::string& clipname, float volume,
                                           bool /*isNativeAudio*/) {
    // Here 0 stays 0, and the mute switches are not asked.
    playEffect(clipname, volume, false);
}

void SoundManager::playEffect(const std::string& clipname, float volume, bool obeySettings) {
    // The clip is looked up before the mute test, so a missing sound is reported, and a new one
    // loaded, even while effects are muted.
    ClipPtr clip = GetAudioClip(GetSoundIndex(clipname));
    if (!clip) return;
    if (obeySettings && (muteAllSound || muteSfx)) return;
    if (AudioSource* channel = CurrentAudioSource()) channel->playOneShot(clip, volume);
}

void SoundManager::SetSound(float volume) {
    // Only the first source found on an object named "Camera" is changed.
    for (Object* root : world().roots())
        if (AudioSource* source = findSourceOnObjectNamed(*root, "Camera")) {
            source->setVolume(volume);
            break;
        }
    // Kept for later effects that name no volume of their own. Exactly 0 also sets the mute flag,
    // and any other value clears it.
    soundVolume = volume;
    muteSfx = volume == 0;
}

AudioSource* SoundManager::CurrentAudioSource() {
    // Once found, the source is kept for as long as its reference holds, even if another listener
    // becomes active meanwhile.
    if (AudioSource* held = mSfxAudioSource.get()) return held;
    for (Object* root : world().roots())
        if (Object* ears = findActiveWith<AudioListener>(*root)) {
            mSfxAudioSource = &ears->getOrAddComponent<AudioSource>();
            break;
        }
    return mSfxAudioSource.get();
}

void SoundManager::UnloadRuntimeClips() {
    // Only the clips are let go. Names and indices stay, so an index handed out earlier still
    // works and its clip is loaded again when needed.
    for (AudioClipInfo& info : mRuntimeClips) info.mClip = nullptr;
    // Makes the next effect search for the listener afresh.
    mSfxAudioSource = {};
}

// Name registry.

int SoundManager::GetSoundIndex(const std::string& soundName) {
    // -1 means no sound, and GetAudioClip answers it with null, so callers can chain the two
    // without a check between them.
    if (soundName.empty()) return -1;
    if (auto it = mSoundIndexMap.find(soundName); it != mSoundIndexMap.end()) return it->second;
    ClipPtr clip = SoundAssetManager::Instance().Load(soundName);
    // A miss is not stored in the map, so the same name is tried again next time.
    if (!clip) {
        warnMissing(LookupKind::Sound, soundName, "SoundManager");
        return -1;
    }
    // The index is the entry's place in mRuntimeClips plus the base: the first loaded sound gets
    // RUNTIME_BASE, the next RUNTIME_BASE + 1. It is taken before push_back for that reason, and
    // entries must never be removed or reordered.
    const int id = RUNTIME_BASE + static_cast<int>(mRuntimeClips.size());
    mSoundIndexMap[soundName] = id;
    mRuntimeClips.push_back({soundName, std::move(clip)});
    return id;
}

ClipPtr SoundManager::GetAudioClip(int soundIndex) {
    if (soundIndex < 0) return nullptr;
    // Low indices belong to SoundList, those from RUNTIME_BASE up to loaded clips. An index in the
    // gap between them gives a negative runtime position and so null.
    if (soundIndex < static_cast<int>(SoundList.size())) {
        const auto& sounds = SoundList[static_cast<std::size_t>(soundIndex)].Sounds;
        if (sounds.empty()) return nullptr;
        // One of the entry's variants is drawn at random, so the same name may sound different
        // each time.
        const int pick = GameContext::current().random().range(0, static_cast<int>(sounds.size()));
        return sounds[static_cast<std::size_t>(pick)];
    }
    const int runtime = soundIndex - RUNTIME_BASE;
    if (runtime < 0 || runtime >= static_cast<int>(mRuntimeClips.size())) return nullptr;
    return mRuntimeClips[static_cast<std::size_t>(runtime)].Clip();
}

// Music.

void SoundManager::PlayMusic(const std::string& musicClipName, bool loop, float startTime) {
    // Music names share the registry with effects. If the song is not found, whatever is playing
    // goes on.
    ClipPtr clip = GetAudioClip(GetSoundIndex(musicClipName));
    if (!clip) {
        log::info("Tried to play music : {} but soundManager could not find it!", musicClipName);
        return;
    }
    playMusicWorker(std::move(clip), loop, startTime, musicVolume);
}

void SoundManager::PlayMusic(ClipPtr musicClip, bool loop, float startTime) {
    if (!musicClip) {
        log::info("Tried to play music :  but soundManager could not find it!");
        return;
    }
    playMusicWorker(std::move(musicClip), loop, startTime, musicVolume);
}

void SoundManager::PlayMusicDIY(bool loop, float startTime) {
    // Takes the clip that PreLoadDIY has left in the asset manager; with none there, PlayMusic
    // logs it and returns.
    audioDIY = SoundAssetManager::Instance().AudioDIY;
    PlayMusic(audioDIY, loop, startTime);
}

void SoundManager::playMusicWorker(ClipPtr clip, bool loop, float startTime, float volume) {
    // Being muted is logged but does not end the call. After SetMusic(0) the song starts silently,
    // as the callers pass musicVolume, which is then 0.
    if (muteAllSound || muteMusic) GameLog::Debug("(SoundManager) Play Music But Sound Is Mute");
    AudioSource* current = mCurrentMusicAudioSource.get();
    if (!current) return;
    // Set on both channels because the new song may land on either.
    mMusicAudioSourceA->setLoop(loop);
    mMusicAudioSourceB->setLoop(loop);

    // Songs are compared by name, not by pointer, so a clip that was loaded again still counts as
    // the same song. It restarts on its channel without a new fade.
    if (current->clip() && current->clip()->name() == clip->name()) {
        debugMusic("The same music is playing or stop already, so restart");
        DoStartMusic(startTime);
        return;
    }
    // With the current channel idle there is nothing to fade out, so the channel is reused and
    // fades in from 0.
    if (!current->isPlaying()) {
        debugMusic(fmt::format("no music was playing, playing: {} start time {}", clip->name(),
                               startTime));
        DoMusicPlay(std::move(clip), startTime, 0, volume);
        return;
    }
    // Both channels are read before the fades are killed, since the branches below depend on which
    // fades were running.
    AudioSource* fadingIn = mMusicFadeInTweener.moving();
    AudioSource* fadingOut = mMusicFadeOutTweener.moving();
    mMusicFadeInTweener.kill();
    mMusicFadeOutTweener.kill();
    if (fadingOut) {
        debugMusic("Fading out:" + clipName(fadingOut));
        // Starts again from the volume reached so far and takes a full fadeTime from now.
        mMusicFadeOutTweener = fadeVolume(*fadingOut, 0, fadeTime);
    }
    if (fadingIn) {
        debugMusic("Fading in:" + clipName(fadingIn));
        // The new song replaces the one that was fading in and picks up at its volume. If A is
        // fading out while B has reached 0.4, a request for C puts C in B's place at 0.4, and A
        // goes on fading out.
        DoMusicPlay(std::move(clip), startTime, fadingIn->volume(), volume);
        // Nothing was fading out, so a song left on the other channel would not fade away by
        // itself; it is stopped.
        if (!fadingOut) {
            AudioSource* other = otherChannel(fadingIn);
            if (other && other->clip()) {
                debugMusic("Stopping music :" + clipName(other));
                other->stop();
            }
        }
        return;
    }
    // Reached when a song is playing and no fade-in is under way.
    DoMusicCrossFade(std::move(clip), startTime, 0, volume);
}

// Uses the current channel without a null check; playMusicWorker has already made it.
void SoundManager::DoStartMusic(float startTime) {
    debugMusic(fmt::format("playing restart music: {}", startTime));
    AudioSource* current = mCurrentMusicAudioSource.get();
    current->setTime(startTime);
    current->play();
}

void SoundManager::DoMusicPlay(ClipPtr clip, float startTime, float startVolume, float endVolume) {
    debugMusic(fmt::format("playing music: {} startTime {}", clip->name(), startTime));
    AudioSource* current = mCurrentMusicAudioSource.get();
    // A fade-in still moving this channel would fight the new one.
    if (mMusicFadeInTweener.moving() == current) mMusicFadeInTweener.kill();
    // The clip goes in before the time, since the time is a position within that clip.
    current->setClip(std::move(clip));
    current->setVolume(startVolume);
    current->setTime(startTime);
    current->play();
    mMusicFadeInTweener = fadeVolume(*current, endVolume, fadeTime);
    // InCubic starts gently: halfway through a fade from 0 to 1 the volume is 0.5 cubed, or 0.125.
    mMusicFadeInTweener.tween.setEase(Ease::InCubic);
}

void SoundManager::DoMusicCrossFade(ClipPtr clip, float startTime, float startVolume,
                                    float endVolume) {
    AudioSource* current = mCurrentMusicAudioSource.get();
    debugMusic("crossfading from: " + clipName(current) + " to: " + clip->name());
    mMusicFadeInTweener.kill();
    mMusicFadeOutTweener.kill();
    // The old song is faded to 0 but not stopped; its channel is taken over by the next
    // cross-fade.
    mMusicFadeOutTweener = fadeVolume(*current, 0, fadeTime);

    AudioSource* next = otherChannel(current);
    next->setClip(std::move(clip));
    next->setVolume(startVolume);
    next->setTime(startTime);
    log::info("next music audio source time startTime {}", startTime);
    log::info("next music audio source time {}", next->time());
    next->play();
    mMusicFadeInTweener = fadeVolume(*next, endVolume, fadeTime);
    Ref<AudioSource> nextRef = next;
    // The callback only logs; the change of channel does not wait for it.
    mMusicFadeInTweener.tween.onComplete(*this, [this] {
        AudioSource* now = mCurrentMusicAudioSource.get();
        log::info("Done with crossfade current music is now: {} ,vol:{}", clipName(now),
                  now ? now->volume() : 0.0f);
    });
    // The new channel is the current one at once, not when the fade ends.
    mCurrentMusicAudioSource = nextRef;
}

// The clips stay on their channels, so asking for the current song again takes the restart path.
void SoundManager::StopMusic() {
    // Both channels: during a cross-fade the old song is still playing on
    // the other one.
    for (AudioSource* channel : {mMusicAudioSourceA.get(), mMusicAudioSourceB.get()})
        if (channel) channel->stop();
}

void SoundManager::FadeOutMusic() {
    FadeOutMusic(mCurrentMusicAudioSource, fadeTime);
}

void SoundManager::FadeOutMusic(float duration) {
    FadeOutMusic(mCurrentMusicAudioSource, duration);
}

void SoundManager::FadeOutMusic(Ref<AudioSource> musicSource) {
    FadeOutMusic(musicSource, fadeTime);
}

void SoundManager::FadeOutMusic(Ref<AudioSource> musicSource, float duration) {
    AudioSource* channel = musicSource.get();
    // A channel without a clip has nothing to fade, so the call does nothing.
    if (!channel || !channel->clip()) return;
    log::info("fading out music: {}", clipName(channel));
    // Two fades on one channel would both write its volume on every step, so the older one goes
    // first.
    for (MusicFade* fade : {&mMusicFadeInTweener, &mMusicFadeOutTweener})
        if (fade->moving() == channel) fade->kill();
    mMusicFadeOutTweener = fadeVolume(*channel, 0, duration);
}

void SoundManager::FadeInMusic(float fromVolume, float duration) {
    FadeInMusic(mCurrentMusicAudioSource, fromVolume, 1, duration);
}

// The target is always musicVolume, so a fade-in ends at the player's setting whatever target the
// caller passes.
void SoundManager::FadeInMusic(Ref<AudioSource> musicSource, float fromVolume, float /*toVolume*/,
                               float duration) {
    AudioSource* channel = musicSource.get();
    if (!channel || !channel->clip()) return;
    log::info("fading int music: {}", clipName(channel));
    if (mMusicFadeOutTweener.moving() == channel) mMusicFadeOutTweener.kill();
    // Set before the fade is made, because the tween reads its starting point from the channel.
    channel->setVolume(fromVolume);
    mMusicFadeOutTweener = fadeVolume(*channel, musicVolume, duration);
}

// Ends the fade-in as well as the fade-out.
void SoundManager::StopFadeOutTweener() {
    mMusicFadeOutTweener.kill();
    mMusicFadeInTweener.kill();
}

void SoundManager::SetMusic(float volume) {
    // Also the volume that later songs fade up to. Fades towards 0 are left running, so the
    // outgoing song of a cross-fade still dies away.
    musicVolume = volume;
    muteMusic = volume == 0;
    // A fade towards the old setting would undo the new one when it ends
    // (music switched off during a fade-in would come back): it stops here.
    for (MusicFade* fade : {&mMusicFadeInTweener, &mMusicFadeOutTweener})
        if (fade->moving() && fade->to > 0) fade->kill();
    if (AudioSource* current = mCurrentMusicAudioSource.get()) current->setVolume(volume);
}

float SoundManager::GetMusicTime() const {
    // During a cross-fade this is the position in the incoming song, which is current from the
    // start of the fade.
    const AudioSource* current = mCurrentMusicAudioSource.get();
    return current ? static_cast<float>(current->time()) : 0.0f;
}

// With the clip gone, the same-song test in playMusicWorker no longer matches, so the next request
// for that song starts it anew.
void SoundManager::ClearCurrentMusicAudioSource() {
    if (AudioSource* current = mCurrentMusicAudioSource.get()) current->setClip(nullptr);
}

// tag true resumes and false pauses. The effect source is null until the first effect has looked
// for it, hence the check in the loop.
void SoundManager::PauseAllAudio(bool tag) {
    for (AudioSource* channel : {mSfxAudioSource.get(), mMusicAudioSourceA.get(),
                                 mMusicAudioSourceB.get(), mCurrentMusicAudioSource.get()}) {
        if (!channel) continue;
        if (tag)
            channel->unpause();
        else
            channel->pause();
    }
}

void SoundManager::debugMusic(std::string_view output) {
    log::info("{}", output);
}

// The getter and setter hold a reference that is tested on each use, so a fade that outlasts its
// channel reads 0 and writes nothing.
SoundManager::MusicFade SoundManager::fadeVolume(AudioSource& channel, float to, float duration) {
    Ref<AudioSource> ref = &channel;
    MusicFade fade;
    fade.channel = ref;
    // Recorded so that SetMusic can tell a fade-in from a fade-out.
    fade.to = to;
    fade.tween = world()
                     .service<Tweens>()
                     .to([ref] { return ref ? ref->volume() : 0.0f; },
                         [ref](float v) {
                             // Keeps the volume between 0 and 1 whatever value the tween hands
                             // over, so 1.2 is written as 1.
                             if (ref) ref->setVolume(std::clamp(v, 0.0f, 1.0f));
                         },
                         to, duration)
                     .setTarget(channel);
    return fade;
}

// Anything that is not channel A, null included, gives A.
AudioSource* SoundManager::otherChannel(const AudioSource* channel) const {
    return channel == mMusicAudioSourceA.get() ? mMusicAudioSourceB.get()
                                               : mMusicAudioSourceA.get();
}

}  // namespace qv::game
