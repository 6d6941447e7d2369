#pragma once
// The settings page of the home screen. The bottom menu's settings tab opens
// it outside the window registry and shows it by moving it on screen (x 0) or
// off it; it stays open while hidden. It holds six saved switches (music,
// sound effects, hit sound, vibration, camera shake, visual effects) and the
// entries to the language list, the delay calibration, rating, sharing, the
// about window, the privacy and terms pages and the tutorial replay. Every
// switch is a DataManager value that its user reads where it is used; the
// page stores it and applies the few effects that must show at once.

#include <functional>
#include <string>

#include "platform/scene/component_ref.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/widgets/switcher.h"
#include "ui/window.h"

namespace qv::game {

class SettingWnd : public Window<SettingWnd> {
  public:
    SettingWnd();

    // The version line: the localized word "Version", a space, the version.
    static std::string VersionLine(const std::string& word, const std::string& version);
    // A tap's new value: 1 when the stored value is 0 or less, else 0.
    static int Flipped(int stored) { return stored > 0 ? 0 : 1; }
    void DisplayVersion();
    // Shows the version line and the visual-effect switch again.
    void ResetAll();

    // The visual-effect prompt's pending answers (each set by one tap on the
    // row and dropped once used).
    dialog::Callback onclickOk, onclickCancel;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    void Initialize();
    void ShowSwitches();
    Switcher* bindSwitch(const char* row, std::function<void()> onTap);
    void bindEntry(const char* row, std::function<void()> onTap);
    // The click, then the stored value flipped, stored and shown; the new value.
    int flip(int (*stored)(), void (*store)(int), Ref<Switcher>& look, bool click = true);

    void OnClickMusic();
    void OnClickSound();
    void OnClickHitSound();
    void OnClickVibrate();
    void OnClickCameraShake();
    void OnClickVisualEffect();
    void VisualEffectTurn();
    void VisualEffectTurnCancel();
    void OnClickTutorial();
    void OnClickClose();

    Ref<Text> mLangText, mVersionText;
    Ref<Switcher> mSoundSwitcher, mVisualEffectSwitcher, mCameraShakeSwitcher, mMusicSwitcher,
        mVibrateSwitcher, mHitSoundSwitcher;
    ObjectId mVibrateBtn, mAboutUsBtn, mShare, mRate;  // row objects
    std::string confirm, cancel, tip;
    // The device, taken once, for the visual-effect events.
    std::string model;
    int ram = 0;  // MB
};

}  // namespace qv::game
