#pragma once
// The audio delay calibration panel: the calibration clip plays over and
// over, one second of silence before each pass; a play line runs down a
// vertical track with the clip, every tap on the screen moves the tap mark
// to the clip time it was made at, and step buttons move the delay, which
// shifts the track's beat ticks against the tap mark. A clip time t sits at
// anchored y -(t / clipLen) * viewport height.
//
// The delay being edited is in seconds and lives in the actions handed to
// Setup; the window saves it only through Close.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/audio/audio_source.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class NewMusicAdjustmentPanel : public Component {
  public:
    std::function<float()> getDelay;
    std::function<void(float)> setDelay;
    Ref<AudioSource> audioSource;
    glm::vec2 viewportSize{0};
    float clipLen = 0;    // seconds
    float timeCount = 0;  // seconds; -1 at a restart, 0 when the clip begins
    std::function<void()> onShow, onClose, closeEvent;
    float defaultTime = 0;  // the clip time of a delay of 0, seconds
    Ref<Text> delayText;
    Ref<RectTransform> line, preLine, viewport, content;
    std::string clip = "calibration_click";
    bool playing = false;

    void Setup(std::function<float()> get, std::function<void(float)> set,
               std::function<void()> show, std::function<void()> close);
    // The clip to play: its length sets the track's time scale, and the
    // track is placed again for the current delay.
    void SetClip(ClipPtr audio);
    void UpdateDelay(float t);
    // Moves the delay by step seconds.
    void AddDelay(float step);
    void StartMusic();
    void UpdateLine(float t);
    void UpdateClickLine(float t);
    void Show();
    void Close();

    void onCreate() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    float anchoredY(float t) const;
    bool tapBegan() const;
};

void registerNewMusicAdjustmentPanel();

}  // namespace qv::game
