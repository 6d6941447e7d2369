/*
 * Answers song import's request for the home library with the LevelWnd that exists at that moment,
 * or null, without opening one or keeping a pointer to it.
 */
#include "songlist/library/library_window_provider.h"

#include <memory>

#include "core/provided.h"
#include "songimport/library_window.h"
#include "songlist/library/level_wnd.h"

namespace qv::game {
namespace {

class LevelWndLibrary : public LibraryWindow {
  public:
    WindowBase* Existing() override {
        return LevelWnd::Exist() ? LevelWnd::Instance().get() : nullptr;
    }
};

}  // namespace

void ProvideLibraryWindow() {
    provide<LibraryWindow>(std::make_shared<LevelWndLibrary>());
}

}  // namespace qv::game
