#pragma once
// One listed file of a resource group: its path inside the group, the Base64
// SHA-1 hash and byte size of the copy it describes, where that copy is, and
// whether a newer copy is wanted. Entries live in their group's VerInfo and are
// shared with the callbacks of running loads and downloads.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/listed_copy.h"
#include "resources/res_callbacks.h"
#include "resources/res_state.h"

namespace qv::game::Resvane {

class ResInfo : public std::enable_shared_from_this<ResInfo> {
  public:
    // state UseLocal, no update wanted; PathList and FileName from name.
    ResInfo(std::string group, std::string name, std::string hash, std::int32_t size);

    // name with every "\" turned into "/", split at "/".
    static std::vector<std::string> GetPathList(std::string_view name);

    // Cached list line: name|hash|size|flags, flags = state (+ 16 with the update flag).
    std::string ToString() const;
    std::int32_t flags() const;

    // The path of the copy below the package's streaming assets or the cache
    // folder: group + "/" + name.
    std::string groupPath() const { return group + "/" + name; }

    // Downloads the file into the download cache (resuming a cut transfer) and
    // records its size and hash; with UpdateVerInfo the version store is saved
    // after a success. onDown gets the entry and the error, or none.
    void Download(OnDown onDown, OnProgress onProgress, bool UpdateVerInfo);

    // Read the current copy (package before cache) in a later frame. An empty
    // tag becomes groupPath(). A copy that turns out missing or unusable makes
    // the entry remote-only, so the next asynchronous load downloads it.
    void BeginLoadTextAsset(std::string tag, OnText onLoad);
    void BeginLoadAssetBundle(std::string tag, OnBundle onLoad);
    void BeginLoadAssetData(std::string tag, OnBytes onLoad);
    // Calls onLoad only with a text that is not empty.
    void BeginLoadString(std::string tag, OnText onLoad);

    std::string FileName;
    std::vector<std::string> PathList;
    ResState state = ResState_UseLocal;
    bool needupdate = false;
    std::string group;
    std::string name;       // "/"-separated path inside the group
    std::int32_t size = 0;  // bytes
    std::string hash;       // Base64 of the SHA-1 digest: 28 characters

  private:
    // The package or cache path to read, or none (state Error: cannot be loaded).
    std::optional<bool> readsPackage() const;
    // What a download of this entry must bring, as far as a list says.
    ListedCopy listedCopy() const;
};

}  // namespace qv::game::Resvane
