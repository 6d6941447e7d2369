#pragma once
// The festival's song group card (template "ui/UISongGroupChris"): the
// festival's title block with its four ways in (gifts, daily tasks, the
// description and the ranking), the time-left strip, and one song card per
// song of the festival group.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "songlist/library/ui_song_group.h"

namespace qv::game {

class UIChristmasTimeLeft;
class SongData;

class UISongGroupChris : public UISongGroup {
  public:
    // Style bits the festival group adds to its cards: the snow style and a
    // hidden index during the festival, the ad and gem styles after it.
    static constexpr int kDuringStyle = 48;
    static constexpr int kAfterStyle = 3;
    // The card templates of the songs: during the festival each song's own
    // festival card, "card/christmas/<SongId>"; once it is over one for all.
    static constexpr const char* kDuringCardFolder = "card/christmas/";
    static constexpr const char* kAfterCard = "card/chris_after/UISongItem";
    static constexpr float kHeightTrim = 88;  // reference px off the summed height

    std::string PrefabName() const override { return "UISongGroupChris"; }

    // Shows or hides the red points of the gift, task and rank buttons.
    void RedPointView(bool gift, bool task, bool rank);
    // The cards made for the songs, in order.
    const std::vector<Ref<UISongItem>>& Cards() const { return cards_; }
    UIChristmasTimeLeft* TimeLeft() const { return timeLeft_.get(); }

    // Set by the template.
    ObjectId mActivity;  // the title block "UIChristmasActivity"
    ObjectId topList;    // the time-left strip is made under it

    void Show() override;
    void Close() override;
    std::unique_ptr<Component> clone() const override;

  protected:
    bool Initialize() override;
    bool OnUpdate() override;

  private:
    void bindButton(const char* name, void (*open)(), const char* event);
    void clearCards();
    UISongItem* makeCard(Object* items, const SongData& song, bool during);

    ObjectId backToTop_;  // "UIBackToTop" under the UI root, when it exists
    std::shared_ptr<UIChristmasTimeLeft> timeLeft_;
    std::vector<Ref<UISongItem>> cards_;
};

}  // namespace qv::game
