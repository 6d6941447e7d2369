#pragma once
// Audio clips by name, cached. A clip comes from the package folders under
// "Sounds/" (and "Music/"), else from the bundle "sounds/" + name of the
// downloaded group "music". Effects are decoded in full when loaded; songs
// are streamed, and their loading runs off the frame thread: a song found in
// the package answers once its loader thread is done, in a later frame.
//
// Names. A sound is asked for by its bare name or by its bundle path
// "sounds/" + name; the bare name is the cache key. Package files are found
// ignoring case, with the extension .ogg, .wav or .mp3 (tried in that order).
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_load.h"
#include "platform/scene/lifetime.h"
#include "resources/package_lookup.h"

namespace qv::game {

namespace Resvane {
class AssetBundle;
}

class SoundAssetManager : public Singleton<SoundAssetManager> {
  public:
    // Called once per entry: with its index, or -1 when it could not be had.
    using OnLoad = std::function<void(int index)>;
    using OnProgress = std::function<void(float progress)>;  // 0..1 of a download

    SoundAssetManager();
    ~SoundAssetManager();

    static std::string BasePath() { return "sounds/"; }

    // Answers from the cache and for effects of the package inside the call;
    // songs of the package and bundles answer in a later frame.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad);
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress);
    // The cached clip (none for a recorded miss), else a package search. A
    // song found in the package starts loading and answers none until it is
    // in; bundles are never looked at here (preload them).
    ClipPtr Load(const std::string& assetName);
    // Whether the sound can be had without a download.
    bool CheckFileExist(const std::string& path);
    // Background download of one sound when the group "music" lacks it.
    void Predown(const std::string& path);
    // Takes an imported song's clip into AudioDIY (none when its file cannot
    // be loaded) and then calls onFinish, in a later frame. audioPath is the
    // record's "file://" path; the clip imported last serves when it has
    // the same name.
    void PreLoadDIY(const std::string& audioPath, std::function<void()> onFinish);
    ClipPtr LoadDIY() const { return AudioDIY; }
    // Empties the cache; clips whose names begin with "bgm" stay loaded, so
    // the next request finds them again without decoding.
    void UnloadAll();

    // Completes the song loads that are done (each frame, before the
    // components' steps). On the simulated audio clock it waits for them, so
    // a load always takes one frame there.
    void Update();

    // The imported song clip last handed over by PreLoadDIY.
    ClipPtr AudioDIY;
    // The player's imported clip as the song import leaves it; PreLoadDIY
    // hands it over one frame later.
    ClipPtr diyAudio;

    // Inspection for tools and tests.
    bool isCached(const std::string& name) const { return mLoadedClips.count(name) != 0; }
    bool isLoading(const std::string& name) const { return pending_.count(name) != 0; }
    std::size_t cachedCount() const { return mLoadedClips.size(); }

  private:
    struct Waiter {
        int index;
        OnLoad onLoad;
    };
    struct PendingSong;

    void PreloadInternal(const std::string& resPath, const std::string& resName, int index,
                         OnLoad onLoad, OnProgress onProgress);
    void onBundle(const std::string& resPath, const std::string& resName, int index,
                  const OnLoad& onLoad, std::shared_ptr<Resvane::AssetBundle> bundle);
    // Finds the package file of a name in these folders; a retained or decoded
    // clip, or a song load started (then `song` is set).
    ClipPtr findInPackage(const std::string& name, const std::vector<std::string>& folders,
                          bool& song);

    std::map<std::string, ClipPtr> mLoadedClips;  // bare name -> clip; none: a recorded miss
    std::vector<std::string> mLoadedUnitAssets;
    // "bgm" clips that UnloadAll let go of but that stay loaded.
    std::unordered_map<std::string, ClipPtr> retained_;
    std::map<std::string, std::unique_ptr<PendingSong>> pending_;
    std::unordered_map<std::string, std::string> packageFiles_;  // name -> package file
    PackageLookup package_;
    Lifetime lifetime_;  // owner of frame callbacks: they die with the manager
};

}  // namespace qv::game
