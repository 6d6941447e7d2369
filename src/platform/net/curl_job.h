#pragma once
// Internal: one request as the worker thread runs it on a libcurl easy handle.
// Decides where the body goes when its first byte arrives (status, range answer),
// writes it there, keeps the idle clock, and builds the response at the end.
// Worker thread only, but for the shared TransferState.

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/net/transfer_state.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qv::detail {

class CurlJob {
  public:
    using Clock = std::chrono::steady_clock;

    CurlJob(HttpRequest request, std::shared_ptr<TransferState> state, std::string userAgent);
    ~CurlJob();
    CurlJob(const CurlJob&) = delete;
    CurlJob& operator=(const CurlJob&) = delete;

    // Builds the easy handle and starts the idle clock. When the request cannot start,
    // returns the response to complete it with.
    std::optional<HttpResponse> prepare(Clock::time_point now);
    void* easyHandle() const { return easy_; }  // a CURL*

    const HttpRequest& request() const { return request_; }
    TransferState& state() { return *state_; }
    const std::shared_ptr<TransferState>& sharedState() const { return state_; }

    // Idle watchdog: the time when the transfer counts as stalled, if it has a limit.
    std::optional<Clock::time_point> idleDeadline() const;
    // True when bytes arrived since the last call.
    bool takeActivity();

    // The transfer ended inside libcurl with this CURLcode.
    HttpResponse complete(int curlCode);
    // The transfer is stopped from outside (abort, idle watchdog, shutdown).
    HttpResponse stop(HttpErrorKind kind, std::string_view what);

    static std::size_t headerCallback(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t bodyCallback(char* data, std::size_t size, std::size_t count, void* self);

  private:
    enum class Route { Undecided, Memory, Stream, File, Side, Refused };

    struct Failure {
        HttpErrorKind kind;
        std::string what;
    };

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::size_t receiveHeader(std::string_view line);
    std::size_t receiveBody(std::string_view bytes);
    bool deliverChunk(std::string_view bytes);
    bool beginBody();
    bool openFile(bool append);
    void closeFile();
    void refuse(HttpErrorKind kind, std::string what);
    HttpResponse finish(HttpErrorKind kind, std::string_view what);

    HttpRequest request_;
    std::shared_ptr<TransferState> state_;
    std::string userAgent_;
    std::string rangeText_;
    const std::int64_t limit_;  // most bytes of the resource; 0: none

    void* easy_ = nullptr;        // CURL*
    void* headerList_ = nullptr;  // curl_slist*
    std::array<char, 256> errorText_{};

    HttpResponse response_;
    Route route_ = Route::Undecided;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::int64_t received_ = 0;
    std::optional<Failure> failure_;

    Clock::time_point lastActivity_{};
    bool activity_ = false;
};

}  // namespace qv::detail
