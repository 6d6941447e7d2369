#include "songimport/cau_wnd.h"

#include "data/data_manager.h"
#include "services/ads_manager.h"
#include "songimport/music_scan.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

bool CauWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    dialog::onClick(Control("closeBtn"), [this](Object*) { onClickClose(); });
    dialog::onClick(Control("BtnCollect"), [this](Object*) { onClickCollect(); });
    return WindowBase::OnOpen();
}

void CauWnd::onClickCollect() {
    // Once the free import is used, each import starts from a rewarded ad,
    // so the notice does not start one by itself.
    const bool askAgain = DataManager::HasFreeTryDIY() == 0;
    onClickClose();
    if (askAgain) GlobalFunc::GetPerMissionScanning();
}

void CauWnd::onClickClose() {
    dialog::playClick();
    Close();
}

void CauWnd::OnActive() {
    WindowBase::OnActive();
    if (!holdsBanner_) AdsManager::ShowBanner();
    holdsBanner_ = true;
}

void CauWnd::OnDeactive() {
    WindowBase::OnDeactive();
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
}

}  // namespace qv::game
