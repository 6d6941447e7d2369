#pragma once
// The strip drawn behind the bottom banner ad. The ad networks show and hide
// it with the banner (GlobalFunc::ShowBannerBg); the strip is a window of the
// game's menus, which registers it at start-up (core/provided.h).

namespace qv::game {

class BannerBackdrop {
  public:
    static constexpr const char* kName = "BannerBackdrop";
    virtual ~BannerBackdrop() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

namespace GlobalFunc {
// Shows or hides the banner's backdrop, unless the banner is still loading.
void ShowBannerBg(bool show);
}  // namespace GlobalFunc

}  // namespace qv::game
