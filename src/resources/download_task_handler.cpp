/*
 * Carries a download from partial file to finished file. The constructor decides whether bytes
 * left on disk can be continued, makeRequest appends to them, and update turns transfer progress
 * into sizes and speed. complete then sorts the outcome: keep the partial file, delete it, or pass
 * it to SaveTemp, which checks it against the list before renaming it. The version mark must last
 * as long as the partial file, since a versioned resume depends on it.
 */
#include "resources/download_task_handler.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

#include "core/game_log.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/net/http_response.h"
#include "resources/file_utility.h"
#include "resources/res_hash.h"

namespace qv::game::Resvane {
namespace {

// A missing or unreadable file counts as 0 bytes, so the download then starts from the beginning.
std::int64_t fileLength(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

}  // namespace

DownloadTaskHandler::DownloadTaskHandler(std::filesystem::path finalPath, std::string version,
                                         ListedCopy listed)
    : mPath(std::move(finalPath)), version_(std::move(version)), listed_(std::move(listed)) {
    tempPath_ = mPath;
    // Appending to the path keeps the extension: "a.mp3" becomes "a.mp3.temp".
    tempPath_ += ".temp";
    versionPath_ = mPath;
    versionPath_ += ".temp.version";
    makeDirs(tempPath_.parent_path());
    // Without a version the mark is not consulted, and whatever partial file exists is resumed.
    if (!version_.empty()) {
        const auto mark = readFileText(versionPath_);
        if (pathExists(tempPath_) && (!mark || *mark != version_)) {
            log::info("(DownTaskHandler) partial download of another version dropped: {}",
                      tempPath_.string());
            removeFile(tempPath_);
        }
        // The mark is written after the stale file is removed; in the reverse order, a stop in
        // between would leave old bytes labelled with the new version.
        if (!mark || *mark != version_) writeFileAtomic(versionPath_, version_);
    }
    mLocalFileSize = CurFileSize = fileLength(tempPath_);
}

HttpRequest DownloadTaskHandler::makeRequest(std::string url, double idleTimeout) const {
    HttpRequest request = HttpRequest::resumeDownload(std::move(url), tempPath_);
    request.idleTimeout = idleTimeout;
    request.restartOnIgnoredRange = true;
    request.maxBodyBytes = listed_.size > 0 ? listed_.size : kUnlistedLimit;
    return request;
}

void DownloadTaskHandler::update(const HttpProgress& progress, double now) {
    CurFileSize = progress.offset + progress.received;
    if (!started_ && progress.expected) {
        started_ = true;
        // The expected length covers only the rest of the file: 300 bytes on disk and 700 to come
        // give 1000.
        TotalFileSize = *progress.expected + progress.offset;
        GameLog::Debug("(ResmgrNative)Total File Size  {}  {} {}", TotalFileSize, mLocalFileSize,
                       *progress.expected);
        LastTime = now;
        LastDataSize = static_cast<double>(CurFileSize);
        if (StartDownloadEvent) StartDownloadEvent();
    }
    // Speed is averaged over at least one second of game time, so it stays 0 until the first
    // sample.
    if (started_ && now - LastTime >= 1.0) {
        DownloadSpeed = (static_cast<double>(CurFileSize) - LastDataSize) / (now - LastTime);
        LastTime = now;
        LastDataSize = static_cast<double>(CurFileSize);
    }
}

void DownloadTaskHandler::complete(const HttpResponse& response) {
    Clean();
    if (response.error == HttpErrorKind::TooLarge) {
        // Not the listed file (or the list is out of date): nothing of it is
        // worth resuming.
        log::warn("(DownTaskHandler) {} is larger than listed: {}", mPath.string(),
                  response.message);
        CleanTemp();
        return;
    }
    if (!response.ok() || response.status >= 400) return;  // the temporary file stays for a resume
    if (response.bytesReceived == 0) {
        // An empty answer is no file: whatever is in place stays there.
        GameLog::Debug("(DownTaskHandler) Download Failure, empty body: {}", tempPath_.string());
        // Bytes from an earlier attempt are kept; only an empty temporary file is deleted.
        if (fileLength(tempPath_) == 0) CleanTemp();
        return;
    }
    SaveTemp();
}

void DownloadTaskHandler::SaveTemp() {
    if (!pathExists(tempPath_)) {
        GameLog::Debug("(DownTaskHandler) Download Failure {}", tempPath_.string());
        return;
    }
    if (fileLength(tempPath_) == 0) {
        GameLog::Debug("(DownTaskHandler) Download Failure, empty file: {}", tempPath_.string());
        CleanTemp();
        return;
    }
    if (!matchesList()) return;
    if (!FileUtility::SafeRenameFile(tempPath_.string(), mPath.string())) return;
    // The mark goes only after a successful rename; a failed one leaves both files for a later
    // try.
    removeFile(versionPath_);
    mData = FileUtility::LoadFile(mPath.string(), true).value_or(Bytes{});
}

bool DownloadTaskHandler::matchesList() {
    if (listed_.size <= 0 && listed_.hash.empty()) return true;
    const std::int64_t length = fileLength(tempPath_);
    // Size is compared first because it needs no reading of the contents. With 1000 bytes listed,
    // 400 are kept for a resume and 1200 are deleted.
    if (listed_.size > 0 && length != listed_.size) {
        fault_ = fmt::format("{} bytes arrived, the list says {}", length, listed_.size);
        log::warn("(DownTaskHandler) {} not taken: {}", mPath.string(), fault_);
        // A short body may be the head of the right one: it is resumed later.
        if (length > listed_.size) CleanTemp();
        return false;
    }
    if (listed_.hash.empty()) return true;
    const auto hash = resHashOfFile(tempPath_);
    if (hash == listed_.hash) return true;
    fault_ = hash ? fmt::format("its hash is {}, the list says {}", *hash, listed_.hash)
                  : std::string("the received file cannot be read");
    log::warn("(DownTaskHandler) {} not taken: {}", mPath.string(), fault_);
    // Appending cannot mend a body whose hash is wrong, so the next download has to start over.
    CleanTemp();
    return false;
}

void DownloadTaskHandler::Clean() {
    DownloadSpeed = 0;
}

void DownloadTaskHandler::CleanTemp() {
    Clean();
    removeFile(tempPath_);
    removeFile(versionPath_);
}

float DownloadTaskHandler::Speed() const {
    // Truncates instead of rounding: 2045 bytes per second is 1.997 kilobytes and gives 1.99.
    return static_cast<float>(std::trunc(DownloadSpeed / 1024.0 * 100.0) / 100.0);
}

float DownloadTaskHandler::DownloadProgress() const {
    // The total is 0 until the length is known, and must not be divided by.
    if (TotalFileSize == 0) return 0;
    return static_cast<float>(static_cast<double>(CurFileSize) /
                              static_cast<double>(TotalFileSize));
}

}  // namespace qv::game::Resvane
