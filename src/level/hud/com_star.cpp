/*
 * Dresses one progress mark from the current song and switches it between a dim and a lit state.
 * At start a look is chosen from the song and put on both images, and the effect object it names
 * is remembered by id. Lighting runs two tweens side by side: a fade, and a scale sequence whose
 * callbacks play the effect and hide the dim image. Both are targeted at the lit image's object,
 * so the next state change can kill them together.
 */
#include "level/hud/com_star.h"

#include "data/data_manager.h"
#include "data/song_data.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"
#include "ui/layout/image_util.h"

namespace qv::game {
namespace {

constexpr int kVideoScene = 2013;
constexpr int kInkWashScene = 2012;

Tweens& tweensOf(Component& c) {
    return c.world().service<Tweens>();
}

void setImageAlpha(const Ref<Image>& image, float a) {
    if (Image* i = image.get()) i->color.a = a;
}

}  // namespace

std::optional<ComStar::Look> ComStar::LookFor(const SongData& song) {
    const bool inkWash = song.Scene == kInkWashScene;
    // The dim sprite alone has an ink-wash variant. A cup in scene 2012 gets
    // "ProgressCupDisable_shuimo" under the plain "ProgressCup", which blackStar then tints black.
    auto dim = [inkWash](std::string name) { return inkWash ? name + "_shuimo" : name; };
    // Type is tested before the id and the mode, so a song of type 1 gets the disc look or none,
    // whatever its other fields say.
    if (song.Type == 1) {
        if (song.Scene != kVideoScene) return std::nullopt;
        return Look{"ProgressCDDisable", "ProgressCD", "ProcessCD", 0, false};
    }
    if (song.SongId < 0)
        return Look{"ProgressHeadPhoneDisable", "ProgressHeadPhone", "ProcessHeadPhone", 0, false};
    switch (song.ModeType()) {
        case 2:
            return Look{dim("ProgressCupDisable"), "ProgressCup", "ProcessCup", 0, inkWash};
        case 1:
            return Look{dim("ProgressCrownDisable"), "ProgressCrown", "ProcessCrown", 5, inkWash};
        default:
            return Look{dim("ProgressStarDisable"), "ProgressStar", "ProcessStar", 0, inkWash};
    }
}

void ComStar::onStart() {
    if (const auto& song = DataManager::PlaySong())
        if (auto look = LookFor(*song)) applyLook(*look);
    // Runs even when no look was applied, since activeEffect may already be set on the component.
    // It comes after applyLook because that can change the id.
    startRoutine(*this, warmUp());
}

void ComStar::applyLook(const Look& look) {
    Image* bg = starBg.get();
    Image* lit = star.get();
    if (!bg || !lit) return;
    ImageUtil::SetImageNativeSize(look.dimSprite, bg);
    ImageUtil::SetImageNativeSize(look.litSprite, lit);
    lit->color = look.blackStar ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
    // When the parent has no child of that name, activeEffect keeps the id it had.
    if (Object* holder = bg->object().parent())
        if (Object* effect = holder->find(look.effect)) activeEffect = effect->id();
    RectTransform& rect = bg->rectTransform();
    rect.setAnchoredPosition({rect.anchoredPosition().x, look.y});
}

// The effect is shown for one frame so that its first real play does not
// stall on making its resources.
Routine ComStar::warmUp() {
    Object* effect = world().get(activeEffect);
    if (!effect) co_return;
    effect->setActive(true);
    co_await nextFrame();
    // The id is looked up again because the object may have been destroyed during the frame
    // waited.
    if (Object* again = world().get(activeEffect)) again->setActive(false);
}

void ComStar::placeEffect() {
    Object* effect = world().get(activeEffect);
    Image* bg = starBg.get();
    if (!effect || !bg) return;
    effect->setParent(&object(), false);
    // Half the dim image's width is the offset: a width of 60 puts the effect at x = 30. An effect
    // without a RectTransform gets the same offset as a local position.
    if (auto* rect = RectTransform::find(effect))
        rect->setAnchoredPosition({bg->rectTransform().size().x * 0.5f, 0});
    else
        effect->transform().setLocalPosition({bg->rectTransform().size().x * 0.5f, 0, 0});
    effect->setActive(true);
    std::vector<ParticleSystem*> systems;
    effect->getComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) ps->play(false);
}

void ComStar::ActiveStar(bool value) {
    lit_ = value;
    Image* lit = star.get();
    Image* bg = starBg.get();
    if (!lit || !bg) return;
    Object& starObject = lit->object();
    auto& tweens = tweensOf(*this);
    // A pop still running would go on scaling the mark, and its last callback would hide the dim
    // image that the branch below shows.
    tweens.kill(starObject);
    if (!value) {
        // The lit image sits over the dim one: the mark's own place, shifted
        // right by half the dim image.
        lit->rectTransform().setAnchoredPosition({bg->rectTransform().size().x * 0.5f, 0});
        starObject.setActive(false);
        bg->object().setActive(true);
        // A killed pop can leave the scale anywhere from 0 to 1.5.
        starObject.transform().setLocalScale(glm::vec3(1));
        return;
    }
    // Stretches the whole pop: at 0.75 the steps take 0.1125, 0.075 and 0.075 s, 0.2625 s
    // together.
    const float t = timeScale;
    starObject.setActive(true);
    starObject.transform().setLocalScale(glm::vec3(0));
    setImageAlpha(star, 0);
    Ref<Image> litRef = star;
    tweens
        .to([litRef] { return litRef ? litRef->color.a : 1.0f; },
            [litRef](float a) { setImageAlpha(litRef, a); }, 1.0f, t * 0.15f)
        .setTarget(starObject);
    Ref<Image> bgRef = starBg;
    SequenceHandle pop = tweens.sequence();
    // The effect starts at the peak of 1.5. The dim image stays until the mark has settled at 1,
    // so the place is not empty while the lit one grows from 0.
    pop.append(tweens.localScale(starObject, glm::vec3(1.5f), t * 0.15f))
        .appendCallback(*this, [this] { placeEffect(); })
        .append(tweens.localScale(starObject, glm::vec3(0.7f), t * 0.1f))
        .append(tweens.localScale(starObject, glm::vec3(1), t * 0.1f))
        .appendCallback(*this, [bgRef] {
            if (Image* b = bgRef.get()) b->object().setActive(false);
        });
    pop.setTarget(starObject);
}

std::unique_ptr<Component> ComStar::clone() const {
    // lit_ is not copied: a clone counts as unlit until its own ActiveStar call.
    auto copy = std::make_unique<ComStar>();
    copy->starBg = starBg;
    copy->star = star;
    copy->activeEffect = activeEffect;
    copy->timeScale = timeScale;
    return copy;
}

}  // namespace qv::game
