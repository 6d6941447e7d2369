/*
 * Runs the revive offer: it fills the window, counts down and then either sends LevelRevive or
 * shows the results. OnOpen brings the daily counter up to date, finds the elements and attaches
 * the helper that hosts the coroutines. OnActive starts the count and OnDeactive stops it, so the
 * offer never runs out behind another window. CountDown drives the number and the end of the
 * offer, and RingDown drains the ring beside it; both take their time from hereDelta and so stand
 * still together. The counter of declined offers lives in DataManager, and OnClose raises it.
 */
#include "level/hud/revive_wnd.h"

#include <cmath>

#include "core/control_helper.h"
#include "core/messages.h"
#include "core/util.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/ui_localization.h"
#include "level/hud/hud_run.h"
#include "platform/anim/tweens.h"
#include "platform/base/clock.h"
#include "platform/base/number_format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"
#include "resources/const.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/remote_data.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/sound.h"

namespace qv::game {
namespace {

// Repeated float subtraction seldom lands on exactly zero, so a rest this small counts as nothing
// left.
constexpr float kFloatTolerance = 1e-4f;

std::shared_ptr<SongData> song() {
    return DataManager::PlaySong();
}

void songEvent(Event_Type type, const AnalyticParams& params = {}) {
    if (const auto& s = song()) AnalyticHelper::SongEvent(type, s->SongId, params);
}

// Just the value 1 turns the counting on, while resetCounter clears the counter at 0. Any other
// value leaves the counter as it is, apart from the daily reset.
bool extraReviveOn() {
    return RemoteData::GetInt(RemoteData::Key::extra_revive) == 1;
}

}  // namespace

void ReviveWnd::resetCounter() {
    const WallTime now = GameContext::current().clock().now();
    // The first offer of a new day stores the day and starts the count again from 0.
    if (Util::IsNewerDay(now, DataManager::LastDayReviveTime())) {
        DataManager::SetLastDayReviveTime(now);
        DataManager::SetNotReviveTimes(0);
    }
    if (RemoteData::GetInt(RemoteData::Key::extra_revive) == 0) DataManager::SetNotReviveTimes(0);
}

bool ReviveWnd::OnOpen() {
    // This comes first because the extra decoration further down depends on the refreshed counter.
    resetCounter();
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::BackgroundBlur;

    Object* mid = Control("Middle");
    middle = mid ? mid->id() : ObjectId{};
    countDownImg = mid ? mid->getComponent<Image>() : nullptr;
    mCountDownText = dialog::textOf(Control("TextCountDown"));
    mProgressText = dialog::textOf(Control("ProgressText"));
    mHintText = dialog::textOf(Control("HintText"));
    Object* back = Control("BtnBack");
    Object* revive = Control("BtnInfinitResu");
    mBtnBack = back ? back->id() : ObjectId{};
    BtnInfinitResu = revive ? revive->id() : ObjectId{};
    dialog::onClick(back, [this](Object*) { OnClickBack(); });
    dialog::onClick(revive, [this](Object*) { OnClickRevive(); });
    if (mid)
        RectTransform::of(*mid).setAnchoredPosition(
            {RectTransform::of(*mid).anchoredPosition().x, kMiddleY});
    if (revive) revive->setActive(true);
    dialog::setText(dialog::textOf(Control("Label", revive)), UILocalization::Name("revive_free"));

    // The way back shows only after a while.
    if (back && !back->children().empty())
        if (auto* image = back->children().front()->getComponent<Image>()) {
            // The tween can outlast the image, so it holds a Ref and checks it on each access
            // instead of keeping the raw pointer.
            Ref<Image> ref(image);
            back->world()
                .service<Tweens>()
                .to([ref] { return ref ? ref->color.a : 1.0f; },
                    [ref](float a) {
                        if (ref) ref->color.a = a;
                    },
                    1.0f, kBackFade)
                .setDelay(kBackDelay)
                .setTarget(image->object());
        }

    // The hint's text key can be set remotely; without one the built-in key is used.
    const std::string hintKey =
        RemoteData::GetString(RemoteData::Key::Revive_Text).value_or("revive_last_checkpoint");
    dialog::setText(mHintText.get(), UILocalization::Name(hintKey));

    if (DataManager::NotReviveTimes() == 2) {
        if (Object* extra = Control("ExtraImg")) extra->setActive(true);
        if (Object* sparkle = Control("Particle System")) sparkle->setActive(true);
        AnalyticHelper::FireEvent(Event_Type::show_revive_extra);
    }
    helper_ = ControlHelper::Attach(WndObject());

    const float progress = HudRun::GameProgress();
    // Cut, not rounded, so a run that died at 0.999 shows 99% and never a finished song.
    const int percent = static_cast<int>(std::trunc(progress * 100));
    dialog::setText(mProgressText.get(), std::to_string(percent) + "%");
    sendOpeningEvents(progress);
    return true;
}

void ReviveWnd::sendOpeningEvents(float progress) {
    const auto s = song();
    const AnalyticParams percentage{{"percentage", static_cast<int>(std::trunc(progress * 100))}};
    songEvent(Event_Type::show_revive, percentage);
    if (s && s->Type == 1) songEvent(Event_Type::show_Youtube_revive, percentage);
    if (s && s->ModeType() == 1) songEvent(Event_Type::show_revivewnd_hard, percentage);
    if (s && s->ModeType() == 2) songEvent(Event_Type::show_revivewnd_endless, percentage);
    // Unlike the song events, this one is sent without a song too, with 0 as the id.
    AnalyticHelper::FireEvent("xmas_show_revive_" + std::to_string(s ? s->SongId : 0));
    if (DataManager::IsFirstSong()) AnalyticHelper::FireEvent(Event_Type::show_firstsong_revive);
}

void ReviveWnd::OnActive() {
    WindowBase::OnActive();
    if (ControlHelper* helper = helper_.get()) {
        // A count still running is stopped first, so that two counts cannot both end the offer.
        mIeCountDown.stop();
        mIeCountDown = helper->DoCoroutine(lifetime(), CountDown(kCountSeconds));
    }
    if (!holdsBanner_) AdsManager::ShowBanner();
    holdsBanner_ = true;
}

void ReviveWnd::OnDeactive() {
    WindowBase::OnDeactive();
    mIeCountDown.stop();
    imgIenumrator.stop();
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
}

// From 4 the loop shows 4, 3, 2 and 1 and waits a second after each, then "0" stands for a frame
// before the window closes. The sound plays once at the start and after each of the first three
// seconds.
Routine ReviveWnd::CountDown(float t) {
    if (ControlHelper* helper = helper_.get()) {
        imgIenumrator.stop();
        imgIenumrator = helper->DoCoroutine(lifetime(), RingDown(t));
    }
    GlobalFunc::PlaySound(std::string(Const::Sound_Count));
    while (t >= 0) {
        dialog::setText(mCountDownText.get(), formatFloat(t));
        t -= 1;
        // One second of the player's time: none passes while the app is away.
        for (float left = 1; left > kFloatTolerance;) {
            co_await nextFrame();
            // While hereDelta gives 0 the loop keeps yielding frames without getting nearer to its
            // end.
            left -= hereDelta();
        }
        // Leaving here skips the sound after the last second; with t at 0 the loop would otherwise
        // run once more and add a fifth second.
        if (std::abs(t) < kFloatTolerance) break;
        GlobalFunc::PlaySound(std::string(Const::Sound_Count));
    }
    dialog::setText(mCountDownText.get(), "0");
    co_await nextFrame();
    Close();
    HudRun::ShowGameOver();
}

Routine ReviveWnd::RingDown(float t) {
    if (Image* ring = countDownImg.get()) ring->setFillAmount(1);
    // The full time is kept because t shrinks: a frame of 0.02 s takes 0.02 / 4 = 0.005 off the
    // ring, whatever is left. A start of 0 never enters the loop, so nothing is divided by it.
    const float total = t;
    while (t > 0) {
        co_await nextFrame();
        const float dt = hereDelta();
        if (Image* ring = countDownImg.get()) ring->setFillAmount(ring->fillAmount() - dt / total);
        t -= dt;
    }
}

float ReviveWnd::hereDelta() const {
    ControlHelper* helper = helper_.get();
    if (!helper || helper->object().world().appAway()) return 0;
    return helper->time().deltaTime;
}

void ReviveWnd::OnClickRevive() {
    const auto s = song();
    songEvent(Event_Type::btn_revive_revivecoin);
    if (s && s->Type == 1) songEvent(Event_Type::btn_Youtube_revivecoin);
    if (DataManager::IsFirstSong()) songEvent(Event_Type::btn_firstsong_revivecoin);
    // Set before Close because OnClose adds 1 while counting is on: -1 becomes 0, and the row of
    // declined offers starts afresh.
    DataManager::SetNotReviveTimes(-1);
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelRevive);
    Close();
}

void ReviveWnd::OnClickBack() {
    Close();
    HudRun::ShowGameOver();
    AnalyticHelper::FireEvent(Event_Type::btn_revive_back);
}

bool ReviveWnd::OnClose() {
    // Closing without a revive counts as a decline, whether by the button or by the count running
    // out. The value goes 0, 1, 2 and then stays at 2.
    if (DataManager::NotReviveTimes() <= 1 && extraReviveOn())
        DataManager::SetNotReviveTimes(DataManager::NotReviveTimes() + 1);
    return true;
}

}  // namespace qv::game
