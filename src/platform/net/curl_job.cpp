/*
 * Runs one HTTP request on one libcurl easy handle and turns the outcome into an HttpResponse.
 * prepare() checks the request and sets the options; libcurl then calls back with headers and body
 * bytes, and complete() or stop() closes the file and builds the answer. The first body bytes make
 * beginBody() judge status, range and size and pick a route for all the bytes that follow. A
 * callback cannot return an error through libcurl, so it records the first failure and stops the
 * transfer, and complete() reports that failure.
 */
#include "platform/net/curl_job.h"

#include "platform/base/log.h"
#include "platform/net/http_url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace qv::detail {

namespace {

static_assert(CURL_ERROR_SIZE <= 256, "error text buffer too small");

// An error answer's body is kept for diagnosis only, so it is cut here.
constexpr std::size_t kSideBodyLimit = 64 * 1024;

CURL* asCurl(void* easy) {
    return static_cast<CURL*>(easy);
}

// Line ends are cut only at the back, where libcurl's header lines carry them. The result is a
// view into the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be a number: an empty text, "*", "12x", a negative value and one too large
// for 64 bits all give none.
std::optional<std::int64_t> parseCount(std::string_view s) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// "bytes 100-199/1000", "bytes */1000" (on a 416) or "bytes 100-199/*".
struct ContentRange {
    std::optional<std::int64_t> first;
    std::optional<std::int64_t> total;
};

ContentRange parseContentRange(std::string_view text) {
    ContentRange out;
    text = trim(text);
    if (!text.starts_with("bytes ")) return out;
    text.remove_prefix(6);
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return out;
    std::string_view span = trim(text.substr(0, slash));
    out.total = parseCount(trim(text.substr(slash + 1)));
    std::size_t dash = span.find('-');
    if (dash != std::string_view::npos) out.first = parseCount(span.substr(0, dash));
    return out;
}

// Used only when the job itself refused nothing. Failed name lookups, connections and TLS
// handshakes all count as Network.
HttpErrorKind kindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpErrorKind::Timeout;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpErrorKind::BadUrl;
        case CURLE_WRITE_ERROR:
            return HttpErrorKind::File;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpErrorKind::Aborted;
        default:
            return HttpErrorKind::Network;
    }
}

// 2.5 seconds become 2500. Zero or less becomes 0, which libcurl takes as no limit for the whole
// transfer and as its own default for connecting.
long millis(double seconds) {
    return seconds > 0.0 ? static_cast<long>(seconds * 1000.0) : 0L;
}

}  // namespace

// A limit_ of 0 means no limit. Only an answer kept in memory gets a default one; files and
// streams are bounded only when the request says so.
CurlJob::CurlJob(HttpRequest request, std::shared_ptr<TransferState> state, std::string userAgent)
    : request_(std::move(request)),
      state_(std::move(state)),
      userAgent_(std::move(userAgent)),
      limit_(request_.maxBodyBytes > 0               ? request_.maxBodyBytes
             : request_.target == BodyTarget::Memory ? kDefaultMemoryLimit
                                                     : 0) {}

CurlJob::~CurlJob() {
    // The handle goes first because it still points at the header list.
    if (easy_) curl_easy_cleanup(asCurl(easy_));
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

// Returns nothing when the transfer is ready to run, or the finished failure. The handle keeps
// pointers to this job, its error buffer and the request's body, so the job must stay at its
// address until the handle is gone.
std::optional<HttpResponse> CurlJob::prepare(Clock::time_point now) {
    // The idle time counts from here, so a server that never answers runs into it too.
    lastActivity_ = now;
    if (!isHttpUrl(request_.url)) return finish(HttpErrorKind::BadUrl, "not an http or https URL");
    if (request_.target == BodyTarget::Stream && !request_.onChunk)
        return finish(HttpErrorKind::File, "stream target without a receiver");
    if (request_.target == BodyTarget::File && request_.file.empty())
        return finish(HttpErrorKind::File, "file target without a path");

    CURL* easy = curl_easy_init();
    if (!easy) return finish(HttpErrorKind::Network, "could not create a transfer");
    // Stored before anything else can fail, so the destructor frees it on the early return below.
    easy_ = easy;

    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_.data());
    // Keeps libcurl from using signals for its timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str()) != CURLE_OK)
        return finish(HttpErrorKind::BadUrl, "malformed URL");
    // Redirects must not lead anywhere but http(s) either (no file://).
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request_.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(request_.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(request_.totalTimeout));
    if (!userAgent_.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent_.c_str());

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlJob::headerCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlJob::bodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    curl_slist* list = nullptr;
    for (const auto& [name, value] : request_.headers) {
        // libcurl sends a header with an empty value only when it is written "Name;"; "Name:"
        // would remove the header instead.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(list, line.c_str());
        if (!grown) break;
        list = grown;
    }
    if (request_.method == HttpMethod::Post && !request_.headers.contains("Expect")) {
        // No "100-continue" round trip for our small bodies.
        if (curl_slist* grown = curl_slist_append(list, "Expect:")) list = grown;
    }
    // libcurl does not copy the list, so the job owns it until the destructor.
    headerList_ = list;
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (request_.range) {
        // From 100 to 199 gives "100-199"; without an end, "100-" asks for the rest.
        rangeText_ = request_.range->to
                         ? fmt::format("{}-{}", request_.range->from, *request_.range->to)
                         : fmt::format("{}-", request_.range->from);
        curl_easy_setopt(easy, CURLOPT_RANGE, rangeText_.c_str());
    }

    switch (request_.method) {
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
            // The size is given explicitly, so that a body with zero bytes in it is not cut at the
            // first one. libcurl reads the body in place.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
            break;
    }
    log::debug("http: {} {}", toString(request_.method), redactUrl(request_.url));
    return std::nullopt;
}

// The deadline moves on with every header line and body chunk, so a slow transfer that keeps
// moving does not reach it. No deadline when the timeout is zero or less.
std::optional<CurlJob::Clock::time_point> CurlJob::idleDeadline() const {
    if (request_.idleTimeout <= 0.0) return std::nullopt;
    auto limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(request_.idleTimeout));
    return lastActivity_ + limit;
}

// Reading the flag clears it, so each call tells only of activity since the one before.
bool CurlJob::takeActivity() {
    return std::exchange(activity_, false);
}

std::size_t CurlJob::headerCallback(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<CurlJob*>(self)->receiveHeader(std::string_view(data, size * count));
}

std::size_t CurlJob::bodyCallback(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<CurlJob*>(self)->receiveBody(std::string_view(data, size * count));
}

// Called once for each header line, and for the blank line that ends them, which has no colon and
// is skipped. Only the first colon splits, so a URL in the value stays whole.
std::size_t CurlJob::receiveHeader(std::string_view line) {
    lastActivity_ = Clock::now();
    activity_ = true;
    std::string_view text = trim(line);
    if (text.starts_with("HTTP/")) {
        // A new answer begins (after a redirect or a 100 Continue): only the last counts.
        response_.headers.clear();
    } else if (std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        response_.headers.add(std::string(trim(text.substr(0, colon))),
                              std::string(trim(text.substr(colon + 1))));
    }
    // Any other count would make libcurl abort the transfer.
    return line.size();
}

// Returning 0 for a chunk makes libcurl stop with a write error; each such path has recorded its
// own reason through refuse() first.
std::size_t CurlJob::receiveBody(std::string_view bytes) {
    lastActivity_ = Clock::now();
    activity_ = true;
    if (route_ == Route::Undecided && !beginBody()) return 0;

    // Checked before the chunk is stored, so nothing past the limit is kept. The offset counts
    // too: with a limit of 1000, an offset of 400 and 500 bytes received, a chunk of 200 would
    // reach 1100 and is refused. Error answers are exempt, as they have their own cut.
    if (route_ != Route::Side && limit_ > 0 &&
        response_.bodyOffset + received_ + static_cast<std::int64_t>(bytes.size()) > limit_) {
        refuse(HttpErrorKind::TooLarge,
               fmt::format("the answer goes past the {} bytes allowed", limit_));
        return 0;
    }
    switch (route_) {
        case Route::Undecided:
        case Route::Refused:
            return 0;
        case Route::Side: {
            // The min keeps the unsigned subtraction from wrapping. Once the room is 0 the rest is
            // dropped but still counted, and the transfer runs to its end.
            std::size_t room = kSideBodyLimit - std::min(kSideBodyLimit, response_.body.size());
            response_.body.append(bytes.substr(0, room));
            break;
        }
        case Route::Memory:
            response_.body.append(bytes);
            break;
        case Route::Stream:
            if (!deliverChunk(bytes)) return 0;
            break;
        case Route::File:
            if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
                refuse(HttpErrorKind::File,
                       fmt::format("cannot write {}: {}", request_.file.string(),
                                   std::strerror(errno)));
                return 0;
            }
            break;
    }
    // Counted only after the chunk is stored, because deliverChunk() uses the old count as the
    // offset of the chunk's first byte.
    received_ += static_cast<std::int64_t>(bytes.size());
    state_->received.store(received_);
    return bytes.size();
}

bool CurlJob::deliverChunk(std::string_view bytes) {
    // An exception must not unwind through libcurl's C frames.
    try {
        if (request_.onChunk(response_.bodyOffset + received_, bytes)) return true;
        refuse(HttpErrorKind::Aborted, "stopped by the body receiver");
    } catch (const std::exception& e) {
        refuse(HttpErrorKind::Aborted, fmt::format("the body receiver failed: {}", e.what()));
    } catch (...) {
        refuse(HttpErrorKind::Aborted, "the body receiver failed");
    }
    return false;
}

// Runs once the headers of the final answer are in. Returns false after recording a failure;
// otherwise route_ is set. The file is opened last, so an answer refused for its status, range or
// size leaves an existing file untouched.
bool CurlJob::beginBody() {
    CURL* easy = asCurl(easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl reports -1 for an unknown length, and contentLength then stays empty.
    if (length >= 0) response_.contentLength = length;

    ContentRange contentRange;
    if (const std::string* text = response_.headers.find("Content-Range"))
        contentRange = parseContentRange(*text);
    // Set before the status check, so a 416 answer still tells the caller the real size.
    response_.resourceSize = contentRange.total;

    if (status < 200 || status > 299) {
        // Error answers never reach the caller's file or stream.
        route_ = Route::Side;
        return true;
    }

    bool restart = false;
    if (request_.range) {
        if (status == 206) {
            // A missing or unreadable Content-Range has no first byte and is refused as well.
            // Joining bytes from elsewhere to an earlier part would corrupt the result.
            if (contentRange.first != request_.range->from) {
                refuse(HttpErrorKind::Range,
                       fmt::format("asked for bytes from {}, the answer starts elsewhere",
                                   request_.range->from));
                return false;
            }
            response_.range = RangeOutcome::Honoured;
            response_.bodyOffset = request_.range->from;
        } else {
            // Another success status means the body is not the requested part but the resource
            // from its start.
            if (!request_.restartOnIgnoredRange) {
                refuse(HttpErrorKind::Range,
                       fmt::format("the server ignored the byte range (status {})", status));
                return false;
            }
            response_.range = RangeOutcome::Restarted;
            // Makes openFile() truncate even in Append mode, or the whole resource would land
            // behind the old part.
            restart = true;
        }
    }
    if (!response_.resourceSize && response_.bodyOffset == 0 && response_.contentLength)
        response_.resourceSize = response_.contentLength;

    // Refuses before any byte is stored when the server announces its length: offset 600 plus 500
    // announced is over a limit of 1000. Without a length, receiveBody() does the check as bytes
    // come in.
    if (limit_ > 0 && response_.contentLength &&
        response_.bodyOffset + *response_.contentLength > limit_) {
        refuse(HttpErrorKind::TooLarge,
               fmt::format("the answer announces {} bytes, more than the {} allowed",
                           response_.bodyOffset + *response_.contentLength, limit_));
        return false;
    }
    state_->offset.store(response_.bodyOffset);
    // -1 tells readers of the shared state that the length is unknown.
    state_->expected.store(response_.contentLength.value_or(-1));

    switch (request_.target) {
        case BodyTarget::Memory:
            route_ = Route::Memory;
            break;
        case BodyTarget::Stream:
            route_ = Route::Stream;
            break;
        case BodyTarget::File:
            if (!openFile(request_.fileMode == FileMode::Append && !restart)) return false;
            route_ = Route::File;
            break;
    }
    return true;
}

bool CurlJob::openFile(bool append) {
    std::error_code ec;
    std::filesystem::path folder = request_.file.parent_path();
    // An error here is not looked at, because opening the file then fails and reports the reason.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    file_.reset(std::fopen(request_.file.c_str(), append ? "ab" : "wb"));
    if (!file_) {
        refuse(HttpErrorKind::File,
               fmt::format("cannot open {}: {}", request_.file.string(), std::strerror(errno)));
        return false;
    }
    return true;
}

// Closing writes out what stdio still buffers, so a full disk may show only here. An earlier
// failure is kept, since it is the cause.
void CurlJob::closeFile() {
    if (!file_) return;
    // Released first, so that file_ does not close it a second time.
    std::FILE* f = file_.release();
    if (std::fclose(f) != 0 && !failure_) {
        failure_ = Failure{
            HttpErrorKind::File,
            fmt::format("cannot write {}: {}", request_.file.string(), std::strerror(errno))};
    }
}

// The first reason wins over later ones. The Refused route makes receiveBody() turn down any
// further chunk.
void CurlJob::refuse(HttpErrorKind kind, std::string what) {
    route_ = Route::Refused;
    if (!failure_) failure_ = Failure{kind, std::move(what)};
}

HttpResponse CurlJob::complete(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    // A body-less answer (HEAD, 204, an empty file) never called the body callback.
    if (code == CURLE_OK && route_ == Route::Undecided) beginBody();
    // Must come before failure_ is read, as closing can set it.
    closeFile();
    // Comes before libcurl's code, which for a refused chunk is only a write error and would hide,
    // say, TooLarge.
    if (failure_) return finish(failure_->kind, failure_->what);
    if (code != CURLE_OK) {
        std::string what = curl_easy_strerror(code);
        if (errorText_[0] != '\0') what += fmt::format(" ({})", errorText_.data());
        return finish(kindOf(code), what);
    }
    if (response_.status < 200 || response_.status > 299)
        return finish(HttpErrorKind::HttpStatus, fmt::format("HTTP {}", response_.status));
    return finish(HttpErrorKind::None, {});
}

// Ends the job with the caller's reason, without waiting for libcurl's result. Bytes already
// written stay in the file.
HttpResponse CurlJob::stop(HttpErrorKind kind, std::string_view what) {
    closeFile();
    return finish(kind, what);
}

// Moves the response out and leaves an empty one, so a job is finished once. A failed answer still
// carries the headers and body received so far. It also works before a handle exists, as when
// prepare() rejects the URL.
HttpResponse CurlJob::finish(HttpErrorKind kind, std::string_view what) {
    HttpResponse out = std::move(response_);
    response_ = HttpResponse{};
    out.bytesReceived = received_;
    out.finalUrl = request_.url;
    if (CURL* easy = asCurl(easy_)) {
        // Asked again because a transfer can break after the status line but before beginBody()
        // has run.
        long status = 0;
        if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status != 0)
            out.status = static_cast<int>(status);
        // The text belongs to the handle, so it is copied into the response.
        char* effective = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            out.finalUrl = effective;
    }
    out.error = kind;
    if (kind != HttpErrorKind::None) {
        std::string message =
            fmt::format("{} {}: {}", toString(request_.method), redactUrl(request_.url), what);
        // Done once for each URL, since after redirects the two can differ and libcurl's error
        // text may quote either.
        message = scrubUrlSecrets(std::move(message), request_.url);
        out.message = scrubUrlSecrets(std::move(message), out.finalUrl);
        log::debug("http: {}", out.message);
    }
    return out;
}

}  // namespace qv::detail
