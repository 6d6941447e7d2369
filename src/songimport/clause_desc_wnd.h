#pragma once
// The notice about importing the player's own songs. The import card opens
// it before the first free import, with an action that goes on with the
// import ("GO!"), and from its info button without one ("OK"). The text
// follows a language change while the notice is open.

#include <functional>
#include <string>

#include "ui/window.h"

namespace qv::game {

class ClauseDescWnd : public Window<ClauseDescWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    // The notice: the texts of "diy_notice_1" to "diy_notice_6", each without
    // its own line breaks and followed by one.
    static std::string NoticeText();
    // Called right after opening; an action makes the confirm button "GO!".
    void SetCloseAction(std::function<void()> action);

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    void ReSetText();
    void onClickCollect();
    void onClickClose();

    std::function<void()> closeAction;
};

}  // namespace qv::game
