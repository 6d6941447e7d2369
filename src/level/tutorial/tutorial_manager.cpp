#include "level/tutorial/tutorial_manager.h"

#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "data/table_error.h"
#include "data/tutorial_data.h"
#include "level/tutorial/in_game_tutorial_wnd.h"
#include "level/tutorial/lesson_level.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_ref.h"
#include "ui/loading.h"

namespace qv::game {
namespace {

std::shared_ptr<InGameTutorialWnd> openWindow() {
    return InGameTutorialWnd::Exist() ? InGameTutorialWnd::Instance() : nullptr;
}

}  // namespace

void TutorialManager::StartShowStory() {
    SetData();
    story_.stop();
    story_ = startRoutine(*this, ShowStory());
}

void TutorialManager::SetData() {
    firstMissTip = true;
    storyStrs.clear();
    for (const char* key : kStoryKeys) storyStrs.push_back(LanguagesManager::Instance().Name(key));
    inGameTutorialDatas.clear();
    try {
        for (const TutorialData& row : TutorialDataManager::Instance().GetAllItem())
            inGameTutorialDatas.push_back(InGameTutorialData::FromRow(row));
    } catch (const TableError& error) {
        GameLog::Error("the lesson's tips cannot be read from TutorialData: {0}", error.what());
    }
}

void TutorialManager::ProcessTutorial() {
    if (const LessonLevel* level = Lesson::Current()) ProcessTutorial(level->PassedTime());
}

void TutorialManager::ProcessTutorial(float passedTime) {
    const auto window = openWindow();
    if (!window) return;
    for (InGameTutorialData& row : inGameTutorialDatas) {
        if (passedTime > row.endTime && !row.isHide) {
            // A tip whose whole span fell inside one frame was never shown:
            // it is done with, and the elements of its slot stay as they are.
            if (row.isShow)
                window->HideData(row);
            else
                row.isHide = true;
        } else if (passedTime > row.startTime && !row.isShow && !row.isHide) {
            window->ShowData(row);
        }
    }
}

void TutorialManager::ShowMissTips() {
    if (!firstMissTip) return;
    firstMissTip = false;
    if (const auto window = openWindow()) window->ShowMissTips();
}

void TutorialManager::StopStory() {
    story_.stop();
}

Routine TutorialManager::ShowStory() {
    // The story belongs to the level it was started in: when that level goes
    // (any scene load), the routine, which outlives scenes, must not set up
    // the next one. The preview tells the story with no level at all.
    const unsigned ownLevel = Lesson::Serial();
    const auto levelGone = [ownLevel] { return ownLevel != 0 && Lesson::Serial() != ownLevel; };
    co_await waitSeconds(kStoryPause);
    for (std::size_t i = 0; i < storyStrs.size(); ++i) {
        if (levelGone()) co_return;
        if (const auto window = openWindow())
            window->ShowStroy(storyStrs[i], i + 1 == storyStrs.size());
        co_await waitWhile([levelGone] {
            const auto window = openWindow();
            return !levelGone() && window && window->isStoryShowing;
        });
    }
    if (levelGone()) co_return;
    InitializeLevel();
    co_await waitSeconds(kStoryPause);
    if (levelGone()) co_return;
    if (const auto window = openWindow()) window->StoryOver();
    HandOver();
    RestoreMainCamera();
    if (DataManager::FirstTutorial() == 1) co_return;
    // A lesson run follows: the loading screen that closed the story goes
    // once the level stands, so the pre-level window can be used.
    const unsigned level = Lesson::Serial();
    co_await waitUntil([level] {
        const LessonLevel* now = Lesson::Current();
        return !now || Lesson::Serial() != level || now->IsBuilt();
    });
    GlobalFunc::ShowLoading(false);
}

void TutorialManager::InitializeLevel() {
    if (LessonLevel* level = Lesson::Current())
        level->Initialize();
    else
        GameLog::Error("the lesson's story is over but there is no level to set up");
}

void TutorialManager::HandOver() {
    if (DataManager::FirstTutorial() == 1) {
        // Its work does not need the window's object.
        InGameTutorialWnd::Instance()->ShowFirstSongPanel();
        return;
    }
    if (openPlayGameWnd)
        openPlayGameWnd();
    else
        GameLog::Warn("no pre-level window to open for the lesson run");
}

void TutorialManager::RestoreMainCamera() {
    Camera* camera = world().service<Renderer>().mainCamera();
    if (!camera) return;
    camera->cullingMask = kLevelCullingMask;
    camera->clear = CameraClear::Sky;
}

std::unique_ptr<Component> TutorialManager::clone() const {
    return std::make_unique<TutorialManager>();
}

}  // namespace qv::game
