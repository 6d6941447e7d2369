#pragma once
// The colour themes of the song library: one gradient per theme id in three
// lists (the themed images' main gradient, the top bars' gradient and the
// backdrop's), and the theme-change event that re-colours the themed UI.
//
// The asset is the package file "Theme/ThemeManager" (.json), loaded on the
// first read of Instance() and kept for the game. Its format:
//
//   { "themes": [ THEME, ... ], "top": [ THEME, ... ], "back": [ THEME, ... ] }
//   THEME    = { "index": 0, "gradient": GRADIENT }
//   GRADIENT = { "colors": [ { "time": 0, "color": "#rrggbb" }, ... ],
//                "alphas": [ { "time": 0, "alpha": 1 }, ... ] }
//
// Positions in a list are theme ids, from 0. Times run 0..1; "alphas" may be
// left out (opaque). A backdrop gradient's first two colour keys are the
// backdrop's top and bottom colours.
//
// Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/color_gradient.h"
#include "platform/canvas/ui_event.h"

namespace qv::game {

struct ThemeData {
    int index = 0;  // editor bookkeeping; not read by the game
    ColorGradient gradient;
};

class ThemeManager {
  public:
    // Subscribers run in subscription order; each names an owner and is
    // dropped with it.
    using ThemeChangeHandler = UiEvent<>;

    static constexpr const char* kAssetPath = "Theme/ThemeManager";

    // The loaded asset, loading it on first use; none when the package lacks
    // it or it cannot be read (the error names the file).
    static ThemeManager* Instance();
    // Loads the asset when none is loaded yet.
    static void Initialize();

    // Reads an asset of the format above; none, with `error` set, when it
    // cannot be read.
    static std::unique_ptr<ThemeManager> parse(std::string_view json, std::string& error);
    static std::unique_ptr<ThemeManager> loadFile(const std::filesystem::path& file,
                                                  std::string& error);

    // Per-asset set-up once loaded (nothing to do so far).
    void Init() {}

    // None for a negative id or one past the end.
    const ThemeData* GetTheme(int index) const { return at(ThemeList, index); }
    const ThemeData* GetTopTheme(int index) const { return at(TopList, index); }
    const ThemeData* GetBackTheme(int index) const { return at(BackList, index); }

    // Runs every subscribed callback once.
    void ChangeTheme();

    std::vector<ThemeData> ThemeList;  // main gradient of themed images
    std::vector<ThemeData> TopList;    // top gradient
    std::vector<ThemeData> BackList;   // backdrop: colour keys 0 and 1 are top and bottom
    ThemeChangeHandler OnThemeChangeHandler;

  private:
    static const ThemeData* at(const std::vector<ThemeData>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
        return &list[static_cast<std::size_t>(index)];
    }
};

}  // namespace qv::game
