/*
 * Filters web addresses before a browser is started, and puts shared text on SDL's clipboard.
 */
#include "platform/sdk/device_links.h"

#include <SDL2/SDL.h>

#include <cctype>

#include "platform/base/log.h"
#include "platform/sdk/spawn_program.h"

namespace qv::sdk {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) {
        if (!url.empty()) log::warn("not a web address, not opened: {}", url);
        return false;
    }
    if (!runProgram("xdg-open", {url})) {
        log::warn("cannot start xdg-open to open a page");
        return false;
    }
    return true;
}

bool copyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL gives 0 for success.
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace qv::sdk
