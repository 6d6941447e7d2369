#pragma once
// The lesson's window: the story (three texts with their pictures over the
// story backdrop, a tap skipping the text on screen), the timed tips of the
// lesson run (tip texts, tip objects such as a tapping hand, and shaded
// bands below the runner), the one-time miss tip and the buttons that leave
// the lesson: Skip (for good), Back (home, the lesson still pending) and the
// first song's play button.

#include <array>
#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "level/tutorial/in_game_tutorial_data.h"
#include "platform/anim/tween_handle.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/window.h"

namespace qv::game {

class InGameTutorialWnd : public Window<InGameTutorialWnd> {
  public:
    static constexpr int kFirstSongId = 1001;
    // A story text fades in, stays, fades out: 3 s in all.
    static constexpr float kStoryFadeIn = 0.5f;   // s
    static constexpr float kStoryHold = 2.0f;     // s
    static constexpr float kStoryFadeOut = 0.5f;  // s
    static constexpr float kStoryBgFade = 1.0f;   // s, the backdrop at the story's end
    // The four tip objects, each a hidden child of the same name in the template.
    static constexpr const char* kTipObjectNames[] = {
        "TutorialClick", "TutorialHold", "LeftPerfectAreaTipImg", "RightPerfectAreaTipImg"};

    // ---- elements, found when the window opens ----
    std::array<Ref<Text>, InGameTutorialData::kSlots> tipTxt;
    std::array<ObjectId, InGameTutorialData::kSlots> tipBgImg{};
    std::array<ObjectId, InGameTutorialData::kSlots> tipObj{};  // object tips shown now
    ObjectId tipParent;
    Ref<Text> storyTxt;
    ObjectId storyBg;
    ObjectId firstSongPanel, startFirstBtn;
    ObjectId skipBtn, backBtn;
    std::map<std::string, ObjectId, std::less<>> tipObjects;  // by kTipObjectNames

    // ---- run state ----
    SequenceHandle storySeq;  // the text on screen: fade in, stay, fade out
    bool isStoryShowing = false;
    bool needCalculateTipBgImgPos = true;
    glm::vec2 tipBgImgPos{0};  // screen point the bands were placed from, pixels

    // One story text; the last one also shows the text's first child.
    void ShowStroy(const std::string& text, bool isLast);
    // Fades the story away and shows the loading screen.
    void StoryOver();
    void ShowData(InGameTutorialData& row);
    void HideData(InGameTutorialData& row);
    // The miss tip takes the text of tip slot 0 (it reads while a text tip
    // holds that slot).
    void ShowMissTips();
    // Leaves the lesson for the first real song: both lesson flags cleared.
    void ShowFirstSongPanel();
    // A tap on the backdrop ends the text on screen.
    void OnStoryBGClick();
    void OnSkipClick();
    void OnBackClick();
    void OnStartFirstClick();

    // How many story texts were shown since the window opened.
    int storyPage() const { return storyPage_; }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void BindButtons();
    void SetStoryAlpha(float alpha);
    float StoryAlpha() const;
    void ShowStoryPage(int page);
    void PlaceTipBand(Object& band);
    void ShowTipObject(const InGameTutorialData& row);
    static void StartFirstSong();

    int storyPage_ = 0;
};

}  // namespace qv::game
