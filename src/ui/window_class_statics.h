#pragma once
// Class-wide state of one window class, kept in the game context (never in a
// C++ static) so that it goes with the game: the current instance, the lock
// that guards its making, the class's template (loaded once) and the UI
// camera's culling mask recorded at the class's last opening.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qv {
class Template;
}

namespace qv::game {

struct WindowClassStatics {
    std::mutex syncRoot;
    // Template name to template; a failed load is kept as none.
    std::unordered_map<std::string, std::shared_ptr<const Template>> msWinPrefabs;
    std::uint32_t mCullingMask = 0;
};

template <class T>
struct WindowStatics : WindowClassStatics {
    std::shared_ptr<T> msInstance;
};

}  // namespace qv::game
