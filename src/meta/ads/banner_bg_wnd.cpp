#include "meta/ads/banner_bg_wnd.h"

#include "ui/dialogs/dialog_support.h"

namespace qv::game {
namespace {

ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

}  // namespace

bool BannerBgWnd::OnOpen() {
    mTitle = dialog::textOf(Control("Title"));
    mBtnCancleText = dialog::textOf(Control("BtnCancleText"));
    mCloseBtn = idOf(Control("CloseBtn"));
    BtnFree = idOf(Control("BtnFree"));
    ModeRoot = idOf(Control("ModeRoot"));
    // Drawn behind the banner, above whichever window is active: the
    // backdrops of that window stay as they are.
    mWindowStyle = mWindowStyle + WindowStyle::IgnoreBlur;
    WindowBase::OnOpen();
    return true;
}

std::string BannerBgWnd::Title() const {
    return dialog::textValue(mTitle.get());
}

void BannerBgWnd::SetTitle(std::string_view text) {
    dialog::setText(mTitle.get(), std::string(text));
}

std::string BannerBgWnd::BtnCancleContent() const {
    return dialog::textValue(mBtnCancleText.get());
}

void BannerBgWnd::SetBtnCancleContent(std::string_view text) {
    dialog::setText(mBtnCancleText.get(), std::string(text));
}

}  // namespace qv::game
