#pragma once
// Links and shares leave the game here: web addresses open in the desktop's
// browser, shared text goes to the clipboard.

#include <string>
#include <string_view>

namespace qv::sdk {

// True for an address that starts with http:// or https:// (any case) and
// has something after it. Nothing else is ever opened or fetched.
bool isWebAddress(std::string_view url);
// Opens a web address with xdg-open, as one argument and never through a
// shell. An empty or non-web address opens nothing and gives false.
bool openInBrowser(const std::string& url);
// Puts the text on the clipboard (SDL's video subsystem must be up); false
// when there is no clipboard.
bool copyToClipboard(const std::string& text);

}  // namespace qv::sdk
