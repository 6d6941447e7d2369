#pragma once
// The catalogue search (template "ui/SearchSongWnd"), opened from the
// library's search box: popular songs at once, then as the player types the
// songs whose name or author hold the text. Its back button only hides it,
// so the text, the results and the list position wait for the next visit.

#include <memory>
#include <utility>
#include <vector>

#include "data/song_data.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/window.h"

namespace qv::game {

class UISongItem;

class SearchSongWnd : public Window<SearchSongWnd> {
  public:
    static constexpr int kHotSongs = 6;
    static constexpr int kRowHeight = 244;        // reference pixels
    static constexpr float kNotFoundDrop = -100;  // the hot songs move under the notice
    static constexpr float kListPadding = 56;     // the result list's top and bottom padding

    // The current results; the hot-song cards in order.
    const std::vector<SongData>& Results() const { return mSongs; }
    std::vector<UISongItem*> HotCards() const;
    bool NotFoundShown() const;
    InputField* Input() const { return mInputText.get(); }
    // Results from elsewhere than the search box: InitData(songs) keeps
    // them, InitData() then gives the list one row for each.
    void InitData(std::vector<SongData> songs) { mSongs = std::move(songs); }
    void InitData();

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    friend class Window<SearchSongWnd>;
    SearchSongWnd() = default;

    void bindButtons();
    void fillHotSongs();
    void OnSearch(const std::string& text);
    void showResults(int count, bool notFound);

    Ref<InputField> mInputText;
    Ref<InfiniteScroll> songScroller;
    std::vector<SongData> mSongs;
    ObjectId bottomUI, NotFoundUI, closeBtn, clearInput, Content;
    std::vector<Ref<UISongItem>> botSongItems;
    std::vector<ObjectId> mChildSongsGO;
};

}  // namespace qv::game
