#pragma once
// The game's facade (GlobalFunc) for the seasonal (Christmas) period and the
// colour theme it chooses first.

namespace qv::game::GlobalFunc {

// The seasonal event runs until its configured end (UTC).
bool DuringChristmas();
// The colour theme id: on first use the theme of group row -1 during the
// seasonal event, else of row 1; then the kept value.
int currentTheme();
void setCurrentTheme(int theme);

}  // namespace qv::game::GlobalFunc
