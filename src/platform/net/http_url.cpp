#include "platform/net/http_url.h"

#include <curl/curl.h>

#include <memory>

namespace qv {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlStringDeleter {
    void operator()(char* s) const { curl_free(s); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

// Parses any scheme so that a refused URL can still be redacted by the same rules.
UrlPtr parse(std::string_view url) {
    UrlPtr u(curl_url());
    if (!u) return nullptr;
    std::string text(url);
    if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return nullptr;
    return u;
}

std::string part(CURLU* u, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(u, which, &raw, 0) != CURLUE_OK) return {};
    CurlString owned(raw);
    return owned ? std::string(owned.get()) : std::string();
}

bool equalsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// Fallback for text that is not a URL at all: cut at the query or fragment and
// drop anything that looks like user info.
std::string redactLoosely(std::string_view url) {
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    std::size_t authority = kept.find("://");
    std::size_t hostStart = authority == std::string_view::npos ? 0 : authority + 3;
    std::size_t pathStart = kept.find('/', hostStart);
    std::size_t at = kept.rfind('@', pathStart);
    if (at != std::string_view::npos && at >= hostStart) {
        return std::string(kept.substr(0, hostStart)) + std::string(kept.substr(at + 1));
    }
    return std::string(kept);
}

constexpr std::size_t kMinSecretLength = 4;

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

bool isHttpUrl(std::string_view url) {
    UrlPtr u = parse(url);
    if (!u) return false;
    std::string scheme = part(u.get(), CURLUPART_SCHEME);
    if (!equalsLower(scheme, "http") && !equalsLower(scheme, "https")) return false;
    return !part(u.get(), CURLUPART_HOST).empty();
}

std::string redactUrl(std::string_view url) {
    UrlPtr u = parse(url);
    if (!u) return redactLoosely(url);
    curl_url_set(u.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0);
    std::string out = part(u.get(), CURLUPART_URL);
    return out.empty() ? redactLoosely(url) : out;
}

std::string scrubUrlSecrets(std::string text, std::string_view url) {
    std::string redacted = redactUrl(url);
    replaceAll(text, url, redacted);

    std::size_t q = url.find('?');
    if (q == std::string_view::npos) return text;
    std::string_view query = url.substr(q + 1);
    query = query.substr(0, query.find('#'));
    replaceAll(text, query, "***");
    // Each value on its own too, in case a message quotes one piece of the query.
    while (!query.empty()) {
        std::size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        std::size_t eq = pair.find('=');
        // Short values (flags, small numbers) are no secrets, and replacing them would
        // mangle port numbers and the like in the message.
        if (eq != std::string_view::npos && pair.size() - eq - 1 >= kMinSecretLength)
            replaceAll(text, pair.substr(eq + 1), "***");
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
    return text;
}

std::string percentEncode(std::string_view text) {
    // The handle argument of curl_easy_escape is unused by this libcurl.
    CurlString raw(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return raw ? std::string(raw.get()) : std::string();
}

}  // namespace qv
