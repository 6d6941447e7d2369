#pragma once
// The square item icon of shop cards, reward windows and weapon cards
// (template "ui/UIBaseIcon"): a flat sprite in a frame, or for a weapon its
// live 3D model from the weapon cache, posed or turning, in front of the
// frame, with its New and Limited badges. Filled from a RewardIconData.
//
//   auto* icon = UIMonoItem::Create<UIBaseIcon>(card, "UIBaseIcon");
//   icon->SetIconData(RewardIconData(RewardIconType::Weapon, row, 1, 1), 200.2f);
//   icon->SetWeaponScrollViewClipShader();  // inside a clipping list

#include <functional>

#include "core/control_helper.h"
#include "data/reward_icon_data.h"
#include "platform/canvas/image.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"
#include "ui/ui_mono_item.h"

namespace qv::game {

class UIBaseIcon : public UIMonoItem {
  public:
    static constexpr int kShownLayer = 5;      // drawn by the UI camera
    static constexpr int kHiddenLayer = 10;    // kept out of its view
    static constexpr float kFramePadding = 6;  // frame width minus image width
    // A weapon model's scale at the template's width: our models are about
    // 1.5 units long and fill most of the frame at this size.
    static constexpr float kModelScale = 85;
    // Share of the frame's side that a posed model may cover.
    static constexpr float kModelRoom = 0.85f;
    // Degrees per second of a turning model (0.75 degrees a 1/60 s step).
    static constexpr float kSpinSpeed = 45;
    static constexpr int kOwnPoseWeapon = 4018;

    std::string PrefabName() const override { return "UIBaseIcon"; }

    // Fills the icon at width (negative: the template's width). onlyWeapon
    // shows a weapon's model without its frame.
    void SetIconData(const RewardIconData& data, float width = -1, bool onlyWeapon = false);
    // The frame becomes a tap target that runs action.
    void AddClickListener(std::function<void()> action);
    // Lets the list around the icon cut the model at its edges: its
    // materials take the list's clipping variant of their shader. A model
    // with a material that has no such variant is instead kept out of view
    // whole while the icon's middle lies above or below the list.
    void SetWeaponScrollViewClipShader();
    void HideFrame();
    void DelayShow(float seconds);
    void SetWeaponActive(bool active);

    Object* WeaponModel() const;

    // Bound in the template.
    Ref<Image> mIconImg, mFrame, newImg, limitImg;
    float defaultWidth = 200;
    Ref<ControlHelper> cHelper;

    bool Initialize() override;
    void onLateStep() override;
    // Gives the model back to the pool. An icon destroyed with its card
    // takes its model along, which the pool simply forgets.
    bool OnClose() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void showWeapon(const RewardIconData& data, float width, bool onlyWeapon);
    void showSprite(const RewardIconData& data);
    void fitImageToSprite(float side);
    void recycleModel();
    void fitModel(Object& model, float w, bool turning);

    ObjectId weaponObj;
    Ref<ScrollViewModelAndEffectClip> clip_;
    bool outsideClip_ = false;
    bool cutByShader_ = false;  // every material of the model clips itself
};

}  // namespace qv::game
