/*
 * Runs the calibration on two values: timeCount, the clip time that onStep advances and restarts,
 * and the edited delay, reached through the getter and setter given to Setup. The play line and
 * the tap mark are placed from timeCount, while AddDelay goes through UpdateDelay, which moves the
 * track and rewrites the text. Setup must run before anything reads the delay, and Close runs the
 * action that saves it.
 */
#include "songlist/calibration/new_music_adjustment_panel.h"

#include <charconv>

#include "core/game_log.h"
#include "data/data_manager.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"
#include "songlist/calibration/delay_rounding.h"
#include "ui/sound.h"

namespace qv::game {

void NewMusicAdjustmentPanel::onCreate() {
    // The edited delay, seconds; saved as whole milliseconds on close.
    auto delay = std::make_shared<float>(static_cast<float>(DataManager::MusicDelayTime()) / 1000);
    // The lambdas share one float, so the close action saves whatever the last UpdateDelay wrote;
    // 150 ms is loaded as 0.15 s.
    Setup([delay] { return *delay; }, [delay](float v) { *delay = v; }, {},
          [delay] { DataManager::SetMusicDelayTime(calibration::DelayToMilliseconds(*delay)); });
    GlobalFunc::StopBackMusic();
}

void NewMusicAdjustmentPanel::Setup(std::function<float()> get, std::function<void(float)> set,
                                    std::function<void()> show, std::function<void()> close) {
    getDelay = std::move(get);
    setDelay = std::move(set);
    onShow = std::move(show);
    onClose = std::move(close);
    AudioSource& source = object().addComponent<AudioSource>();
    source.setLoop(true);
    audioSource = &source;
    SetClip(SoundAssetManager::Instance().Load(clip));
}

void NewMusicAdjustmentPanel::SetClip(ClipPtr audio) {
    // The length is read before the clip is moved away; a null clip gives 0, which anchoredY
    // checks for before dividing.
    clipLen = audio ? static_cast<float>(audio->lengthSeconds()) : 0;
    if (AudioSource* source = audioSource.get()) source->setClip(std::move(audio));
    GameLog::Debug("clipLen:{}", clipLen);
    if (RectTransform* v = viewport.get()) viewportSize = v->size();
    // This also writes the delay back cut to hundredths, so a saved 157 ms becomes 0.15 s.
    UpdateDelay(defaultTime - getDelay());
}

float NewMusicAdjustmentPanel::anchoredY(float t) const {
    if (clipLen <= 0) return 0;
    return -(t / clipLen) * viewportSize.y;
}

// t is the clip time that the delay points at, so a larger delay means a smaller t. With
// defaultTime 2 and t 1.85 the float difference falls just under 0.15, and the nudge in
// CutToHundredths keeps it from becoming 0.14.
void NewMusicAdjustmentPanel::UpdateDelay(float t) {
    const double v = calibration::CutToHundredths(static_cast<double>(defaultTime) - t);
    if (Text* text = delayText.get()) text->text = calibration::FormatDelay(v);
    if (setDelay) setDelay(static_cast<float>(v));
    if (RectTransform* c = content.get())
        c->setAnchoredPosition({c->anchoredPosition().x, anchoredY(t)});
}

void NewMusicAdjustmentPanel::AddDelay(float step) {
    UpdateDelay(defaultTime - (getDelay() + step));
}

void NewMusicAdjustmentPanel::StartMusic() {
    // Must match the 1.0 s start delay passed to play below, or the line and the tap marks run out
    // of step with the sound.
    timeCount = -1;
    playing = true;
    AudioSource* source = audioSource.get();
    if (!source) return;
    source->stop();
    source->setTime(0);
    source->play(1.0);
}

void NewMusicAdjustmentPanel::UpdateLine(float t) {
    if (RectTransform* l = line.get())
        l->setAnchoredPosition({l->anchoredPosition().x, anchoredY(t)});
}

void NewMusicAdjustmentPanel::UpdateClickLine(float t) {
    // Snaps the tap to hundredths counted from defaultTime, as the delay is: with defaultTime 2, a
    // tap at 1.637 gives 0.36 and is marked at 1.64.
    const float marked = defaultTime - calibration::CutToHundredths(defaultTime - t);
    if (RectTransform* m = preLine.get())
        m->setAnchoredPosition({m->anchoredPosition().x, anchoredY(marked)});
}

bool NewMusicAdjustmentPanel::tapBegan() const {
    const auto& touches = world().service<TouchInput>().touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return false;
    // A press on a step button selects it; a press elsewhere has already
    // cleared the selection this frame, so only taps off the buttons count.
    return world().service<EventSystem>().selected() == nullptr;
}

void NewMusicAdjustmentPanel::onStep() {
    timeCount += time().deltaTime;
    if (playing) {
        if (timeCount > clipLen) StartMusic();
        UpdateLine(timeCount);
    } else {
        StartMusic();
    }
    if (tapBegan()) UpdateClickLine(timeCount);
}

void NewMusicAdjustmentPanel::Show() {
    if (onShow) onShow();
    object().setActive(true);
    // With playing false, the next onStep begins a fresh pass, silence included.
    playing = false;
    timeCount = 0;
    if (AudioSource* source = audioSource.get()) source->stop();
    UpdateLine(0);
    timeCount = clipLen + 1;
}

void NewMusicAdjustmentPanel::Close() {
    // Saving comes first, because closeEvent can close the window that reads the saved delay.
    if (onClose) onClose();
    object().setActive(false);
    if (closeEvent) closeEvent();
}

std::unique_ptr<Component> NewMusicAdjustmentPanel::clone() const {
    // References, actions and the audio source are not carried over; the copy starts with them
    // empty.
    auto copy = std::make_unique<NewMusicAdjustmentPanel>();
    copy->defaultTime = defaultTime;
    copy->clip = clip;
    return copy;
}

void registerNewMusicAdjustmentPanel() {
    using Panel = NewMusicAdjustmentPanel;
    ComponentRegistry::define<Panel>("NewMusicAdjustmentPanel")
        .field("defaultTime", &Panel::defaultTime)
        .field("clip", &Panel::clip)
        .reference<Text>("delayText", &Panel::delayText)
        .reference<RectTransform>("line", &Panel::line)
        .reference<RectTransform>("preLine", &Panel::preLine)
        .reference<RectTransform>("viewport", &Panel::viewport)
        .reference<RectTransform>("content", &Panel::content)
        .action("AddDelay",
                std::function<void(Panel&, std::string_view)>([](Panel& p, std::string_view arg) {
                    float step = 0;
                    const auto [end, ec] =
                        std::from_chars(arg.data(), arg.data() + arg.size(), step);
                    // The whole argument must be a number: from_chars takes "-0.01" but refuses a
                    // leading plus, and the end check refuses "0.1s".
                    if (ec != std::errc{} || end != arg.data() + arg.size()) {
                        GameLog::Error("(NewMusicAdjustmentPanel)AddDelay takes seconds, not '{}'",
                                       arg);
                        return;
                    }
                    p.AddDelay(step);
                }))
        .action("Close", &Panel::Close);
}

}  // namespace qv::game
