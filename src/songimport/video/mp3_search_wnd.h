#pragma once
// The video search: a search field, a grid of result cells (thumbnails), the
// how-to text, and for a chosen video the loading mask with its count-down and
// stage texts, and the network-error panel. Search and details go to the host
// in the setting video_api_url with the key video_api_key; with no host the
// error panel shows at once. The window's own routines (the request and its
// time-out) run on UIRoot, so that a search carries on while it is hidden.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "songimport/video/video_search_api.h"
#include "ui/window.h"

namespace qv {
class Text;
}

namespace qv::game {

class UIYoutubeItem;
class ShowCountDown;

class Mp3SearchWnd : public Window<Mp3SearchWnd> {
  public:
    static constexpr float kLoadingCountDown = 15.0f;  // s of the mask's first count

    // The player waits for this window's work (a search or an import).
    bool isActive = true;
    // Results of the last answered search are on view.
    bool searchView = false;
    std::vector<VideoInfo> videoInfos;
    int itemNumMax = 0;
    int itemNum = 0;
    std::string lastSearchKey;
    Ref<UIYoutubeItem> CurDownLoadItem;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Common; }

    void OnClickClose();
    void OnClickSearch();
    void OnClickNetRetry();
    void OnClickNetCancel();
    void OnClickReturnBtn();
    void OnClickClear();

    void InitData(const std::vector<VideoInfo>& infos);
    void ShowSearchResult();
    void ResetText();

    // Used by the cells.
    void SetCurDownLoadCoro(UIYoutubeItem* item);
    void StartLoading();
    void CancelLoading();
    void SetText(int index);
    void NetErrorUI();
    void SetWaitText(const std::string& text);

    // The search address and API key from the settings; empty when unset.
    static std::string ApiHost();
    std::vector<UIYoutubeItem*> Cells() const;
    bool NetErrorShown() const;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    friend class Window<Mp3SearchWnd>;
    Mp3SearchWnd() = default;

    void Initialize();
    void startSearch();
    void stopSearch();
    void onSearchAnswer(int status, bool ok, const std::string& body, const std::string& error);
    void show(ObjectId id, bool on) const;
    Text* textOf(ObjectId id) const;
    void moveGrid(float x) const;

    RoutineHandle timeOutCoroutine;
    RoutineHandle searchOnLinePic;
    std::shared_ptr<int> searchAlive_;  // owner of the answer of the running search
    std::vector<Ref<UIYoutubeItem>> youtubeItems;
    Ref<ShowCountDown> _countDown;
    ObjectId searchBox, GridRoot, descriptions, searching, botTips, loadingMask, waitTips,
        loadingTips, loadingImage, netErrorPanel, des4Info, info, progress;
    bool listening_ = false;
    bool searchPending_ = false;  // a search is out, or its thumbnails are not all in
};

}  // namespace qv::game
