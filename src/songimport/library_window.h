#pragma once
// The home library window, which a song import leaves through and whose
// "mmmm" holder carries the import's controller. The library lives in the
// song list above the import, which registers its LibraryWindow at start-up
// (core/provided.h).

namespace qv::game {

class WindowBase;

class LibraryWindow {
  public:
    static constexpr const char* kName = "LibraryWindow";
    virtual ~LibraryWindow() = default;
    // The open library window, or none.
    virtual WindowBase* Existing() = 0;
};

}  // namespace qv::game
