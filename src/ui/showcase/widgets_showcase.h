#pragma once
// A screen to try the dialogs, hints, tips, the loading screen and the
// virtualised list by hand and by the scripted driver. The starter (template
// "ui/showcase/WidgetsShowcase") opens WidgetsShowcaseWnd over the running
// game, or over a UI root of its own; that window's buttons call the actions
// of its WidgetsShowcase, whose texts come from the window's template.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/window.h"

namespace qv::game {

class WidgetsShowcase : public Component {
  public:
    static constexpr int kRows = 50;

    Ref<InfiniteScroll> list;
    std::vector<std::string> hints, tips, rows;
    std::string message, chooseTitle, chooseContent, chooseOk, chooseCancel, choseYes, choseNo,
        toast, refreshed, loadedMore;

    void showHint();
    void showMessage();
    void showChoose();
    void showToast();
    void showTip();
    void openGuide();
    void showLoading();

    void onStart() override;

  private:
    static const std::string& pick(const std::vector<std::string>& texts, int n);
    int hints_ = 0;
    int tips_ = 0;
};

class WidgetsShowcaseWnd : public Window<WidgetsShowcaseWnd> {
  protected:
    // A screen of its own: the currency bar stays away.
    bool OnOpen() override {
        mWindowStyle = mWindowStyle + WindowStyle::HideResources;
        return true;
    }
};

// Opens the showcase window once the UI root is up.
class WidgetsShowcaseStarter : public Component {
  public:
    void onStart() override;

  private:
    Routine open();
};

void registerWidgetsShowcase();

}  // namespace qv::game
