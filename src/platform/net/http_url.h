#pragma once
// URL checks and redaction. Request URLs often carry keys in their query
// ("...&key=..."), so anything that logs or reports a URL goes through
// redactUrl first, and error texts through scrubUrlSecrets.

#include <string>
#include <string_view>

namespace qv {

// True for an absolute URL with the scheme http or https (any case) and a host.
bool isHttpUrl(std::string_view url);

// The URL without user name, password, query and fragment: safe to log.
std::string redactUrl(std::string_view url);

// Returns text with every trace of url's secrets replaced: the whole URL by its
// redacted form, its query and each query value by "***".
std::string scrubUrlSecrets(std::string text, std::string_view url);

// Percent-encodes every byte but unreserved ones (A-Z a-z 0-9 - . _ ~), for a query value.
std::string percentEncode(std::string_view text);

}  // namespace qv
