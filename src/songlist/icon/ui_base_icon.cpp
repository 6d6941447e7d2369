#include "songlist/icon/ui_base_icon.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/control_helper.h"
#include "core/game_log.h"
#include "core/util.h"
#include "data/weapon_data.h"
#include "level/character/rotator.h"
#include "level/character/weapon_manager.h"
#include "platform/anim/animator.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_direction.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "ui/event_trigger_listener.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"
#include "ui/widgets/particle_system_depth_auto.h"

namespace qv::game {
namespace {

constexpr glm::vec3 kModelOffset{0, 0, -50};  // toward the UI camera, in front of the frame
constexpr float kTilt = -45;                  // degrees about z
constexpr glm::vec3 kPose{-21, -34, -24};     // degrees, a weapon at rest
constexpr glm::vec3 kOwnPose{-20, -159, 48};  // the one weapon modelled the other way round
constexpr const char* kShopState = "Armature|shop";

// In a right-to-left UI the badges stand in the icon's other corners, where
// a posed model's head would reach: the model leans the reading way, its
// pose turned to the mirror image about the frame's vertical axis (Euler
// degrees).
glm::vec3 readingPose(World& world, glm::vec3 euler) {
    if (!world.service<UiDirection>().rightToLeft()) return euler;
    return {euler.x, -euler.y, -euler.z};
}

// Keeps a model out of the UI camera's view for a while, from the next frame.
Routine revealLater(World& world, ObjectId model, float seconds) {
    co_await nextFrame();
    if (Object* m = world.get(model)) Util::ChangeChildrenLayer(*m, UIBaseIcon::kHiddenLayer);
    co_await waitSeconds(seconds);
    if (Object* m = world.get(model)) Util::ChangeChildrenLayer(*m, UIBaseIcon::kShownLayer);
}

// Tables name item pictures bare ("icon_diamond_1"); those drawn for the
// menus live among the UI sprites ("ui/icon_diamond_1").
SpritePtr iconSprite(const std::string& name) {
    const SpritePtr fallback = SpriteManager::GetDefaultSprite();
    if (SpritePtr sprite = SpriteManager::TryGetSprite(name)) return sprite;
    const bool bare = !name.empty() && name.find('/') == std::string::npos;
    SpritePtr sprite = SpriteManager::GetSprite(bare ? "ui/" + name : name);
    return sprite ? sprite : fallback;
}

// The box a model's meshes cover in its parent's space (reference pixels on
// a card), with the model's pose and scale as they stand. A turning model
// (spun about the vertical axis of `spun`) is measured over a whole turn.
// Glows drawn additively stay out: they may spill over the frame.
Bounds boxInParent(const Object& model, const Object* spun) {
    std::vector<MeshRenderer*> renderers;
    model.getComponentsInChildren(renderers, true);
    const Object* parent = model.parent();
    const glm::mat4 toParent = parent ? parent->transform().worldToLocal() : glm::mat4(1);
    const glm::mat4 spunToWorld = spun ? spun->transform().localToWorld() : glm::mat4(1);
    const glm::mat4 worldToSpun = spun ? spun->transform().worldToLocal() : glm::mat4(1);
    const int turns = spun ? 12 : 1;  // a sample every 30 degrees
    Bounds box{glm::vec3(std::numeric_limits<float>::max()),
               glm::vec3(std::numeric_limits<float>::lowest())};
    bool any = false;
    for (const MeshRenderer* r : renderers) {
        if (!r->mesh || r->mesh->vertices.empty() || r->materialName == "additive") continue;
        const Bounds& b = r->mesh->bounds();
        const glm::mat4& local = r->object().transform().localToWorld();
        for (int turn = 0; turn < turns; ++turn) {
            const glm::mat4 spin =
                glm::rotate(glm::mat4(1), glm::radians(30.0f * turn), glm::vec3(0, 1, 0));
            const glm::mat4 m = toParent * spunToWorld * spin * worldToSpun * local;
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 c{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z};
                const glm::vec3 p = glm::vec3(m * glm::vec4(c, 1));
                box.min = glm::min(box.min, p);
                box.max = glm::max(box.max, p);
                any = true;
            }
        }
    }
    return any ? box : Bounds{};
}

void setSize(Image* image, glm::vec2 size) {
    if (image) image->rectTransform().setSizeDelta(size);
}

}  // namespace

bool UIBaseIcon::Initialize() {
    bInitialized = true;
    return true;
}

Object* UIBaseIcon::WeaponModel() const {
    return world().get(weaponObj);
}

void UIBaseIcon::recycleModel() {
    if (Object* model = world().get(weaponObj)) world().service<ObjectPool>().recycle(*model);
    weaponObj = {};
}

void UIBaseIcon::SetIconData(const RewardIconData& data, float width, bool onlyWeapon) {
    const float w = width < 0 ? defaultWidth : width;
    setSize(mFrame.get(), {w, w});
    setSize(mIconImg.get(), {w - kFramePadding, w - kFramePadding});
    if (Image* badge = newImg.get()) badge->object().setActive(false);
    if (Image* badge = limitImg.get()) badge->object().setActive(false);
    if (data.mIconType == RewardIconType::Weapon)
        showWeapon(data, w, onlyWeapon);
    else
        showSprite(data);
    fitImageToSprite(w - kFramePadding);
}

void UIBaseIcon::showWeapon(const RewardIconData& data, float w, bool onlyWeapon) {
    if (Image* img = mIconImg.get()) img->object().setActive(false);
    recycleModel();
    clip_ = {};
    outsideClip_ = false;
    Image* frame = mFrame.get();
    if (!frame) return;
    frame->object().setActive(true);
    frame->color.a = onlyWeapon ? 0.0f : 1.0f;
    const auto* row = dynamic_cast<const WeaponData*>(data.mTableData);
    if (!row) {
        GameLog::Error("UIBaseIcon: weapon icon {0} has no weapon row", data.mId);
        return;
    }
    const bool twoHanded = data.mShowType == 2;
    const std::string name = row->LeftWeaponStr + (twoHanded ? "Double" : "");
    auto prefab = WeaponManager::Instance().Find(name);
    Object* model =
        prefab ? world().service<ObjectPool>().spawn(prefab, &frame->object()) : nullptr;
    if (!model) {
        GameLog::Error("UIBaseIcon: no weapon model \"{0}\"", name);
        return;
    }
    weaponObj = model->id();
    Transform& t = model->transform();
    t.setLocalPosition(kModelOffset);
    t.setLocalEulerAngles(readingPose(world(), {0, 0, twoHanded ? 0.0f : kTilt}));
    if (!model->getComponent<ParticleSystemDepthAuto>())
        model->addComponent<ParticleSystemDepthAuto>();
    if (Animator* animator = model->getComponentInChildren<Animator>(true))
        if (animator->hasState(0, kShopState)) animator->play(kShopState, 0, 0);
    t.setLocalScale(glm::vec3(kModelScale * w / defaultWidth));
    Util::ChangeChildrenLayer(*model, kShownLayer);
    if (data.mShowType == 0) {
        t.setLocalEulerAngles(readingPose(world(), row->Id == kOwnPoseWeapon ? kOwnPose : kPose));
    } else if (data.mShowType == 1 && !model->children().empty()) {
        Object* spun = model->children().front();
        Rotator* rotator = spun->getComponent<Rotator>();
        if (!rotator) rotator = &spun->addComponent<Rotator>();
        rotator->speed = {0, kSpinSpeed, 0};
        rotator->setEnabled(true);
    }
    fitModel(*model, w, data.mShowType == 1);
    if (Image* badge = newImg.get())
        badge->object().setActive(row->IsNew != 0 && row->LockType() != 3);
    if (Image* badge = limitImg.get()) badge->object().setActive(row->LimitedIcon == 1);
}

// Models are held at the grip, so a long one (the guitar's body, the
// umbrella's canopy) reached past the frame's top and out of its card. The
// posed model is centred on the frame and, when still larger than the
// frame's inner square, shrunk to fit it.
void UIBaseIcon::fitModel(Object& model, float w, bool turning) {
    const Object* spun = turning && !model.children().empty() ? model.children().front() : nullptr;
    const Bounds box = boxInParent(model, spun);
    const glm::vec3 size = box.size();
    if (size.x <= 0 || size.y <= 0) return;
    Transform& t = model.transform();
    const float room = w * kModelRoom;
    const float shrink = std::min(1.0f, room / std::max(size.x, size.y));
    t.setLocalScale(t.localScale() * shrink);
    // The box's centre moves with the scale about the model's origin; the
    // origin then moves by the opposite of that offset, in the frame's plane.
    const glm::vec3 origin = t.localPosition();
    const glm::vec3 offset = (box.center() - origin) * shrink;
    t.setLocalPosition({origin.x - offset.x, origin.y - offset.y, origin.z});
}

void UIBaseIcon::showSprite(const RewardIconData& data) {
    recycleModel();
    clip_ = {};
    if (Image* img = mIconImg.get()) {
        img->object().setActive(true);
        img->sprite = iconSprite(data.mIconImgName);
    }
    // Gems and revive coins stand on their own; everything else sits in the
    // frame (shown again when the icon showed a gem before).
    const bool bare =
        data.mIconType == RewardIconType::Diamond || data.mIconType == RewardIconType::ReviveCoin;
    if (Image* frame = mFrame.get()) {
        frame->object().setActive(!bare);
        frame->color.a = 1;
    }
}

void UIBaseIcon::fitImageToSprite(float side) {
    Image* img = mIconImg.get();
    const Sprite* sprite = img ? img->sprite.get() : nullptr;
    if (!sprite) return;
    const glm::vec2 size = sprite->size();
    if (size.x <= 0 || size.y <= 0) return;
    // The shorter side keeps the icon's size; the longer one grows.
    const float a = size.x / size.y;
    setSize(img, a > 1 ? glm::vec2(a * side, side) : glm::vec2(side, side / a));
}

void UIBaseIcon::AddClickListener(std::function<void()> action) {
    Image* frame = mFrame.get();
    if (!frame) return;
    frame->raycastTarget = true;
    EventTriggerListener::Get(frame->object()).onPointerClick =
        [action = std::move(action)](PointerEventData&) {
            if (action) action();
        };
}

void UIBaseIcon::SetWeaponScrollViewClipShader() {
    Object* model = WeaponModel();
    auto* clip = object().getComponentInParent<ScrollViewModelAndEffectClip>();
    if (!clip || !model) return;
    clip->SetShaderAndSetArea(model);
    clip_ = clip;
    outsideClip_ = false;
    std::vector<MeshRenderer*> meshes;
    model->getComponentsInChildren(meshes, true);
    cutByShader_ = std::all_of(meshes.begin(), meshes.end(), [](const MeshRenderer* r) {
        const Material* m = r->currentMaterial();
        return !m || m->shader().ends_with(ScrollViewModelAndEffectClip::kClipSuffix);
    });
    if (!cutByShader_)
        GameLog::Warn(
            "UIBaseIcon: a material of the weapon model has no clipping shader; "
            "the model hides whole outside its list");
}

void UIBaseIcon::onLateStep() {
    ScrollViewModelAndEffectClip* clip = clip_.get();
    RectTransform* view = clip ? clip->scrollViewArea.get() : nullptr;
    Object* model = WeaponModel();
    Image* frame = mFrame.get();
    if (!view || !model || !frame || cutByShader_) return;
    // Corners run bottom left, top left, top right, bottom right.
    const auto corners = view->worldCorners();
    const float y = frame->object().transform().position().y;
    const bool outside = y < corners[0].y || y > corners[1].y;
    if (outside == outsideClip_) return;
    outsideClip_ = outside;
    Util::ChangeChildrenLayer(*model, outside ? kHiddenLayer : kShownLayer);
}

void UIBaseIcon::HideFrame() {
    if (Image* frame = mFrame.get()) frame->setEnabled(false);
}

void UIBaseIcon::DelayShow(float seconds) {
    Object* model = WeaponModel();
    if (!model) return;
    if (!object().activeInHierarchy()) {
        Util::ChangeChildrenLayer(*model, kShownLayer);
        return;
    }
    ControlHelper* helper = cHelper.get();
    if (!helper) helper = ControlHelper::Attach(&object());
    if (!helper) return;
    helper->DoCoroutine(object().id(), revealLater(world(), weaponObj, seconds));
}

void UIBaseIcon::SetWeaponActive(bool active) {
    Object* model = WeaponModel();
    if (!model) return;
    GameLog::Error("UIBaseIcon weapon active: {0}", active);
    Util::ChangeChildrenLayer(*model, active ? kShownLayer : kHiddenLayer);
}

bool UIBaseIcon::OnClose() {
    recycleModel();
    return true;
}

std::unique_ptr<Component> UIBaseIcon::clone() const {
    auto c = std::make_unique<UIBaseIcon>();
    c->mIconImg = mIconImg;
    c->mFrame = mFrame;
    c->newImg = newImg;
    c->limitImg = limitImg;
    c->defaultWidth = defaultWidth;
    c->cHelper = cHelper;
    return c;
}

}  // namespace qv::game
