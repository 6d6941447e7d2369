#pragma once
// What to ask for and where the answer's body goes.
//
// A body goes to one of three places: kept in memory (the response's body), handed
// piece by piece to a callback, or written to a file. A download that resumes opens
// its file for appending and asks for the bytes from the file's current length on
// (resumeDownload below does both).

#include "platform/net/http_headers.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class HttpMethod { Get, Head, Post };

std::string_view toString(HttpMethod method);

// Bytes [from, to] of the resource, both inclusive; no end means up to its end.
struct ByteRange {
    std::int64_t from = 0;
    std::optional<std::int64_t> to;
};

enum class BodyTarget { Memory, Stream, File };

enum class FileMode {
    Truncate,  // the file is created or emptied before the body is written
    Append,    // the body is added to what the file holds (resuming)
};

// Receives the body piece by piece. `offset` is the position of the first byte of
// `bytes` within the resource: the range start when the server honoured a range,
// else 0 (so a server that ignored the range shows up as a first piece at 0).
// Runs on the client's worker thread, never on the frame thread: it must not touch
// game state without its own synchronisation. Returning false stops the transfer,
// which then completes as aborted; so does an exception, which is caught.
using BodyChunkSink = std::function<bool(std::int64_t offset, std::string_view bytes)>;

// The limit of a memory answer whose request sets none (bytes).
inline constexpr std::int64_t kDefaultMemoryLimit = 16 * 1024 * 1024;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http:// or https:// only; anything else fails at once as a bad URL
    HttpHeaders headers;
    std::string body;  // sent with Post
    std::optional<ByteRange> range;

    double connectTimeout = 10.0;  // seconds to set up the connection
    // Seconds without a received byte (headers or body) after which the transfer ends
    // as a time-out, at the start as much as midway. 0 turns the watchdog off.
    double idleTimeout = 30.0;
    double totalTimeout = 0.0;  // seconds for the whole transfer; 0 means no limit
    int maxRedirects = 5;       // 0 follows none

    // Most bytes the resource may have, counted from its byte 0 (a resumed
    // start included). An answer that announces more is refused before its
    // first byte; one that sends more is cut at the limit, keeps nothing past
    // it, and completes as TooLarge, like a cut transfer. A memory answer is
    // always held to one (kDefaultMemoryLimit when this is 0); a stream or a
    // file only when it is set.
    std::int64_t maxBodyBytes = 0;

    BodyTarget target = BodyTarget::Memory;
    BodyChunkSink onChunk;       // for BodyTarget::Stream
    std::filesystem::path file;  // for BodyTarget::File; missing folders are made
    FileMode fileMode = FileMode::Truncate;

    // When a range was asked for and the server answers 200 with the whole body:
    // true takes the whole body instead (an appending file is emptied first, a stream
    // sees offset 0, the response says Restarted); false stops the transfer before
    // any byte is stored and completes it with a range error.
    bool restartOnIgnoredRange = true;

    static HttpRequest get(std::string url);
    static HttpRequest post(std::string url, std::string body, std::string contentType);
    // The whole resource into `file`, replacing what it held.
    static HttpRequest download(std::string url, std::filesystem::path file);
    // Appends to `file` from its current length on (byte 0 when it does not exist yet).
    static HttpRequest resumeDownload(std::string url, std::filesystem::path file);
    static HttpRequest stream(std::string url, BodyChunkSink onChunk);
};

}  // namespace qv
