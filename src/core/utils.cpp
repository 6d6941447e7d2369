/*
 * Stateless helpers for colours, network state, layers, file names and package paths. Results come
 * from the arguments, the system's interface list or the current GameContext, so the two package
 * path functions need a game to be current.
 */
#include "core/utils.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <cstdint>

#include "core/game_context.h"
#include "core/util.h"

namespace qv::game::Utils {
namespace {

// Returns 0 to 15, or -1 for any other character, which HexToColor takes as a reason to reject the
// whole text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color HexToColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    const std::size_t n = hex.size();
    // One or two groups of 3 or 4 digits: 3, 4, 6, 7 or 8.
    if (n < 3 || n > 8 || n == 5) return Color::clear();
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < n; ++i)
        if ((d[i] = hexDigit(hex[i])) < 0) return Color::clear();

    std::array<int, 4> rgba{0, 0, 0, 255};
    if (n == 6 || n == 8) {
        for (std::size_t c = 0; c < n / 2; ++c) rgba[c] = d[2 * c] * 16 + d[2 * c + 1];
    } else {
        // Multiplying by 17 doubles a digit: 8 gives 8 * 16 + 8 = 136, and F gives 255.
        for (std::size_t c = 0; c < 3; ++c) rgba[c] = d[c] * 17;
        if (n == 4) rgba[3] = d[3] * 17;
    }
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

bool NetAvailable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // The list can hold entries without an address, hence the null test. The loop ends at the
    // first match and the list is freed on either outcome.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

bool IsWifi() {
    return NetAvailable();
}

void SetLayerRecursively(Object& object, int layerNumber) {
    Util::ChangeChildrenLayer(object, layerNumber);
}

std::string RemoveExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // A dot at or before nameStart belongs to a folder or a hidden file: in "dir.d/file" the dot
    // is at 3 and the name starts at 6, so nothing is cut.
    if (dot == std::string_view::npos || dot <= nameStart) return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string AddExtension(std::string_view path, std::string_view extName) {
    return RemoveExtension(path) + "." + std::string(extName);
}

std::string GetDataDir() {
    return GameContext::current().contentRoot().string();
}

std::string AppContentPath() {
    return "file://" + GameContext::current().contentRoot().string() + "/StreamingAssets/";
}

}  // namespace qv::game::Utils
