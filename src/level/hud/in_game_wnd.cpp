/*
 * Turns the "Level" messages of a run into calls on the HUD panel and tells the level where reward
 * flyers should land. Opening registers one handler for the whole list of types and then looks up
 * the panel; the handler picks the panel call by message type and unpacks the payload that belongs
 * to it. SetPos copies the three progress marks from HudRun, and lighting a mark, resetting the
 * marks and choosing a landing place compare that copy with HudRun's current progress. When there
 * is no panel the panel calls are skipped.
 */
#include "level/hud/in_game_wnd.h"

#include <cmath>
#include <string_view>

#include "core/game_log.h"
#include "core/messages.h"
#include "level/hud/com_star.h"
#include "level/hud/hud_run.h"
#include "level/hud/in_game_panel.h"
#include "level/hud/level_payloads.h"
#include "ui/widgets/image_filled_gradation.h"

namespace qv::game {
namespace {

// The message types the HUD hears, all on "Level".
constexpr std::string_view kHeard[] = {
    EMessageType::LevelPopText,         EMessageType::LevelPopBossSurplusText,
    EMessageType::LevelUpdateText,      EMessageType::LevelFeverRate,
    EMessageType::LevelReduceHp,        EMessageType::BuffAddScore,
    EMessageType::BuffMissToNormal,     EMessageType::BuffNormalToPerfect,
    EMessageType::LevelStarActive,      EMessageType::LevelActivePauseBtn,
    EMessageType::LevelActiveFeverIcon, EMessageType::LevelResume,
    EMessageType::LevelRoundTransition,
};

// The text of a message that carries text of type T, or none.
template <class T>
std::optional<std::string> textOf(const Message& m) {
    if (const T* data = m.get<T>()) return data->text;
    return std::nullopt;
}

}  // namespace

bool InGameWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources;
    // Listening starts before the panel is looked up; a message that came in between would find no
    // panel and be dropped by onMessage.
    addListeners();
    Object* holder = Control("InGamePanel");
    mGamePanel = holder ? holder->getComponent<InGamePanel>() : nullptr;
    // A missing panel is logged, but the window still opens; from then on its panel calls are
    // skipped.
    if (!mGamePanel) GameLog::Error("InGameWnd: the template has no InGamePanel");
    SetPos();
    return true;
}

bool InGameWnd::OnClose() {
    // The handlers hold a bare pointer to this window, so they must be gone before the window is.
    GlobalFunc::removeListeners(this);
    return true;
}

bool InGameWnd::OnShow() {
    SetPos();
    return true;
}

void InGameWnd::OnActive() {
    WindowBase::OnActive();
    if (InGamePanel* panel = Panel()) panel->HideAllScreen();
}

void InGameWnd::addListeners() {
    // The window is passed as the owner of each registration, which is what lets OnClose remove
    // them all with one call.
    for (std::string_view type : kHeard)
        GlobalFunc::addListener(
            type, kFilterLevel, this, [this](const Message& m) { onMessage(m); },
            ListenerTiming::Immediate);
}

void InGameWnd::onMessage(const Message& m) {
    InGamePanel* panel = Panel();
    if (!panel) return;
    const std::string_view type = m.type;
    // For the lives and the added points a missing payload is logged and shown as empty text; the
    // other branches that read a payload just skip their call.
    auto text = [&](std::optional<std::string> t) -> std::string {
        if (!t) GameLog::Error(fmt::format("InGameWnd: {} came without its text", type));
        return t.value_or("");
    };
    if (type == EMessageType::LevelPopText) {
        if (auto t = textOf<PopText>(m)) panel->ShowText(*t);
    } else if (type == EMessageType::LevelPopBossSurplusText) {
        if (auto t = textOf<BossTapsText>(m)) panel->ShowSurplusTxt(*t);
    } else if (type == EMessageType::LevelUpdateText) {
        if (const auto* now = m.get<ScoreNow>()) panel->UpdateScoreText(std::to_string(now->score));
    } else if (type == EMessageType::LevelFeverRate) {
        // Cut, not rounded: 99.9 percent is passed on as 99, so the panel gets 100 only from a
        // full gauge.
        if (const auto* gauge = m.get<FeverGaugeNow>())
            panel->UpdateFever(static_cast<int>(std::trunc(gauge->percent)));
    } else if (type == EMessageType::LevelReduceHp) {
        panel->RefreshHp(text(textOf<LivesText>(m)));
    } else if (type == EMessageType::BuffAddScore) {
        panel->SetAddScoreText(text(textOf<AddedPoints>(m)));
    } else if (type == EMessageType::BuffMissToNormal) {
        panel->ShowNotMissLine();
    } else if (type == EMessageType::BuffNormalToPerfect) {
        panel->ShowNotGood();
    } else if (type == EMessageType::LevelStarActive) {
        // The same search as in GetFirstNotActiveStarsTF, but without the fallback to the window:
        // when it yields no mark, nothing is lit.
        if (ComStar* mark = panel->FirstNotActiveStar(starValue, HudRun::Progress()))
            mark->ActiveStar(true);
    } else if (type == EMessageType::LevelActivePauseBtn) {
        if (const Shown* shown = m.get<Shown>()) panel->SetPauseButtonActive(shown->on);
    } else if (type == EMessageType::LevelActiveFeverIcon) {
        if (const Shown* shown = m.get<Shown>()) panel->SetFeverIconActive(shown->on);
    } else if (type == EMessageType::LevelResume) {
        panel->OnResume();
    } else if (type == EMessageType::LevelRoundTransition) {
        if (const RoundNumber* next = m.get<RoundNumber>()) panel->PlayRoundTransition(next->round);
    }
}

void InGameWnd::SetPos() {
    InGamePanel* panel = Panel();
    const std::array<float, 3> values = HudRun::StarValues();
    for (int i = 0; i < 3; ++i) {
        // The copy is refreshed even without a panel. Opening and showing both come here, so marks
        // that changed while the window was hidden are picked up.
        starValue[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)];
        if (panel) panel->SetStarPos(i, starValue[static_cast<std::size_t>(i)]);
    }
}

// The argument is ignored: the marks follow HudRun::Progress, which must already be rewound when
// this is called. With marks at 0.25, 0.5 and 0.75 and progress 0.5, the first two are lit and the
// third goes dark.
void InGameWnd::ResetStars(float) {
    InGamePanel* panel = Panel();
    if (!panel) return;
    const float progress = HudRun::Progress();
    for (std::size_t i = 0; i < panel->stars.size(); ++i)
        if (ComStar* mark = panel->stars[i].get()) mark->ActiveStar(progress >= starValue[i]);
}

ObjectId InGameWnd::GetFirstNotActiveStarsTF() const {
    if (InGamePanel* panel = Panel())
        if (ComStar* mark = panel->FirstNotActiveStar(starValue, HudRun::Progress()))
            return mark->object().id();
    Object* self = WndObject();
    return self ? self->id() : ObjectId{};
}

ObjectId InGameWnd::FeverPos() const {
    InGamePanel* panel = Panel();
    ImageFilledGradation* gauge = panel ? panel->ferverImg.get() : nullptr;
    return gauge ? gauge->object().id() : ObjectId{};
}

void InGameWnd::FeverOver() {
    if (InGamePanel* panel = Panel()) panel->StopFever(false);
}

void InGameWnd::PauseFever() {
    if (InGamePanel* panel = Panel()) panel->PauseFever();
}

void InGameWnd::ResumeFever() {
    if (InGamePanel* panel = Panel()) panel->ResumeFever();
}

void InGameWnd::PauseEvent() {
    Object* self = WndObject();
    // A window that is inactive, itself or through a parent, does not react to the pause.
    if (InGamePanel* panel = Panel(); panel && self && self->activeInHierarchy())
        panel->PauseEvent();
}

}  // namespace qv::game
