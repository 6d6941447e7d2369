#pragma once
// The song list of the results screen: a component of the results window's
// template (not a window of its own) that fills a plain list of song cards
// with the first 30 songs of the table, to preview or play next.

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"

namespace qv {
class ScrollRect;
struct Message;
}  // namespace qv

namespace qv::game {

class InfiniteScroll;
class ScrollerSwitcher;
class UISongList;

class ResultMusicListWnd : public Component {
  public:
    // The registered component; none (logged) while no results screen made one.
    static ResultMusicListWnd* Instance();

    // Fills the list; the results screen calls it once per opening. Without
    // its list holder it logs and does nothing.
    void Show();
    // Every pooled card redraws itself from its song.
    void UpdateAllSong(const Message& message);

    UISongList* List() const { return resultMusicList.get(); }

    // Template fields.
    ObjectId Content;                // the list is made under it
    Ref<ScrollRect> switcherParent;  // drags pass between these views and the list
    Ref<ScrollRect> switcherChild;

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void makeList(Object& holder);

    Ref<InfiniteScroll> infiniteScroll;
    std::shared_ptr<UISongList> resultMusicList;
    bool listening_ = false;
};

}  // namespace qv::game
