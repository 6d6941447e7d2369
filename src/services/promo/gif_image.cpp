/*
 * Play takes over a frame list and shows its first frame at once; onStep then adds up time and
 * moves on when the current frame's delay has passed. Stop empties the list, which also halts the
 * stepping.
 */
#include "services/promo/gif_image.h"

#include "platform/canvas/raw_image.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"

namespace qv::game {

void GifImage::Play(std::vector<std::shared_ptr<Texture>> frames, std::vector<int> delaysMs,
                    int loop, int /*width*/, int /*height*/) {
    frames_ = std::move(frames);
    delaysMs_ = std::move(delaysMs);
    // onStep indexes the delays by frame_, so there must be one per frame: surplus ones are
    // dropped, missing ones become 100 ms.
    delaysMs_.resize(frames_.size(), 100);
    loop_ = loop;
    played_ = 0;
    frame_ = 0;
    shownFor_ = 0;
    showFrame();
}

void GifImage::Stop() {
    frames_.clear();
    delaysMs_.clear();
    if (auto* image = object().getComponent<RawImage>()) image->texture = nullptr;
}

void GifImage::showFrame() {
    auto* image = object().getComponent<RawImage>();
    if (!image || frames_.empty()) return;
    image->texture = frames_[static_cast<std::size_t>(frame_)];
    image->setVerticesDirty();
}

void GifImage::onStep() {
    if (frames_.size() < 2) return;
    shownFor_ += time().unscaledDeltaTime;
    const float delay = static_cast<float>(delaysMs_[static_cast<std::size_t>(frame_)]) / 1000.0f;
    if (shownFor_ < delay) return;
    // The remainder counts towards the next frame. A step advances one frame at most, so a long
    // one is caught up over the following steps.
    shownFor_ -= delay;
    if (frame_ + 1 < frameCount()) {
        ++frame_;
    } else {
        // A GIF without a loop extension plays once; with one, it repeats
        // that many more times (0: forever).
        const bool again = loop_ == 0 || (loop_ > 0 && played_ < loop_);
        // With loop_ 2 the end is reached at played_ 0 and 1, which restart, and at 2, which does
        // not: three passes, then the last frame stays.
        if (!again) return;
        ++played_;
        frame_ = 0;
    }
    showFrame();
}

std::unique_ptr<Component> GifImage::clone() const {
    return std::make_unique<GifImage>();
}

}  // namespace qv::game
