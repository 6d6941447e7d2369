/*
 * Decides whether a finished run invites to the hard chart and, if so, shows the row and keeps its
 * layout in step with the language. TryShowHardTips runs the check, stores two marks, registers
 * the language handler and activates the objects; each language change then restarts a short
 * layout routine. The check must run before the new star rank is saved, since it compares against
 * the saved one.
 */
#include "meta/settlement/settle_bottom_ui_panel.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "data/song_data.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/canvas/layout_group.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

void SettleBottomUIPanel::onDestroy() {
    // At the game's end the language manager may be gone before the panel.
    if (localizationHandler && GameContext::exists())
        LanguagesManager::Instance().OnLanguageChange.remove(this);
    localizationHandler = false;
}

bool SettleBottomUIPanel::NeedShowHardTips(int rank) const {
    const auto& song = DataManager::PlaySong();
    // With 1 star saved, rank 2 qualifies; with 2 saved, rank 2 does not.
    return song && song->ModeType() == 0 && rank > 1 && rank > song->StarNum() &&
           song->ExistHardLevel == 1;
}

bool SettleBottomUIPanel::TryShowHardTips(int rank) {
    if (!NeedShowHardTips(rank)) return false;
    DataManager::PlaySong()->SethasHardModeToPlay(1);
    DataManager::SetcanPopMoreHardModeTip(1);
    Object* tip = world().get(hardModeTip);
    if (!tip) {
        GameLog::Error("unlockHardTips is null");
        return false;
    }
    // The flag keeps repeated calls from adding a second handler and tells onDestroy whether there
    // is one to remove.
    if (!localizationHandler) {
        LanguagesManager::Instance().OnLanguageChange.add(this, [this] { refreshLayout(); });
        localizationHandler = true;
    }
    tip->setActive(true);
    if (Object* badge = world().get(newText)) badge->setActive(true);
    AnalyticHelper::FireEvent("show_settlement_unlock");
    dialog::onClick(world().get(hardBtn), [](Object*) {
        if (SettlementWnd::Exist()) SettlementWnd::Instance()->OnClickHardMode();
    });
    refreshLayout();
    return true;
}

void SettleBottomUIPanel::refreshLayout() {
    OnHasChanged(hardModeTip);
}

void SettleBottomUIPanel::OnHasChanged(ObjectId layout) {
    // A routine stopped between its two waits leaves the group disabled; the new one enables it at
    // its end.
    layoutRoutine_.stop();
    layoutRoutine_ = startRoutine(*this, ChangeLocalizationTxtLayout(layout));
}

Routine SettleBottomUIPanel::ChangeLocalizationTxtLayout(ObjectId layout) {
    co_await nextFrame();
    Object* row = world().get(layout);
    LayoutGroup* group = row ? row->getComponent<LayoutGroup>() : nullptr;
    if (!group) co_return;
    group->setEnabled(false);
    co_await nextFrame();
    // The row may have been destroyed during the wait, so both pointers are fetched again.
    if ((row = world().get(layout)) && (group = row->getComponent<LayoutGroup>()))
        group->setEnabled(true);
}

void SettleBottomUIPanel::Close() {
    if (SettlementWnd::Exist()) SettlementWnd::Instance()->Close();
}

}  // namespace qv::game
