#pragma once
// Where the reward marks of the progress bar are drawn. A mark belongs at its
// share of the bar, but charts often put two star notes close together near
// the end, and marks at their exact places would sit on top of each other.
// The marks keep their order and at least a mark's width between their
// centres; those pushed past the bar's end are pulled back from it. Only the
// drawing moves: the shares that decide which mark a star flyer makes for
// stay as they are.

#include <array>

namespace qv::game {

// Centres of the marks in bar units (0 = start, `width` = end) for marks that
// belong at `shares` (0..1 of the bar, in order). Marks that would overlap are
// moved apart to `minGap` units, first forward, then back from the bar's end;
// a bar too short for all gaps spreads them evenly over its whole width.
std::array<float, 3> SpreadProgressMarks(const std::array<float, 3>& shares, float width,
                                         float minGap);

}  // namespace qv::game
