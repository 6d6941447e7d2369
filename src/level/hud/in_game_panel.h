#pragma once
// Everything the HUD shows over a run, on the panel of the in-level window:
// the score, the judgement of each hit, the lives, the fever gauge, the run's
// progress with its three marks, floating score and life-loss texts, the
// boss hit counter, the pause button, the 3-2-1 countdown after a pause and
// the round banner of endless mode. The window hands it the "Level" messages;
// each operation below answers one of them.
//
// Message texts have fixed forms; one that does not fit ("_" or "/" missing,
// a part that is no whole number) is logged and changes nothing.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/hud/com_star.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/tween_handle.h"
#include "platform/base/color.h"
#include "platform/base/random.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/widgets/image_filled_gradation.h"

namespace qv::game {

class TimeEvent;
class LevelVideoWindow;

class InGamePanel : public Component {
  public:
    static constexpr float kProgressSeconds = 0.1f;   // progress bar refresh
    static constexpr float kTutorialShift = 5000;     // units the tutorial moves pieces aside
    static constexpr float kAddScoreSeconds = 0.75f;  // floating texts' fade and rise
    static constexpr float kAddScoreRise = 43;
    static constexpr float kAddScoreStagger = 0.03f;
    static constexpr float kHitSeconds = 0.6f;       // boss hit text
    static constexpr float kFinalHitSeconds = 1.8f;  // the boss's last
    static constexpr float kHitRise = 250;
    static constexpr float kFinalHitPeak = 2.5f;   // the last count grows to this,
    static constexpr float kFinalHitScale = 1.5f;  // then settles at this
    static constexpr float kHitStagger = 0.01f;

    // ---- elements (set in the window template) ----
    Ref<Slider> processBar;
    Ref<Text> popText;
    Ref<Image> perfectBG, goodBG, missBG;
    Ref<Image> missAllScreen;
    Ref<Text> scoreText;
    Ref<ImageFilledGradation> ferverImg;
    Ref<Text> ferverText;
    Ref<Image> feverTimeImg;
    Ref<ParticleSystem> feverEnergyEffect;
    ObjectId pauseBtn;
    ObjectId countDownPanel;
    Ref<Text> countDownText;
    Ref<Animator> doubleScoreTips;
    ObjectId notMissLine;
    ObjectId notGoodObj;
    ObjectId notGoodLine;  // found under notGoodObj
    Ref<Image> handleImg;
    Ref<Image> startImg;
    ObjectId supplyObj;
    std::array<Ref<ComStar>, 3> stars;
    Ref<Text> diamondAddScoreTxt;
    Ref<Text> bossSurplusTimesTxt;
    Ref<Text> hpReduceTxt;
    ObjectId hpTemplate, hpParent;
    Ref<Text> hpTxt, hpTxtView;
    Ref<Image> hpBg, hpBgRightBottom;
    Ref<Animator> roundAni;
    Ref<Text> TextRond;

    // ---- values ----
    Color hpGray{1, 1, 1, 0.3f};
    Color hpRed{0.96862745f, 0.2901961f, 0.3882353f, 1};
    Color hpBlue{0.105882354f, 0.9607843f, 0.96862745f, 1};
    float maxSize = 1.2f;
    float zoomInTime = 0.2f;
    float zoomOutTime = 0.3f;
    float delayTime = 0.5f;
    float fadeTime = 1;

    // ---- operations ----
    void ShowText(std::string_view text);
    void ShowSurplusTxt(std::string_view text);
    void UpdateScoreText(const std::string& text);
    void SetAddScoreText(std::string_view text);
    void UpdateFever(int percent);
    void RefreshHp(std::string_view text);
    void ShowNotMissLine();
    void ShowNotGood();
    // Mark `index` belongs at `value` (0..1) of the bar; all marks are then
    // drawn apart enough not to overlap (see SpreadProgressMarks).
    void SetStarPos(int index, float value);
    // The mark a star flyer aims at: the first within 0.05 of the progress,
    // else mark 0 (none without marks).
    ComStar* FirstNotActiveStar(const std::array<float, 3>& starValue, float progress) const;
    Routine CountDownCoroutine();
    void OnResume();
    void HideAllScreen();
    void PlayRoundTransition(int round);
    void PauseEvent();
    void StopFever(bool isOver);
    void PauseFever();
    void ResumeFever();
    void SetPauseButtonActive(bool active);
    void SetFeverIconActive(bool active);
    // The progress bar from the run's progress (the timer calls it).
    void UpdateProgress();

    // ---- what tests and the preview read ----
    const std::vector<ObjectId>& floatingTexts() const { return addScoreLists; }
    const std::vector<ObjectId>& hitTexts() const { return hitLists; }
    const std::vector<Ref<Image>>& lifeIcons() const { return hpObjs; }
    bool countingDown() const { return countDown_.running(); }

    void onStart() override;
    void onStep() override;
    void onLateStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void PlayPopText(const std::string& text);
    void flashMiss();
    Object* spawnCopy(const Text& prototype, Object* parent);
    void floatAway(Object& copy, std::vector<ObjectId>& list, float seconds, float rise,
                   float delay);
    void ShowHpReduce(int value, Object& icon);
    // The live floating score texts (not the life-loss ones), oldest first.
    std::vector<ObjectId> scoreTextsLive() const;
    void applySceneSkin();
    void PlaceLivesUnderVideo(const LevelVideoWindow& video);
    void inkHandleTrail(Object& handle) const;
    void stopCatchingPointers();
    void placeMarks();
    void shiftAside(Object* o) const;
    Object* get(ObjectId id) const;

    std::shared_ptr<TimeEvent> processEvent;
    std::vector<ObjectId> addScoreLists;
    std::vector<ObjectId> hitLists;
    std::vector<Ref<Image>> hpObjs;
    TweenHandle missScreenTweener;
    SequenceHandle popTweeners;
    TweenHandle scorePulse_;
    RoutineHandle countDown_;
    Random jitter_{7};                   // the boss texts' scatter
    std::array<float, 3> markShares_{};  // where each mark belongs, 0..1 of the bar
};

}  // namespace qv::game
