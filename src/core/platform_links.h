#pragma once
// Where links are opened and shares go: the running game installs the
// machine's own (a browser, the log); tests install a recorder. Without one
// a link is only logged. Any part may open a link through it.

#include <functional>
#include <string>

namespace qv::game {

struct PlatformLinks {
    std::function<void(const std::string& url)> openUrl;
    std::function<void(const std::string& title, const std::string& text)> share;
};
// The running game's links.
PlatformLinks& platformLinks();

}  // namespace qv::game
