#pragma once
// Asks the player for a rating of one to five stars. The confirm button shows
// once a star is tapped; a confirmed rating is reported, five stars also open
// the store page, and any confirmed rating ends the library's own prompts
// until the daily reset. Cancel reports the stars tapped so far and leaves
// the prompts as they were.

#include <functional>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "ui/widgets/ui_star_five.h"
#include "ui/window.h"

namespace qv::game {

class RateUsWnd : public Window<RateUsWnd> {
  public:
    static constexpr int kRatedCount = DataManager::kRatedCount;

    RateUsWnd() { mCanvasLayer = ECanvasLayer::Guide; }
    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }

    std::string Title() const;
    void SetTitle(const std::string& text);
    std::string Content() const;
    void SetContent(const std::string& text);
    int RateStarNum() const { return mRateStarNum; }

    void OnClickBtnCancel();
    void OnClickIbtnSure();

    std::function<void()> OpenEvent;   // when the window becomes active
    std::function<void()> CloseEvent;  // when it closes

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;

  private:
    void OnStarTapped(int rating);
    static void ShowBackToTop(bool show);

    ECanvasLayer mCanvasLayer;
    Ref<Text> mTitle, mContent;
    ObjectId mBtnOK, mBtnCancel;
    std::shared_ptr<UIStarFive> mStarFive;
    int mRateStarNum = 0;
};

}  // namespace qv::game
