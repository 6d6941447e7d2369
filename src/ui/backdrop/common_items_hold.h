#pragma once
// A shade that holds the whole screen holds the common items too. The
// currency bar, the bottom menu and the common back button stand on the
// Common canvas, drawn above the window layers below it: while anything
// holds them (the dim backdrop under a dialog, a pop-up with a shade of its
// own), they draw just below the highest holder's layer canvas, dimmed by its
// shade like the rest, and let touches fall through to it. Holds are counted
// by holder, so one holder letting go while another still holds changes
// nothing but the layer they draw below.

#include <string_view>

namespace qv::game {

enum class ECanvasLayer : int;

namespace CommonItemsHold {

// `holder` holds the common items below the canvas of `layer` (again: moves
// its hold to that layer). A layer at or above the Common canvas holds
// nothing, being drawn above the items already.
void Hold(std::string_view holder, ECanvasLayer layer);
// `holder` lets go; the items draw with the Common canvas once none holds.
void Release(std::string_view holder);
bool Held();

}  // namespace CommonItemsHold
}  // namespace qv::game
