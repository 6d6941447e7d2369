#pragma once
// The driver's `song ID`: brings a song's card into the library's view, the
// way a player scrolls to it. The shown tab is searched first, then the main
// list.

#include <functional>
#include <string>
#include <variant>

namespace qv {
class Object;
}

namespace qv::drive {

// The card's tap target (its enter button, else its body) once it is on
// screen, or why there is none. `frame` lets one frame pass while the list
// moves and refills.
std::variant<Object*, std::string> bringSongCardIntoView(int songId,
                                                         const std::function<void()>& frame);

}  // namespace qv::drive
