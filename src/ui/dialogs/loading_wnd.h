#pragma once
// The loading screen of every scene change and level build: a progress
// percentage, one rotating tip page per showing, a return button that leads
// back to "Home", and the banner ad while it is the active window. It is
// opened once and then shown and hidden; scene starts keep it.

#include <string>
#include <vector>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/window.h"

namespace qv::game {

class LoadingWnd : public Window<LoadingWnd> {
  public:
    static constexpr int kVideoSongTips = 1;  // showLoadingTips type of a video song
    static constexpr const char* kHomeScene = "scenes/Home";

    // The tip the next loading screen shows; it runs on across loading
    // screens of the game.
    static int& loadingTipsIndex();

    // 0 or below hides the percentage; the text is "{value}%" either way.
    void UpdateProgress(int value);
    void showLoadingTips(int type);
    void ShowReturn(bool show);
    void OnClickReturn();
    void UpdateText(const std::string& text);
    // Fades the screen out (0.6 s), then hides it.
    void FadeHide();

    void Show() override;
    void Hide() override;

    Text* progress() const { return mProgress.get(); }
    Object* returnButton() const;
    // The tip pages "tip0", "tip1", ... under "LoadingTipsN".
    std::vector<Object*> tipPages() const;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Common; }

  protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    Ref<Text> textTips;
    Ref<Text> mProgress;
    ObjectId musicWava, uig2, mReturnBtn, mLoadingTip, mLoadingTipN, mLoadingYTB;
    std::vector<ObjectId> tips;
};

}  // namespace qv::game
