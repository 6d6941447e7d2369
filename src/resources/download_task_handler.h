#pragma once
// Receives one download into "<file>.temp" in the cache folder, resuming from
// the bytes a cut transfer left there, and moves the finished file into place.
//
// The temporary file carries a companion "<file>.temp.version" naming the
// version it is a part of; a temporary file of another version (or of none
// known) is deleted before the request starts, since appending a newer file
// to an older one's head would corrupt both. A body that completes empty
// never replaces the file in place, and neither does one that differs from
// what the list says (size or hash): the copy in place stays, and the
// mismatch is the download's fault().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/net/http_request.h"
#include "platform/net/http_transfer.h"
#include "resources/listed_copy.h"
#include "resources/res_callbacks.h"

namespace qv {
struct HttpResponse;
}

namespace qv::game::Resvane {

class DownloadTaskHandler {
  public:
    // Makes the folder of the temporary file, drops a stale one, and measures
    // what is there to resume from.
    DownloadTaskHandler(std::filesystem::path finalPath, std::string version,
                        ListedCopy listed = {});

    // The GET request: appending to the temporary file from its length on
    // ("Range: bytes=<length>-", from 0 for a fresh file). A 200 answer to
    // the range restarts the file. The file may grow to its listed size, or
    // to kUnlistedLimit when the list gives none; past that the transfer ends.
    HttpRequest makeRequest(std::string url, double idleTimeout) const;

    // Per frame while the request runs: sizes, speed, and the start event.
    // `now` is game time in seconds.
    void update(const HttpProgress& progress, double now);
    // The transfer ended; a success moves the file into place (SaveTemp).
    void complete(const HttpResponse& response);

    // Moves "<file>.temp" over the file and reads it into mData. An absent or
    // empty temporary file leaves the file as it was and mData empty.
    void SaveTemp();
    // Why the finished body was not taken (a mismatch with the list); empty
    // when it was, or when the transfer itself failed.
    const std::string& fault() const { return fault_; }

    // Largest file a download of an unlisted file may bring (bytes): above
    // the longest song the game ships.
    static constexpr std::int64_t kUnlistedLimit = 64 * 1024 * 1024;
    void Clean();      // speed to 0 (the file is closed by the transfer)
    void CleanTemp();  // deletes the temporary file and its version mark

    float Speed() const;  // kilobytes per second, two decimals
    std::int64_t FileSize() const { return TotalFileSize; }
    float DownloadProgress() const;

    const std::filesystem::path& tempPath() const { return tempPath_; }
    const std::filesystem::path& versionPath() const { return versionPath_; }

    std::function<void()> StartDownloadEvent;  // raised once the length is known

    Bytes mData;  // the finished file; empty until completion
    std::filesystem::path mPath;
    std::int64_t mLocalFileSize = 0;  // bytes in the temporary file at the start
    std::int64_t TotalFileSize = 0;   // whole file; 0 while unknown
    std::int64_t CurFileSize = 0;     // bytes in the temporary file now
    double LastTime = 0;              // game seconds of the last speed sample
    double LastDataSize = 0;
    double DownloadSpeed = 0;  // bytes per second

  private:
    // The temporary file is what the list says (or the list says nothing);
    // otherwise sets fault_ and drops the file unless it may be resumed.
    bool matchesList();

    std::filesystem::path tempPath_;
    std::filesystem::path versionPath_;
    std::string version_;
    ListedCopy listed_;
    std::string fault_;
    bool started_ = false;
};

}  // namespace qv::game::Resvane
