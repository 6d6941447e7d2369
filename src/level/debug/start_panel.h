#pragma once
// A development panel for trying levels: a player-speed and a ground-speed
// slider, one toggle per test song and one button per test scene. The
// choices are kept in "playerData.txt" of the data folder; a scene button
// saves them and removes the panel. Another button deletes the saved
// camera data.

#include <string>
#include <vector>

#include "level/debug/player_start_data.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class StartPanel : public Component {
  public:
    // A slider's value 0 to 1 times this is the speed, world units per second.
    static constexpr float maxSpeed = 120;
    static constexpr const char* playerDataFileName = "playerData.txt";

    // ---- set in the scene ----
    ObjectId sceneBtn;  // holds the scene buttons, in order
    ObjectId toggles;   // holds the song toggles; each one's label is a song name
    Ref<Slider> slider;
    Ref<Text> playerSpeedTxt;
    Ref<Slider> groundSpeedSlider;
    Ref<Text> groundSpeedTxt;
    ObjectId ResetCamera;

    // ---- own ----
    std::vector<std::string> musicNames;
    std::string currentName;  // the chosen song
    PlayerStartData pData;

    // Saves the speeds and the chosen song, then removes the panel.
    void LoadScene(int i);
    // The record in the data folder, or the defaults when there is none.
    static PlayerStartData ReadRecord();
    // (int)(value x maxSpeed).
    static int SpeedOf(float sliderValue);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void BindSceneButtons();
    void BindToggles();
    void BindSlider(Slider* bar, Text* label, const char* caption, float speed);
};

}  // namespace qv::game
