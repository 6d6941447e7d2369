/*
 * Checks four string helpers: the test for a usable HTTP address, the redaction of a URL, the
 * scrubbing of its secrets out of free text, and percent encoding. The first two run through
 * tables and print the input URL on a mismatch, while the other two each check a single input.
 */
#include "platform/net/http_url.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HttpUrl, AcceptsOnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a?b=c", true},
        {"https://example.org/", true},
        {"HTTPS://Example.org/x", true},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org/no-scheme", false},
        {"http://", false},
        {"", false},
        {"not a url", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isHttpUrl(c.url), c.ok) << c.url;
}

TEST(HttpUrl, RedactionDropsQueryFragmentAndUserInfo) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    const Case cases[] = {
        {"https://api.example.org/v3/search?q=cats&key=AbC123",
         "https://api.example.org/v3/search"},
        {"http://user:pw@host.example/p#frag", "http://host.example/p"},
        {"http://host.example:81/p/q", "http://host.example:81/p/q"},
        // Not a URL curl can parse: still cut at the query.
        {"ht!tp://bad url/x?key=AbC123", "ht!tp://bad url/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(redactUrl(c.url), c.redacted) << c.url;
}

TEST(HttpUrl, ScrubbingRemovesQueryAndItsLongValues) {
    const char* url = "http://h.example/p?id=7&key=SECRETKEY123";
    // The secret appears three ways: in the whole URL, in the bare query and on its own. Removing
    // just the URL would leave two copies behind. The id value 7 returns in "port 7", which has to
    // survive.
    std::string text = scrubUrlSecrets(
        std::string("failed ") + url + " / id=7&key=SECRETKEY123 / SECRETKEY123 on port 7", url);
    EXPECT_EQ(text.find("SECRETKEY123"), std::string::npos) << text;
    EXPECT_NE(text.find("http://h.example/p"), std::string::npos) << text;
    EXPECT_NE(text.find("port 7"), std::string::npos) << "short values are left alone: " << text;
}

TEST(HttpUrl, PercentEncodingKeepsOnlyUnreserved) {
    // Encoding goes byte by byte: é is C3 A9 in UTF-8 and so becomes two escapes.
    EXPECT_EQ(percentEncode("a b&c=d/é~-._"), "a%20b%26c%3Dd%2F%C3%A9~-._");
}

}  // namespace
}  // namespace qv
