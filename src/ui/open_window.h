#pragma once
// The game's facade (GlobalFunc) for opening windows: every part opens its
// windows through OpenWnd, which shows the window when it is open and opens
// it when it is not.

#include <functional>
#include <string>

#include "core/game_log.h"
#include "ui/window.h"

namespace qv::game::GlobalFunc {

// Shows window T (opening it first when it is not open), then runs onOpen.
// Logs "<T>_startTime:", "<T>_endTime:" and "<T>_delta:" with real seconds.
template <class T>
void OpenWnd(std::function<void()> onOpen = {});
// Runs onLoad at once; nothing needs preloading.
inline void PreloadWnd(const std::function<void()>& onLoad) {
    if (onLoad) onLoad();
}

namespace global_func_detail {
double realSeconds();
}

template <class T>
void OpenWnd(std::function<void()> onOpen) {
    const std::string name = Window<T>::Instance()->ClassName();
    const double start = global_func_detail::realSeconds();
    GameLog::Debug("{}_startTime:{}", name, start);
    PreloadWnd([&] {
        auto window = Window<T>::Instance();
        if (Window<T>::Exist())
            window->Show();
        else
            window->Open();
        if (onOpen) onOpen();
    });
    const double end = global_func_detail::realSeconds();
    GameLog::Debug("{}_endTime:{}", name, end);
    GameLog::Debug("{}_delta:{}", name, end - start);
}

}  // namespace qv::game::GlobalFunc
