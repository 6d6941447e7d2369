/*
 * Binds the rows of the settings page to their handlers, shows the stored switch values, and saves
 * each change before passing it on to sound, rendering or analytics. On opening, Initialize has to
 * come first, because DisplayVersion and ShowSwitches write through the references it stores. Five
 * switches change at once through flip. The visual effect switch asks first and keeps its two
 * pending answers in onclickOk and onclickCancel until one is chosen.
 */
#include "meta/settings/setting_wnd.h"

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/messages.h"
#include "core/provided.h"
#include "core/render_quality.h"
#include "core/scene_loading.h"
#include "core/sharing.h"
#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/ui_localization.h"
#include "meta/currency/ui_resource_bar.h"
#include "meta/rateus/rate_us_wnd.h"
#include "meta/settings/about_us_wnd.h"
#include "meta/settings/language_wnd.h"
#include "meta/settings/setting_tab.h"
#include "platform/base/device_facts.h"
#include "services/analytic_helper.h"
#include "songlist/calibration/adjust_delay_wnd.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/ui_song_group.h"
#include "ui/backdrop/backdrop_colors.h"
#include "ui/dialogs/quick_dialogs.h"
#include "ui/open_window.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

#ifndef QV_VERSION
#define QV_VERSION "0"
#endif

namespace qv::game {
namespace {

void fire(std::string_view name, AnalyticParams params = {}) {
    AnalyticHelper::FireEvent(name, std::move(params));
}

// The card of the home song in every group of the library shows its
// music-note mark while the home music is on.
void markHomeSong(bool on) {
    if (!LevelWnd::Exist()) return;
    const int songId = DataManager::mBackgroundId();
    // A null group and a group without the song both give a null card, and both are skipped.
    for (UISongGroup* group : LevelWnd::Instance()->GetSongList())
        if (UISongItem* card = group ? group->FindSongPos(songId) : nullptr) card->SetMusicNote(on);
}

}  // namespace

SettingWnd::SettingWnd() {
    // Without a game context the window can still be constructed; model and ram then keep their
    // initial values. Both are sent only with the answers to the visual effect prompt.
    if (GameContext::exists()) {
        model = GameContext::current().device().deviceModel;
        ram = GameContext::current().device().memoryMb;
    }
}

std::string SettingWnd::VersionLine(const std::string& word, const std::string& version) {
    return fmt::format("{} {}", word, version);
}

bool SettingWnd::OnOpen() {
    mWindowStyle =
        mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background + WindowStyle::MainMenu;
    Initialize();
    DisplayVersion();
    ShowSwitches();
    // The page stays open across language changes: its version line follows.
    GlobalFunc::addListener(EMessageType::LanguagleChangeUI, "", this,
                            [this](const Message&) { DisplayVersion(); });
    // The row was stored by id in Initialize, so it is looked up and checked here. Pads do not
    // show it.
    if (Object* vibrate = GameContext::current().world().get(mVibrateBtn))
        vibrate->setActive(!DataManager::isPad());
    return WindowBase::OnOpen();
}

bool SettingWnd::OnClose() {
    // Has to name the same message, key and owner as the registration in OnOpen. The listener
    // captures this window and must not stay registered after it closes.
    GlobalFunc::removeListener(EMessageType::LanguagleChangeUI, "", this);
    return WindowBase::OnClose();
}

void SettingWnd::OnActive() {
    // The page can become active again without being opened anew, so the texts and the switch that
    // may be out of date are refreshed here.
    ResetAll();
    GlobalFunc::ChrisBowlView(true);
    WindowBase::OnActive();
}

void SettingWnd::OnDeactive() {
    GlobalFunc::ChrisBowlView(false);
    WindowBase::OnDeactive();
}

// Logs and returns null when the row or its switch is missing. The tap is bound before the switch
// is looked for, so a row without one still responds and stores its setting. The search is limited
// to the row because every switch has the same child name.
Switcher* SettingWnd::bindSwitch(const char* row, std::function<void()> onTap) {
    Object* object = Control(row);
    if (!object) {
        GameLog::Error("(SettingWnd)the template has no row {0}", row);
        return nullptr;
    }
    dialog::onClick(object, [tap = std::move(onTap)](Object*) { tap(); });
    Object* child = Control("Switcher", object);
    Switcher* switcher = child ? child->getComponent<Switcher>() : nullptr;
    if (!switcher) GameLog::Error("(SettingWnd)the row {0} has no Switcher", row);
    return switcher;
}

void SettingWnd::bindEntry(const char* row, std::function<void()> onTap) {
    Object* object = Control(row);
    if (!object) {
        GameLog::Error("(SettingWnd)the template has no row {0}", row);
        return;
    }
    // Entry rows get their click sound here, before the action runs. Switch rows do not: flip or
    // the row's own handler plays it for them, so a handler bound through bindEntry should not
    // play it again.
    dialog::onClick(object, [tap = std::move(onTap)](Object*) {
        dialog::playClick();
        tap();
    });
}

void SettingWnd::Initialize() {
    confirm = UILocalization::Name("confirm");
    cancel = UILocalization::Name("cancel");
    tip = UILocalization::Name("tips");
    mLangText = dialog::textOf(Control("CurrentLanguage"));
    mVersionText = dialog::textOf(Control("CurrentVersion"));
    mMusicSwitcher = bindSwitch("MusicOn", [this] { OnClickMusic(); });
    mSoundSwitcher = bindSwitch("SoundOn", [this] { OnClickSound(); });
    mHitSoundSwitcher = bindSwitch("HitSoundOn", [this] { OnClickHitSound(); });
    mVibrateSwitcher = bindSwitch("Vibrate", [this] { OnClickVibrate(); });
    mCameraShakeSwitcher = bindSwitch("CameraShake", [this] { OnClickCameraShake(); });
    mVisualEffectSwitcher = bindSwitch("VisualEffectOn", [this] { OnClickVisualEffect(); });
    if (Object* o = Control("Vibrate")) mVibrateBtn = o->id();
    if (Object* o = Control("AboutUs")) mAboutUsBtn = o->id();
    if (Object* o = Control("Share")) mShare = o->id();
    if (Object* o = Control("Ratingus")) mRate = o->id();

    bindEntry("Languages", [] { GlobalFunc::OpenWnd<LanguageWnd>(); });
    bindEntry("Adjustment", [] {
        GlobalFunc::OpenWnd<AdjustDelayWnd>();
        fire("btn_setting_adjustment");
    });
    bindEntry("Ratingus", [] {
        GlobalFunc::OpenWnd<RateUsWnd>();
        fire("btn_setting_rating");
    });
    bindEntry("AboutUs", [] { GlobalFunc::OpenWnd<AboutUsWnd>(); });
    bindEntry("Privacy", [] {
        GlobalFunc::Privacy();
        fire("btn_setting_policy");
    });
    bindEntry("TermOfService", [] {
        GlobalFunc::TermOfService();
        fire("btn_setting_termofservice");
    });
    bindEntry("Share", [] { GlobalFunc::DoShareAppStore(UILocalization::Name("share")); });
    bindEntry("Tutorial", [this] { OnClickTutorial(); });
    // The version row answers a tap with nothing.
    dialog::onClick(Control("Version"), [](Object*) {});
    dialog::onClick(Control("BtnClose"), [this](Object*) { OnClickClose(); });
}

void SettingWnd::ShowSwitches() {
    // Stored values are ints and count as on above zero: 1 is on, 0 and -1 are off. A missing
    // switch is passed over.
    const auto show = [](Ref<Switcher>& s, int value) {
        if (Switcher* sw = s.get()) sw->SetIsOn(value > 0);
    };
    show(mMusicSwitcher, DataManager::IsMusicOn());
    show(mSoundSwitcher, DataManager::IsSoundOn());
    show(mHitSoundSwitcher, DataManager::IsHitSoundOn());
    show(mVibrateSwitcher, DataManager::IsVibrate());
    show(mCameraShakeSwitcher, DataManager::IsCameraShake());
    show(mVisualEffectSwitcher, DataManager::IsVisualEffect());
}

void SettingWnd::DisplayVersion() {
    dialog::setText(mVersionText.get(), VersionLine(UILocalization::Name("Version"), QV_VERSION));
}

void SettingWnd::ResetAll() {
    DisplayVersion();
    // Only this switch is set again on activation; the others keep the look that ShowSwitches or
    // flip last gave them.
    if (Switcher* sw = mVisualEffectSwitcher.get()) sw->SetIsOn(DataManager::IsVisualEffect() > 0);
}

// Stores the new value before touching the switch, so the setting changes even if the row has no
// switch to show it. The value is returned because callers pass it on to the sound manager or the
// report.
int SettingWnd::flip(int (*stored)(), void (*store)(int), Ref<Switcher>& look, bool click) {
    if (click) dialog::playClick();
    const int value = Flipped(stored());
    store(value);
    if (Switcher* sw = look.get()) sw->SetIsOn(value > 0);
    return value;
}

void SettingWnd::OnClickMusic() {
    const int value = flip(&DataManager::IsMusicOn, &DataManager::SetIsMusicOn, mMusicSwitcher);
    // A preview or a level's music keeps its volume; only the home music follows.
    if (GlobalFunc::IsPlayBackMusic()) {
        SoundManager::Instance().SetMusic(static_cast<float>(value));
        markHomeSong(value != 0);
    }
    // Reported on every tap, even when other music is playing and the volume was left alone.
    fire("btn_setting_background", {{"r", value}});
}

void SettingWnd::OnClickSound() {
    const int value = flip(&DataManager::IsSoundOn, &DataManager::SetIsSoundOn, mSoundSwitcher);
    SoundManager::Instance().SetSound(static_cast<float>(value));
    fire("btn_setting_soundeffect", {{"r", value}});
}

void SettingWnd::OnClickHitSound() {
    const int value =
        flip(&DataManager::IsHitSoundOn, &DataManager::SetIsHitSoundOn, mHitSoundSwitcher);
    SoundManager::Instance().SetHitSound(static_cast<float>(value));
    // Set whichever way the switch went, so it marks that the player has used it, not whether hit
    // sounds are on.
    DataManager::SetHitSoundTouched(1);
    fire(value > 0 ? "btn_setting_tapsound_open" : "btn_setting_tapsound_close");
}

void SettingWnd::OnClickVibrate() {
    const int value = flip(&DataManager::IsVibrate, &DataManager::SetIsVibrate, mVibrateSwitcher);
    fire("btn_setting_vibrate", {{"r", value}});
}

void SettingWnd::OnClickCameraShake() {
    const int value =
        flip(&DataManager::IsCameraShake, &DataManager::SetIsCameraShake, mCameraShakeSwitcher);
    // Here r is a word where the other switches send a number: 1 gives "turnon", anything else
    // "turnoff".
    fire("shakesetting", {{"r", std::string(value == 1 ? "turnon" : "turnoff")}});
}

void SettingWnd::OnClickVisualEffect() {
    dialog::playClick();
    // Hidden while the prompt waits; both answers show it again.
    GlobalFunc::ChrisBowlView(false);
    // One prompt, one pair of answers: arming replaces what an earlier prompt left.
    onclickOk = [this](Object*) { VisualEffectTurn(); };
    onclickCancel = [this](Object*) { VisualEffectTurnCancel(); };
    // Nothing is flipped yet. The value picks the question and the reports: 0 asks with
    // "visual_effect_0_to_1" and reports the opening prompt, 1 asks with "visual_effect_1_to_0"
    // and reports the closing one.
    const int current = DataManager::IsVisualEffect();
    fire("btn_setting_visualeffect", {{"r", current}});
    // Read again because the page stays open across language changes, and the words from
    // Initialize may be in the earlier language.
    confirm = UILocalization::Name("confirm");
    cancel = UILocalization::Name("cancel");
    tip = UILocalization::Name("tips");
    GlobalFunc::ShowChooseBoxWithBlur(
        tip, current <= 0 ? "visual_effect_0_to_1" : "visual_effect_1_to_0", confirm, cancel,
        [this](Object* o) {
            // The answer is moved into a local before it is called, because VisualEffectTurn sets
            // onclickOk to null and would otherwise destroy the function while it runs. Once
            // either answer has run both members are empty, so a second one does nothing.
            if (auto ok = std::move(onclickOk)) ok(o);
        },
        [this](Object* o) {
            if (auto no = std::move(onclickCancel)) no(o);
        });
    fire(current <= 0 ? "show_poptip_visualeffect_open" : "show_poptip_visualeffect_close");
}

void SettingWnd::VisualEffectTurn() {
    // The event name is picked before the flip below changes the stored value.
    fire(DataManager::IsLowLevel() ? "btn_poptip_visualeffect_open_1"
                                   : "btn_poptip_visualeffect_colse_1",
         {{"model", model}, {"ram", ram}});
    flip(&DataManager::IsVisualEffect, &DataManager::SetIsVisualEffect, mVisualEffectSwitcher,
         false);  // the box clicked already
    // Cleared as a pair, so the answer that was not chosen cannot run later.
    onclickOk = nullptr;
    onclickCancel = nullptr;
    // Comes after the new value is stored, and is left out when no RenderQuality is provided.
    if (RenderQuality* quality = provided<RenderQuality>("SettingWnd")) quality->ApplyLowState();
    GlobalFunc::ChrisBowlView(true);
}

void SettingWnd::VisualEffectTurnCancel() {
    // Refusing leaves the stored value and the switch as they were. The ending 0 in the event name
    // marks a refusal, where VisualEffectTurn sends 1.
    fire(DataManager::IsVisualEffect() <= 0 ? "btn_poptip_visualeffect_open_0"
                                            : "btn_poptip_visualeffect_colse_0",
         {{"model", model}, {"ram", ram}});
    onclickOk = nullptr;
    onclickCancel = nullptr;
    GlobalFunc::ChrisBowlView(true);
}

void SettingWnd::OnClickTutorial() {
    // Works as a toggle: a tap while the tutorial is already due takes the mark off again. It is
    // stored before the scene load is requested, so it is in place when Home comes up.
    DataManager::SetNeedTutorial(DataManager::IsNeedTutorial() ? 0 : 1);
    GlobalFunc::LoadScene("Home");
    // Either the root or its bar may be absent; the scene change and the report do not depend on
    // them.
    if (UIRoot* root = UIRoot::Instance())
        if (CurrencyBarItem* bar = root->ResourceBar()) bar->Hide();
    fire("btn_setting_tutorial");
}

void SettingWnd::OnClickClose() {
    dialog::playClick();
    // The window itself is not closed here; only the menu's tab changes.
    SettingTab::ShowSongsTab();
}

}  // namespace qv::game
