#pragma once
// The outcome of one transfer, handed to its completion callback.

#include "platform/net/http_headers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class HttpErrorKind {
    None,
    Network,     // no connection, reset, protocol failure, too many redirects
    Timeout,     // connect or total time-out, or the idle watchdog
    Aborted,     // abort(), the owner went away, the client closed, or the stream sink said stop
    HttpStatus,  // the final answer was not 2xx (a 3xx only when redirects are not followed)
    BadUrl,      // not an http(s) URL
    File,        // the body's file could not be opened or written
    Range,       // the answer did not fit the asked range (see restartOnIgnoredRange)
    TooLarge,    // the body went past the request's maxBodyBytes: cut off there
};

std::string_view toString(HttpErrorKind kind);

enum class RangeOutcome {
    NotAsked,
    Honoured,   // 206 with the asked start: the body continues the resource there
    Restarted,  // the server sent the whole resource from byte 0 instead
};

struct HttpResponse {
    int status = 0;       // 0 when no answer arrived
    HttpHeaders headers;  // of the final answer, after redirects
    // Memory target: the body. Other targets: empty, but for a non-2xx answer, whose
    // body lands here (first 64 KiB) and never in the file or stream.
    std::string body;
    std::int64_t bytesReceived = 0;             // body bytes of this transfer
    std::optional<std::int64_t> contentLength;  // of this answer's body, when announced
    // Size of the whole resource when known: from Content-Range (also on a 416),
    // or the content length of a full answer.
    std::optional<std::int64_t> resourceSize;
    std::int64_t bodyOffset = 0;  // where this body starts within the resource
    RangeOutcome range = RangeOutcome::NotAsked;
    // Where the answer came from after redirects. It may hold query secrets: log
    // it through redactUrl only.
    std::string finalUrl;

    HttpErrorKind error = HttpErrorKind::None;
    // Says what failed, with the method and the URL without its query; never holds
    // query values.
    std::string message;

    bool ok() const { return error == HttpErrorKind::None; }
};

}  // namespace qv
