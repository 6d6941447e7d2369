/*
 * Fills the pause window's texts, sets ornaments on both sides of its title and leads its two
 * buttons back into the run or out of it. Continuing sends LevelResume, which the in-level HUD
 * window passes to its panel. Quitting closes the window and then takes one of three ways,
 * depending on the tutorial flags in DataManager. A banner ad is held while the window is active.
 */
#include "level/hud/pause_wnd.h"

#include <algorithm>

#include "core/messages.h"
#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/ui_localization.h"
#include "level/hud/hud_run.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/text_get_size.h"

namespace qv::game {
namespace {

// Without a current song there is no id to report, so the event is dropped.
void songEvent(Event_Type type) {
    if (const auto& song = DataManager::PlaySong()) AnalyticHelper::SongEvent(type, song->SongId);
}

}  // namespace

bool PauseWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::BackgroundBlur;
    Object* quit = Control("BtnBack");
    Object* carryOn = Control("BtnContinue");
    dialog::onClick(quit, [this](Object*) { OnClickQuit(); });
    dialog::onClick(carryOn, [this](Object*) { OnClickContinue(); });
    dialog::setText(dialog::textOf(Control("Label", carryOn)), UILocalization::Name("continue"));
    dialog::setText(dialog::textOf(Control("Label", quit)), UILocalization::Name("Quit"));
    // The run's progress is not shown here; the element keeps a fixed text.
    dialog::setText(dialog::textOf(Control("TextProgress")), "90%");
    Object* title = Control("TextDescrition");
    pauseTxt = dialog::textOf(title);
    tGetSize = title ? title->getComponent<TextGetSize>() : nullptr;
    Object* left = Control("LeftSplit");
    Object* right = Control("RightSplit");
    mLeftPoint = left ? left->getComponent<Image>() : nullptr;
    mRightPoint = right ? right->getComponent<Image>() : nullptr;
    dialog::setText(pauseTxt.get(), UILocalization::Name("pause"));
    // The title's text must be set before this, because the ornaments are placed by its measured
    // width.
    placeOrnaments();
    songEvent(Event_Type::show_pause);
    return true;
}

void PauseWnd::placeOrnaments() {
    Text* title = pauseTxt.get();
    if (!title) return;
    const float preferred = tGetSize ? tGetSize->GetSize().x : title->preferredWidth();
    // The title counts as no wider than its own box. A preferred width of 300 in a box of 200
    // gives 200, which puts the ornaments at -125 and 125.
    const float w = std::min(preferred, title->rectTransform().size().x);
    if (Image* left = mLeftPoint.get())
        left->rectTransform().setAnchoredPosition({-w / 2 - imgAndTxtDelta, 0});
    if (Image* right = mRightPoint.get())
        right->rectTransform().setAnchoredPosition({w / 2 + imgAndTxtDelta, 0});
}

void PauseWnd::OnActive() {
    WindowBase::OnActive();
    // The flag pairs one show with one close, even if the window is activated twice in a row.
    if (!holdsBanner_) AdsManager::ShowBanner();
    holdsBanner_ = true;
}

void PauseWnd::OnDeactive() {
    WindowBase::OnDeactive();
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
}

void PauseWnd::OnClickContinue() {
    songEvent(Event_Type::btn_pause_continue);
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelResume);
    Close();
}

void PauseWnd::OnClickQuit() {
    Close();
    if (DataManager::IsNeedTutorial()) {
        // In the first tutorial the first-song panel takes over and the run is marked as ended; in
        // a later one both tutorial flags are cleared and the home scene loads.
        if (DataManager::FirstTutorial() == 1) {
            HudRun::ShowFirstSongPanel();
            HudRun::MarkRunEnded();
        } else {
            DataManager::SetNeedTutorial(0);
            DataManager::SetFirstTutorial(0);
            GlobalFunc::LoadScene("Home");
            AnalyticHelper::FireEvent(Event_Type::btn_pause_tutorial_back);
        }
        // A tutorial run must not reach the message below, which ends an ordinary run.
        return;
    }
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelGameOverDirectly);
    AnalyticHelper::FireEvent(Event_Type::btn_pause_back);
}

}  // namespace qv::game
