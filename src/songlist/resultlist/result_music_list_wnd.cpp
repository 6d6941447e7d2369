/*
 * Builds a song list inside the results screen on Show and takes it down when the component is
 * disabled. Show makes the list if there is none, then hands it fresh copies of the songs; while
 * it is up, a listener redraws its cards on update messages. Disabling undoes both, so a later
 * Show starts anew.
 */
#include "songlist/resultlist/result_music_list_wnd.h"

#include <vector>

#include "core/game_log.h"
#include "core/messages.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/world.h"
#include "songlist/library/song_list_data.h"
#include "songlist/library/ui_song_group.h"
#include "songlist/library/ui_song_list.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/scroller_switcher.h"

namespace qv::game {
namespace {

// The slot belongs to the game context, not to the process, so a new context starts with nothing
// registered.
Ref<ResultMusicListWnd>& registered() {
    return GameContext::current().statics<Ref<ResultMusicListWnd>>(typeid(ResultMusicListWnd));
}

}  // namespace

ResultMusicListWnd* ResultMusicListWnd::Instance() {
    ResultMusicListWnd* found = registered().get();
    if (!found) GameLog::Error("ResultMusicListWnd: no results screen holds a song list");
    return found;
}

void ResultMusicListWnd::onCreate() {
    // The component created last takes the slot, replacing an earlier one.
    registered() = Ref<ResultMusicListWnd>(this);
    infiniteScroll = Ref<InfiniteScroll>(object().getComponent<InfiniteScroll>());
}

void ResultMusicListWnd::Show() {
    Object* holder = world().get(Content);
    if (!holder) {
        GameLog::Error("ResultMusicListWnd: the list holder 'Content' is missing");
        return;
    }
    // Show can run again without a disable in between; the flag keeps it from registering the same
    // listener twice.
    if (!listening_) {
        GlobalFunc::addListener<&ResultMusicListWnd::UpdateAllSong>(
            EMessageType::UpdataAllSkinWeaponAndSong, kNoFilter, this);
        listening_ = true;
    }
    std::vector<SongData> songs;
    for (const SongData* s : SongDataManager::Instance().GetUnlockByAD()) songs.push_back(*s);
    GameLog::Debug("歌曲列表的长度>>{0}", songs.size());
    if (!resultMusicList) makeList(*holder);
    // makeList leaves the pointer empty when it fails, and has logged why.
    if (!resultMusicList) return;
    resultMusicList->TabMenuIndex = 0;
    resultMusicList->SetData(SongListData{std::move(songs)});
}

void ResultMusicListWnd::makeList(Object& holder) {
    resultMusicList = UIItem::Make<UISongList>(&holder);
    Object* listObject = resultMusicList ? resultMusicList->SelfObject() : nullptr;
    if (!listObject) {
        GameLog::Error("ResultMusicListWnd: the song list could not be made");
        resultMusicList.reset();
        return;
    }
    // The scroll view of the list (first child of its first child) hands
    // drags over to the results screen's own view at its ends.
    if (listObject->children().empty() || listObject->children()[0]->children().empty()) return;
    Object* view = listObject->children()[0]->children()[0];
    auto& switcher = view->getOrAddComponent<ScrollerSwitcher>();
    switcher.parent = switcherParent;
    // The template cannot name the list's own view, made only now.
    switcher.child =
        switcherChild ? switcherChild : Ref<ScrollRect>(listObject->getComponent<ScrollRect>());
}

void ResultMusicListWnd::UpdateAllSong(const Message&) {
    if (resultMusicList) resultMusicList->UpdateCards();
}

void ResultMusicListWnd::onDisable() {
    if (!GameContext::exists()) return;  // the whole game is going
    if (InfiniteScroll* own = infiniteScroll.get()) {
        for (Object* view : own->Views())
            if (UISongGroup* group = view->getComponentInChildren<UISongGroup>(true))
                group->DisableClose();
    }
    if (resultMusicList) {
        resultMusicList->Close();
        // From here List() gives null and UpdateAllSong does nothing until the next Show makes a
        // new list.
        resultMusicList.reset();
    }
    if (listening_) {
        GlobalFunc::removeListener<&ResultMusicListWnd::UpdateAllSong>(
            EMessageType::UpdataAllSkinWeaponAndSong, kNoFilter, this);
        listening_ = false;
    }
}

void ResultMusicListWnd::onDestroy() {
    if (!GameContext::exists()) return;
    // Sweeps up whatever is still registered for this object, so no message reaches it after it is
    // gone.
    GlobalFunc::removeListeners(this);
}

std::unique_ptr<Component> ResultMusicListWnd::clone() const {
    // Only the template fields are copied. A copied listening_ would make the clone's Show skip
    // its own registration, and a copied list pointer would have two components filling and
    // closing one list. The clone finds its own InfiniteScroll in onCreate.
    auto copy = std::make_unique<ResultMusicListWnd>();
    copy->Content = Content;
    copy->switcherParent = switcherParent;
    copy->switcherChild = switcherChild;
    return copy;
}

}  // namespace qv::game
