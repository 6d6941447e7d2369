/*
 * Builds common requests in layers: download and stream start from get, resumeDownload from
 * download, and each changes only the fields it needs, leaving timeouts and limits at their
 * defaults.
 */
#include "platform/net/http_request.h"

#include <system_error>

namespace qv {

std::string_view toString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Head:
            return "HEAD";
        case HttpMethod::Post:
            return "POST";
    }
    return "GET";
}

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::post(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers.set("Content-Type", std::move(contentType));
    return r;
}

HttpRequest HttpRequest::download(std::string url, std::filesystem::path file) {
    HttpRequest r = get(std::move(url));
    r.target = BodyTarget::File;
    r.file = std::move(file);
    return r;
}

HttpRequest HttpRequest::resumeDownload(std::string url, std::filesystem::path file) {
    HttpRequest r = download(std::move(url), std::move(file));
    r.fileMode = FileMode::Append;
    std::error_code ec;
    // The size is taken now, not when the transfer starts, so the file must stay unchanged in
    // between. A file of 1500 bytes asks for byte 1500 onwards; when the size cannot be read, as
    // for a missing file, the range starts at 0.
    std::uintmax_t have = std::filesystem::file_size(r.file, ec);
    r.range = ByteRange{ec ? 0 : static_cast<std::int64_t>(have), std::nullopt};
    return r;
}

HttpRequest HttpRequest::stream(std::string url, BodyChunkSink onChunk) {
    HttpRequest r = get(std::move(url));
    r.target = BodyTarget::Stream;
    r.onChunk = std::move(onChunk);
    return r;
}

}  // namespace qv
