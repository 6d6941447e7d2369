#pragma once
// The newcomer's gift after the very first results: a weapon turning in a
// frame, a close button, and a confirm button that equips the weapon and
// goes straight on to the next song. The gift shows once per installation.

#include <functional>
#include <memory>

#include "platform/scene/object_id.h"
#include "ui/window.h"

namespace qv::game {

class SongData;

class NewUserRewardWnd : public Window<NewUserRewardWnd> {
  public:
    static constexpr int kGiftWeaponId = 4009;
    static constexpr float kSpinDegreesPerSecond = 45;  // about its vertical axis
    static constexpr float kModelScale = 20;            // weapon units to the frame camera's view

    // Opens the window and stages the gift's weapon in its frame.
    void ShowWnd();
    void ClickClose();
    void ClickConfirm();
    // The action of a dismissal (the close button); a confirm skips it.
    void SetCloseEvent(std::function<void()> action) { closeEvent = std::move(action); }

    // For tests and the driver.
    const SongData* nextSongToPlay() const { return nextSong.get(); }
    Object* weaponModel() const;

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void stageWeapon();

    ObjectId closeBtn, confirmBtn;
    std::function<void()> closeEvent;
    std::function<void()> realcloseEvent;
    std::shared_ptr<SongData> mSongData, nextSong;
    ObjectId weaponObj;
    ObjectId mFrame;
};

}  // namespace qv::game
