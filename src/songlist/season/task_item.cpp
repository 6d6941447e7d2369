/*
 * Draws one task as a row and reacts to its buttons. SetTask stores a copy of the task and two
 * callbacks, and Fill redraws the row from that copy; a language change, a claim click and the
 * delayed share step call Fill again. The row does not change the task itself, so new progress
 * shows only after another SetTask.
 */
#include "songlist/season/task_item.h"

#include <array>

#include "core/messages.h"
#include "core/sharing.h"
#include "core/timer.h"
#include "data/ui_localization.h"
#include "platform/canvas/image.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/layout/image_util.h"

namespace qv::game {
namespace {

// Must hold each name StateObjectName can return, since Fill switches only the objects listed
// here.
constexpr std::array<std::string_view, 5> kStates{"GetBtn", "DisableBtn", "AdBtn", "ShareBtn",
                                                  "Duigou"};

}  // namespace

// Finished is tested before the type, so a finished ad task shows GetBtn, not AdBtn, until its
// reward is received and Duigou takes over. The type matters only while the task is unfinished.
std::string_view TaskItem::StateObjectName(const TaskBase& task) {
    if (task.IsFinished && task.RewardReceived) return "Duigou";
    if (task.IsFinished) return "GetBtn";
    if (task.Type == TaskType::WatchAd) return "AdBtn";
    if (task.Type == TaskType::Share) return "ShareBtn";
    return "DisableBtn";
}

bool TaskItem::Initialize() {
    dialog::onClick(Control("GetBtn"), [this](Object*) { OnClickGet(); });
    dialog::onClick(Control("ShareBtn"), [this](Object*) { OnClickShare(); });
    dialog::onClick(Control("AdBtn"), [this](Object*) {
        dialog::playClick();
        // Looked up at click time, so the button can be bound before SetTask has run; with no
        // callback the click only plays its sound.
        if (watch_) watch_();
    });
    GlobalFunc::addListener(EMessageType::LanguagleChangeUI, "", this,
                            [this](const Message&) { Fill(); });
    return UIItem::Initialize();
}

bool TaskItem::OnClose() {
    GlobalFunc::removeListeners(this);
    return UIItem::OnClose();
}

void TaskItem::SetTask(const TaskBase& task, std::function<void()> watchAction,
                       std::function<void()> shareSuccess) {
    task_ = task;
    watch_ = std::move(watchAction);
    shareSuccess_ = std::move(shareSuccess);
    Fill();
}

void TaskItem::Fill() {
    // Another reward type leaves the picture as it was.
    if (task_.RewardType == 0) {
        Object* flake = Control("SnowFlake");
        ImageUtil::SetImage("Xmas_Snowflake", flake ? flake->getComponent<Image>() : nullptr);
    }
    dialog::setText(dialog::textOf(Control("SnowFlakeNum")), "×" + std::to_string(task_.RewardNum));
    dialog::setText(dialog::textOf(Control("TaskName")),
                    UILocalization::Name(task_.Info, task_.FinishCount));
    // Reads "2/5" for a NowCount of 2 and a FinishCount of 5, and is hidden once the reward is
    // received.
    if (Object* progress = Control("TaskProcess")) {
        dialog::setText(dialog::textOf(progress),
                        std::to_string(task_.NowCount) + "/" + std::to_string(task_.FinishCount));
        progress->setActive(!task_.RewardReceived);
    }
    const std::string_view shown = StateObjectName(task_);
    for (std::string_view name : kStates)
        if (Object* o = Control(name)) o->setActive(name == shown);
}

void TaskItem::OnClickGet() {
    dialog::playClick();
    Fill();
    switch (task_.Type) {
        case TaskType::Share:
            AnalyticHelper::FireEvent(Event_Type::xmas_finish_share);
            break;
        case TaskType::PlaySongSuccess:
            AnalyticHelper::FireEvent(Event_Type::xmas_finish_3songs);
            break;
        case TaskType::WatchAd:
            AnalyticHelper::FireEvent(Event_Type::xmas_finish_5videos);
            break;
        default:
            break;
    }
}

void TaskItem::OnClickShare() {
    dialog::playClick();
    GlobalFunc::DoShareAppStore(UILocalization::Name("share"));
    AnalyticHelper::FireEvent(Event_Type::xmas_click_gift_share);
    // One second of game time later, while the row lives.
    auto event = std::make_shared<TimeEvent>(
        lifetime(), 1.0f,
        [this] {
            // shareSuccess_ is read when the second is up, so a SetTask in between decides which
            // callback runs.
            Fill();
            if (shareSuccess_) shareSuccess_();
        },
        1, 0.0f);
    Timer::Instance().AddTimeEvent(event);
}

}  // namespace qv::game
