/*
 * Fetches one video into a ".part" file and renames it to ".mp4" when it is complete. Load drops
 * the previous fetch, clears old files and picks a route: HTTP when the template gives an address,
 * otherwise a yt-dlp child process. HTTP reports through its response callback; the child is
 * awaited on a worker thread whose future poll() reads on the frame thread. Failures known before
 * any work starts are stored as deferred futures, so they too surface in poll(). Both routes end
 * in finish(), which settles the files and then calls OnVideoLoaded.
 */
#include "songimport/video/download_loader.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/base/log.h"
#include "platform/net/http_client.h"

extern char** environ;

namespace qv::game {

namespace {

constexpr std::string_view kIdField = "{id}";

// Appends to the whole name instead of replacing an extension: "ab1_video" with ".mp4.part" gives
// "ab1_video.mp4.part".
std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    auto text = path.string();
    text += suffix;
    return text;
}

// The program's path on PATH, or empty.
std::string findOnPath(const std::string& program) {
    // A name with a slash is a path already, so it is checked as given and PATH is not searched.
    if (program.find('/') != std::string::npos) {
        return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const auto dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // Empty entries are skipped, so the current folder is not searched for them:
        // "/usr/bin::/bin" tries /usr/bin, then /bin.
        if (dir.empty()) continue;
        auto candidate = std::string(dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

LoadOutcome failure(std::string error) {
    return {false, {}, std::move(error)};
}

}  // namespace

std::optional<std::string> videoMediaAddress(const std::string& urlTemplate,
                                             const std::string& id) {
    if (urlTemplate.empty() || !isValidVideoId(id)) return std::nullopt;
    auto address = urlTemplate;
    // The search resumes behind the inserted id. With id "ab1", "/{id}/{id}.mp4" is first replaced
    // at 1, searched again from 4, and ends as "/ab1/ab1.mp4". A template without the field comes
    // back unchanged.
    for (auto at = address.find(kIdField); at != std::string::npos;
         at = address.find(kIdField, at + id.size())) {
        address.replace(at, kIdField.size(), id);
    }
    return address;
}

std::vector<std::string> ytDlpArguments(const std::string& watchUrl,
                                        const std::filesystem::path& file) {
    // One mp4 file with sound: the player and the converter read it as it is.
    return {"--no-playlist",
            "--no-progress",
            "--quiet",
            "--force-overwrites",
            "-f",
            "best[ext=mp4]/best",
            "-o",
            file.string(),
            "--",
            "https://www." + watchUrl};
}

YouTubeLoader::YouTubeLoader(HttpClient& http, std::string urlTemplate, std::string ytDlpProgram)
    : http_(http),
      urlTemplate_(std::move(urlTemplate)),
      ytDlpProgram_(ytDlpProgram.empty() ? std::string("yt-dlp") : std::move(ytDlpProgram)) {}

YouTubeLoader::~YouTubeLoader() {
    // The child is told to stop first because the future of an async task blocks in its destructor
    // until the task ends, and that task waits for the child. The partial file goes last, when the
    // child can no longer write it.
    if (process_ && pid_ > 0) ::kill(pid_, SIGTERM);
    process_.reset();  // waits for the watching thread
    std::error_code ec;
    if (!part_.empty()) std::filesystem::remove(part_, ec);
}

void YouTubeLoader::Load(const std::filesystem::path& storeFilePath, const std::string& videoUrl,
                         const VideoClass& videoData) {
    // The old child must be gone before the paths change and files are removed, or it could still
    // write to a path the new load uses.
    if (process_ && pid_ > 0) ::kill(pid_, SIGTERM);
    process_.reset();
    video_ = videoData;
    target_ = withSuffix(storeFilePath, ".mp4");
    part_ = withSuffix(storeFilePath, ".mp4.part");
    token_ = std::make_shared<int>(0);
    if (!videoData.hasValidId()) {
        // No path is touched. Reported from the next poll, so the caller has set
        // OnVideoLoaded by then.
        part_.clear();
        target_.clear();
        process_ = std::async(std::launch::deferred, [] { return failure("invalid video id"); });
        return;
    }
    std::error_code ec;
    // Any earlier copy goes before the fetch starts, so a failed load never leaves an old video
    // that looks like the new one.
    std::filesystem::remove(target_, ec);
    std::filesystem::remove(part_, ec);
    std::filesystem::create_directories(target_.parent_path(), ec);
    if (auto address = videoMediaAddress(urlTemplate_, videoData.url())) {
        startHttp(*address);
    } else {
        startYtDlp(videoUrl);
    }
}

void YouTubeLoader::startHttp(const std::string& address) {
    auto request = HttpRequest::download(address, part_);
    request.maxBodyBytes = maxVideoBytes;
    http_.send(std::move(request), token_, [this](HttpResponse response) {
        // A response without a stated length counts as whole; the check for zero bytes below still
        // rejects an empty one.
        const bool whole =
            !response.contentLength || *response.contentLength == response.bytesReceived;
        if (!response.ok()) {
            finish(failure(response.message));
        } else if (response.status < 200 || response.status >= 300) {
            finish(failure("the video server answered " + std::to_string(response.status)));
        } else if (!whole || response.bytesReceived == 0) {
            finish(failure("the video download was cut off"));
        } else {
            log::info("video bytes length {}", response.bytesReceived);
            finish({true, target_, {}});
        }
    });
}

void YouTubeLoader::startYtDlp(const std::string& videoUrl) {
    const auto program = findOnPath(ytDlpProgram_);
    if (program.empty()) {
        process_ = std::async(std::launch::deferred, [] {
            return failure("no video source: video_media_url is empty and yt-dlp is not installed");
        });
        return;
    }
    std::vector<std::string> args = ytDlpArguments(videoUrl, part_);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change after this loop. The program
    // name was therefore inserted before it.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        process_ =
            std::async(std::launch::deferred, [] { return failure("yt-dlp could not start"); });
        return;
    }
    pid_ = pid;
    // The thread captures only the process id and touches no member. It leaves the file path empty
    // for poll() to fill in on the frame thread.
    process_ = std::async(std::launch::async, [pid] {
        int status = 0;
        // A signal can interrupt the wait without the child having ended, so EINTR means wait
        // again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return LoadOutcome{true, {}, {}};
        return failure("yt-dlp could not fetch the video");
    });
}

void YouTubeLoader::poll() {
    if (!process_) return;
    auto& future = *process_;
    // A deferred future never becomes ready by itself; get() below runs its function right here,
    // on the frame thread.
    const bool deferred = future.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
    if (!deferred && future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto outcome = future.get();
    process_.reset();
    pid_ = -1;
    if (outcome.ok) {
        std::error_code ec;
        // On error file_size returns the largest possible value, which passes the first test, so
        // the error code has to be checked as well.
        outcome.ok = std::filesystem::file_size(part_, ec) > 0 && !ec;
        if (!outcome.ok) outcome.error = "yt-dlp wrote no video file";
        outcome.file = target_;
    }
    finish(std::move(outcome));
}

void YouTubeLoader::finish(LoadOutcome outcome) {
    token_.reset();
    std::error_code ec;
    if (outcome.ok) {
        std::filesystem::rename(part_, target_, ec);
        if (ec) outcome = failure(target_.string() + ": " + ec.message());
    }
    // part_ is empty only after an invalid id, when there are no files to remove; that case is not
    // logged here.
    if (!outcome.ok && !part_.empty()) {
        std::filesystem::remove(part_, ec);
        std::filesystem::remove(target_, ec);
        log::warn("video download failed: {}", outcome.error);
    }
    // Both are copied because the callback may call Load and set a new OnVideoLoaded, which would
    // overwrite the record and the function while they are in use.
    const VideoClass video = video_;
    const auto done = OnVideoLoaded;  // the callback may start the next load
    done(video, outcome);
}

}  // namespace qv::game
