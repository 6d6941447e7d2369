/*
 * Shows a ranking card whose one action button opens the leaderboard, and runs the opener's
 * closeAction when the window closes.
 */
#include "songlist/season/chris_rank_wnd.h"

#include "data/constant_data.h"
#include "services/analytic_helper.h"
#include "services/leaderboard.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

bool ChrisRankWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;
    dialog::onClick(Control("closeButton"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    dialog::onClick(Control("ClickButton"), [](Object*) {
        dialog::playClick();
        Leaderboard::Instance().DoLeaderboard(ConstantData::Rank_String_Android());
        AnalyticHelper::FireEvent(Event_Type::xmas_click_ranking_gamecenter);
    });
    // The picture shown matches the leaderboard string used above, which is the Android one.
    if (Object* android = Control("imageAndroid")) android->setActive(true);
    if (Object* ios = Control("imageIOS")) ios->setActive(false);
    return ShadedFestivalWnd::OnOpen();
}

// The action runs at most once per assignment, since the exchange empties the member, and it runs
// before the base releases its hold on the shade.
bool ChrisRankWnd::OnClose() {
    // Taken out first: the action may open windows of its own.
    if (auto action = std::exchange(closeAction, {})) action();
    return ShadedFestivalWnd::OnClose();
}

}  // namespace qv::game
