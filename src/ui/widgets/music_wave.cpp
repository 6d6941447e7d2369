/*
 * Each frame sets the children's heights from a sine of the time, shifted by phaseStep per child;
 * nothing is kept between frames.
 */
#include "ui/widgets/music_wave.h"

#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"

namespace qv::game {

float MusicWave::heightAt(int i, double t) const {
    constexpr double kTau = 6.283185307179586;
    double wave = std::sin(t * speed * kTau - i * static_cast<double>(phaseStep));
    // Maps the sine from -1..1 to 0..1: with heights 48 and 200, a sine of 0 gives 124.
    float unit = static_cast<float>(0.5 + 0.5 * wave);
    return minHeight + (maxHeight - minHeight) * unit;
}

void MusicWave::onStep() {
    // Unscaled time: the wave keeps moving while a load pauses the game clock.
    double t = time().unscaledTime;
    int i = 0;
    for (Object* bar : object().children()) {
        if (auto* rt = RectTransform::find(bar))
            rt->setSizeWithCurrentAnchors(Axis::Vertical, heightAt(i, t));
        // Children without a rect transform count too, so a bar's phase follows its sibling place.
        ++i;
    }
}

std::unique_ptr<Component> MusicWave::clone() const {
    auto c = std::make_unique<MusicWave>();
    c->minHeight = minHeight;
    c->maxHeight = maxHeight;
    c->speed = speed;
    c->phaseStep = phaseStep;
    return c;
}

}  // namespace qv::game
