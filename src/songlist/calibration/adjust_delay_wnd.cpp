/*
 * Wires the calibration panel to a window: opening finds the panel and the close label in the
 * template and subscribes to language changes, and the panel's close event closes the window,
 * which ends the subscription and brings the home music back.
 */
#include "songlist/calibration/adjust_delay_wnd.h"

#include "core/game_log.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "data/song_rules.h"
#include "data/ui_localization.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/sound.h"

namespace qv::game {

bool AdjustDelayWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources;
    Initialize();
    return WindowBase::OnOpen();
}

void AdjustDelayWnd::Initialize() {
    Object* panel = Control("pfb_NewMusicAdjustmentPanel");
    mPanel = panel ? panel->getComponent<NewMusicAdjustmentPanel>() : nullptr;
    if (!mPanel) GameLog::Error("(AdjustDelayWnd)the template has no calibration panel");
    mtext = dialog::textOf(Control("TextClose"));
    ResetText();
    // The lambda holds this window's pointer, so OnClose must remove the listener under the same
    // type, key and owner.
    GlobalFunc::addListener(EMessageType::LanguagleChangeUI, "", this,
                            [this](const Message&) { ResetText(); });
    if (NewMusicAdjustmentPanel* p = mPanel.get()) p->closeEvent = [this] { Close(); };
}

void AdjustDelayWnd::ResetText() {
    Text* label = mtext.get();
    if (!label) return;
    label->text = UILocalization::Name("calibration_done");
    label->style.size = CloseLabelSize(DataManager::Language());
}

bool AdjustDelayWnd::OnClose() {
    GlobalFunc::removeListener(EMessageType::LanguagleChangeUI, "", this);
    GlobalFunc::PlayBackMusic();
    GlobalFunc::ChangeMusicNotes();
    // When the panel's own Close led here, the new delay is already stored, since the panel saves
    // before it raises closeEvent.
    AnalyticHelper::FireEvent(Event_Type::btn_setting_adjustment_ok,
                              {{"time", DataManager::MusicDelayTime()}});
    return WindowBase::OnClose();
}

}  // namespace qv::game
