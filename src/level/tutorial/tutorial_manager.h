#pragma once
// The first-run lesson's conductor. While the lesson is pending the level is
// built from the lesson's chart and this tells the story first: three texts
// over an empty screen, then the level's set-up, then either the first real
// song (the very first start) or the pre-level window for a lesson run.
// During that run the level driver calls ProcessTutorial every frame, which
// shows and hides the timed tips of the table "TutorialData", and
// ShowMissTips for every note that passes untouched.
//
// Game-wide (kept across scene loads); main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "level/tutorial/in_game_tutorial_data.h"
#include "platform/scene/routine.h"

namespace qv::game {

class TutorialManager : public MonoSingleton<TutorialManager> {
  public:
    // Seconds before the first text and after the level's set-up began.
    static constexpr float kStoryPause = 0.5f;
    // The story's texts, in order.
    static constexpr const char* kStoryKeys[] = {"Tutorial_0", "Tutorial_1", "Tutorial_2"};
    // The main camera's layers once the story is over: all but 5 and 10.
    static constexpr std::uint32_t kLevelCullingMask = ~((1u << 5) | (1u << 10));

    bool firstMissTip = true;  // the next untouched note sets the miss tip
    std::vector<std::string> storyStrs;
    std::vector<InGameTutorialData> inGameTutorialDatas;  // in table order

    // Opens the pre-level window for a lesson run; the window belongs to the
    // song library, which sets this once at start-up.
    std::function<void()> openPlayGameWnd;

    // Called by the level build right after it opened InGameTutorialWnd.
    void StartShowStory();
    // Fresh story texts and tips, and the miss tip armed again (also at a
    // replay of the lesson run).
    void SetData();
    // The level's frame step, with the level driver's run time.
    void ProcessTutorial();
    // The same at a given run time, seconds.
    void ProcessTutorial(float passedTime);
    // A note passed untouched: the first one after SetData sets the miss tip.
    void ShowMissTips();
    // Ends the story where it stands (Skip and Back leave the level).
    void StopStory();
    bool IsStoryRunning() const { return story_.running(); }

    std::unique_ptr<Component> clone() const override;

  private:
    Routine ShowStory();
    // The level's set-up, which the lesson holds back until the story is told.
    void InitializeLevel();
    // The story is over: the first song, or a lesson run.
    void HandOver();
    void RestoreMainCamera();

    RoutineHandle story_;
};

}  // namespace qv::game
