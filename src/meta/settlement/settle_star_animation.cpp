/*
 * Plays the pop of one rank mark as staggered tweens. onStart measures the time unit and
 * subscribes to the animator; the clip's event calls PlayAnimation, which resets the images and
 * starts the Animation routine anew.
 */
#include "meta/settlement/settle_star_animation.h"

#include <glm/vec3.hpp>

#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

constexpr int kFramesPerUnit = 5;

void setAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void fade(Tweens& tweens, const Ref<Image>& image, float alpha, float duration) {
    if (!image) return;
    // The callbacks hold their own reference and test it on each call, because the image can be
    // destroyed while the tween runs.
    Ref<Image> ref = image;
    tweens
        .to([ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
                if (ref) ref->color.a = a;
            },
            alpha, duration)
        .setTarget(image->object());
}

void scaleTo(Tweens& tweens, const Ref<Image>& image, float scale, float duration) {
    if (image) tweens.localScale(image->object(), glm::vec3(scale), duration);
}

}  // namespace

void SettleStarAnimation::onStart() {
    // At 60 frames a second the unit is 5/60, about 0.083 s, so the star's 4 units last about 0.33
    // s.
    time = this->Component::time().deltaTime * kFramesPerUnit;
    if (Animator* animator = object().getComponent<Animator>())
        animator->onEvent(*this, [this](const AnimationEvent& event) {
            if (event.name == kPlayEvent) PlayAnimation();
        });
}

void SettleStarAnimation::PlayAnimation() {
    isPlayingEnd = false;
    if (star) star->object().transform().setLocalScale(glm::vec3(0));
    for (const Ref<Image>& halo : {starHalo1, starHalo2}) {
        if (!halo) continue;
        halo->object().transform().setLocalScale(glm::vec3(1));
        setAlpha(halo.get(), kHaloAlpha);
    }
    // The earlier routine is stopped so that its remaining steps cannot start tweens over the
    // fresh ones.
    running_.stop();
    running_ = startRoutine(*this, Animation());
}

Routine SettleStarAnimation::Animation() {
    Tweens& tweens = world().service<Tweens>();
    scaleTo(tweens, star, 1, 4 * time);
    co_await nextFrame();
    scaleTo(tweens, starHalo1, kHalo1Scale, 7 * time);
    co_await nextFrame();
    fade(tweens, starHalo1, 0, 10 * time);
    scaleTo(tweens, starHalo2, kHalo2Scale, 5 * time);
    co_await nextFrame();
    isPlayingEnd = true;
    fade(tweens, starHalo2, 0, 10 * time);
}

}  // namespace qv::game
