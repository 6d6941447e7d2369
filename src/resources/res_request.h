#pragma once
// One request of the resource kit, as its callbacks see it: a read of a
// package or cache file, a plain fetch from the remote storage (kept in
// memory) or a download (streamed into the cache folder by its
// DownloadTaskHandler). Local reads are done as soon as they start; remote
// ones when the HTTP client's completion has run (HttpClient::poll).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_transfer.h"
#include "resources/res_callbacks.h"

namespace qv {
struct HttpResponse;
}

namespace qv::game::Resvane {

class DownloadTaskHandler;

class ResRequest {
  public:
    // A package or cache read: the file (none when the package lookup found
    // nothing) is read now; with readBody false only its presence is checked
    // (asset bundles are opened by their loaders).
    static std::shared_ptr<ResRequest> readLocal(std::string url,
                                                 std::optional<std::filesystem::path> file,
                                                 bool readBody);
    // A request that failed before it could start (no remote storage).
    static std::shared_ptr<ResRequest> failedAtOnce(std::string url, std::string error);
    // A remote request; the runner sends it and attaches the transfer.
    static std::shared_ptr<ResRequest> remote(std::string url,
                                              std::shared_ptr<DownloadTaskHandler> handler);

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Share of the whole file received, 0..1; 0 while the length is unknown.
    float progress() const;
    // The transfer's figures (zeros for local reads).
    HttpProgress transferProgress() const;

    // HTTP, network, file or abort error text; empty when there was none.
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }
    int status() const { return status_; }  // HTTP status; 0 for local reads
    bool aborted() const { return aborted_; }

    // The answer as text: a local read or a plain request. A download answers
    // no text: its bytes are data().
    const std::string& text() const { return body_; }
    // The answer's bytes: the body, or a download's completed file.
    Bytes data() const;
    // Where a local read found its file (none when it did not).
    const std::optional<std::filesystem::path>& file() const { return file_; }
    const std::shared_ptr<DownloadTaskHandler>& handler() const { return handler_; }

    // Stops a running remote request; it is then done and failed.
    void abort();

    // Used by the runner.
    void attach(HttpTransfer transfer) { transfer_ = std::move(transfer); }
    void complete(HttpResponse response);

  private:
    ResRequest() = default;

    std::string url_;
    bool done_ = false;
    bool aborted_ = false;
    int status_ = 0;
    std::string error_;
    std::string body_;
    std::optional<std::filesystem::path> file_;
    std::shared_ptr<DownloadTaskHandler> handler_;
    HttpTransfer transfer_;
    float finalProgress_ = 0;
};

}  // namespace qv::game::Resvane
