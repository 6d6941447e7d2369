#pragma once
// An animated image view: plays decoded GIF frames on the RawImage of its
// object, each for its own delay, repeating as the GIF's loop count says
// (0 forever, -1 once). Unscaled time, so a paused game still animates.

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace qv {
class Texture;
}

namespace qv::game {

class GifImage : public Component {
  public:
    void Play(std::vector<std::shared_ptr<Texture>> frames, std::vector<int> delaysMs, int loop,
              int width, int height);
    void Stop();
    int frame() const { return frame_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }

    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void showFrame();

    std::vector<std::shared_ptr<Texture>> frames_;
    std::vector<int> delaysMs_;
    int loop_ = -1;
    int played_ = 0;  // whole passes done
    int frame_ = 0;
    float shownFor_ = 0;  // seconds
};

}  // namespace qv::game
