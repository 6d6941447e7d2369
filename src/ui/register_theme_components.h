#pragma once
// Registers the theme-coloured UI components for templates: ThemeChanged,
// UIGradient2, TextGetSize and TextUnderLine. Call once at start-up.

namespace qv::game {

void registerThemeComponents();

}  // namespace qv::game
