/*
 * Keeps the open windows of the current game in one list and finds the active one among them.
 * Adding and removing only mark the drawing order stale; the next request for the active window
 * sorts, so a run of changes costs one sort. The bulk closes walk a copy of the list, because a
 * closing window takes itself out of the registry, and then write back what stays.
 */
#include "ui/window_manager.h"

#include <algorithm>
#include <mutex>

#include "core/game_context.h"
#include "ui/i_window.h"

namespace qv::game {
namespace {

struct Registry {
    std::mutex lock;  // guards the list while Add and Remove change it
    bool IsSortingOrderDirty = false;
    std::vector<std::shared_ptr<IWindow>> AllOpenWindow;
};

// Looked up in the current game context on every call, so no reference to the list of an ended
// game is carried over.
Registry& registry() {
    return GameContext::current().statics<Registry>(typeid(Registry));
}

bool sameClass(const IWindow& a, const IWindow& b) {
    return a.WindowClass() == b.WindowClass();
}

}  // namespace

bool WindowManager::typeIs(const IWindow& w, std::type_index type) {
    return w.WindowClass() == type;
}

void WindowManager::Add(const std::shared_ptr<IWindow>& w) {
    if (!w) return;
    auto& r = registry();
    {
        std::lock_guard lock(r.lock);
        // The lock is held here and std::mutex is not recursive, so this has to be the overload by
        // type, which takes no lock itself. A second window of a class thus replaces the first and
        // joins at the end of the list.
        Remove(w->WindowClass());
        r.AllOpenWindow.push_back(w);
    }
    r.IsSortingOrderDirty = true;
}

void WindowManager::Remove(const IWindow* w) {
    if (!w) return;
    auto& r = registry();
    {
        std::lock_guard lock(r.lock);
        std::erase_if(r.AllOpenWindow, [w](const auto& e) { return e.get() == w; });
    }
    r.IsSortingOrderDirty = true;
}

void WindowManager::Remove(std::type_index windowType) {
    auto& r = registry();
    std::erase_if(r.AllOpenWindow,
                  [windowType](const auto& e) { return e && e->WindowClass() == windowType; });
    r.IsSortingOrderDirty = true;
}

std::shared_ptr<IWindow> WindowManager::ActiveWindow() {
    auto& r = registry();
    if (r.IsSortingOrderDirty) Sort();
    // Searches from the top down: with A, B, C in drawing order and C hidden, B is the answer if
    // it may be active.
    for (auto it = r.AllOpenWindow.rbegin(); it != r.AllOpenWindow.rend(); ++it)
        if (*it && (*it)->Visible() && (*it)->CanBeActiveWindow()) return *it;
    return nullptr;
}

void WindowManager::Sort() {
    auto& r = registry();
    // A stable sort on each window's drawing-order key: windows that draw
    // alike keep the order in which they were registered.
    std::vector<std::pair<WindowOrderKey, std::shared_ptr<IWindow>>> keyed;
    keyed.reserve(r.AllOpenWindow.size());
    // Each key is computed once, before the sort, and an empty entry gets the default key instead
    // of being dereferenced.
    for (auto& w : r.AllOpenWindow)
        keyed.emplace_back(w ? windowOrderKey(*w) : WindowOrderKey{}, w);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) r.AllOpenWindow[i] = std::move(keyed[i].second);
    r.IsSortingOrderDirty = false;
}

void WindowManager::SetSortingOrderDirty() {
    registry().IsSortingOrderDirty = true;
}

bool WindowManager::IsSortingOrderDirty() {
    return registry().IsSortingOrderDirty;
}

const std::vector<std::shared_ptr<IWindow>>& WindowManager::AllWindows() {
    return registry().AllOpenWindow;
}

void WindowManager::CloseAll(const std::vector<std::shared_ptr<IWindow>>& noCloseWnds) {
    auto& r = registry();
    auto copy = r.AllOpenWindow;
    std::vector<std::shared_ptr<IWindow>> kept;
    for (auto& w : copy) {
        if (!w) continue;
        bool keep = std::any_of(noCloseWnds.begin(), noCloseWnds.end(),
                                [&](const auto& n) { return n && sameClass(*n, *w); });
        if (keep)
            kept.push_back(w);
        else
            w->Close();
    }
    // kept was filled in list order, so the remaining windows keep their order relative to each
    // other.
    r.AllOpenWindow = std::move(kept);
}

void WindowManager::CloseAll() {
    auto& r = registry();
    auto copy = r.AllOpenWindow;
    for (auto& w : copy)
        if (w) w->Close();
    r.AllOpenWindow.clear();
}

void WindowManager::CloseAll(std::type_index ExceptType) {
    closeAllBut(ExceptType, false);
}

void WindowManager::closeAllBut(std::type_index keep, bool activate) {
    auto& r = registry();
    auto copy = r.AllOpenWindow;
    std::shared_ptr<IWindow> last;
    for (auto& w : copy) {
        if (!w) continue;
        if (w->WindowClass() == keep)
            last = w;
        else
            w->Close();
    }
    r.AllOpenWindow.clear();
    if (last) {
        // Runs while the list is still empty; the window is registered again only afterwards.
        if (activate) last->Active();
        r.AllOpenWindow.push_back(last);
    }
}

void WindowManager::Close(std::type_index WindowType) {
    for (const auto& w : AllWindows())
        if (w && w->WindowClass() == WindowType) {
            // w refers into the list, and Close may erase that entry. The copy keeps the window
            // alive until Close has finished, and the immediate return avoids stepping an iterator
            // that is no longer valid.
            auto held = w;
            held->Close();
            return;
        }
}

}  // namespace qv::game
