#include "meta/settlement/new_user_reward_wnd.h"

#include <glm/gtc/quaternion.hpp>

#include "core/scene_loading.h"
#include "core/util.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_rules.h"
#include "data/ui_localization.h"
#include "data/weapon_data.h"
#include "level/character/rotator.h"
#include "level/character/weapon_manager.h"
#include "level/judge/score_controller.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/anim/animator.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/sound.h"
#include "ui/widgets/particle_system_depth_auto.h"
#include "ui/widgets/ui_3d_helper.h"

namespace qv::game {
namespace {

constexpr int kUiModelLayer = 5;  // the layer the frame's own camera draws
constexpr glm::vec3 kModelAt{0, 0, -50};
// Weapon models hang from their grip: in a framed view the grip sits low and
// left so that the whole weapon stands in the middle (frame camera units).
constexpr glm::vec3 kFramedAt{-4, -5, 0};
constexpr glm::vec3 kModelTilt{0, 0, -45};  // degrees

World& world() {
    return GameContext::current().world();
}

// The weapon shown for the gift: the pair of the gift weapon's own model.
std::shared_ptr<const Template> giftWeaponTemplate() {
    WeaponManager& weapons = WeaponManager::Instance();
    if (const WeaponData* row =
            WeaponDataManager::Instance().GetItem(NewUserRewardWnd::kGiftWeaponId))
        if (auto tpl = weapons.Find(row->LeftWeaponStr + "Double")) return tpl;
    return weapons.weaponDic.empty() ? nullptr : weapons.weaponDic.begin()->second;
}

}  // namespace

bool NewUserRewardWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    Object* close = Control("CloseBtn");
    Object* confirm = Control("BtnAdGetAll");
    closeBtn = close ? close->id() : ObjectId{};
    confirmBtn = confirm ? confirm->id() : ObjectId{};
    dialog::onClick(close, [this](Object*) { ClickClose(); });
    dialog::onClick(confirm, [this](Object*) { ClickConfirm(); });
    if (confirm)
        dialog::setText(dialog::textOf(Control("Label", confirm)),
                        UILocalization::Name("gift_equip"));
    if (confirm)
        if (auto* pulse = confirm->getComponent<Animator>()) pulse->play("scaletween");
    if (Object* root = Control("root"); root && root->children().size() > 1)
        mFrame = root->children()[1]->id();
    mSongData = nextSong = DataManager::PlaySong();
    if (mSongData && ScoreController::Instance().StarCount > 1)
        if (const SongData* next = GlobalFunc::GetNextUnlockMusic(*mSongData))
            nextSong = std::make_shared<SongData>(*next);
    // The last song of its list has nothing after it: the gift replays it.
    return WindowBase::OnOpen();
}

void NewUserRewardWnd::ShowWnd() {
    Open();
    stageWeapon();
}

Object* NewUserRewardWnd::weaponModel() const {
    return world().get(weaponObj);
}

void NewUserRewardWnd::stageWeapon() {
    ObjectPool& pool = world().service<ObjectPool>();
    if (weaponObj) pool.recycle(weaponObj);
    weaponObj = {};
    Object* frame = world().get(mFrame);
    auto tpl = giftWeaponTemplate();
    if (!frame || !tpl) return;
    // The frame draws 3D through its own camera; the model stands in front of it.
    auto* helper = frame->getComponentInChildren<UI3DHelper>(true);
    Object* parent = helper ? world().get(helper->objPos) : frame;
    Object* model = pool.spawn(tpl, parent ? parent : frame);
    if (!model) return;
    weaponObj = model->id();
    model->transform().setLocalPosition(helper ? kFramedAt : kModelAt);
    model->transform().setLocalRotation(glm::quat(glm::radians(kModelTilt)));
    if (!model->getComponent<ParticleSystemDepthAuto>())
        model->addComponent<ParticleSystemDepthAuto>();
    if (auto* pose = model->getComponentInChildren<Animator>(true)) pose->play("Armature|shop");
    model->transform().setLocalScale(glm::vec3(kModelScale));
    Util::ChangeChildrenLayer(*model, kUiModelLayer);
    if (!model->children().empty()) {
        Object& spinner = *model->children().front();
        Rotator* spin = spinner.getComponent<Rotator>();
        if (!spin) spin = &spinner.addComponent<Rotator>();
        spin->speed = {0, kSpinDegreesPerSecond, 0};
        spin->setEnabled(true);
    }
}

void NewUserRewardWnd::ClickClose() {
    realcloseEvent = closeEvent;
    GlobalFunc::PlaySound("ui_common_click");
    Close();
}

void NewUserRewardWnd::ClickConfirm() {
    if (const WeaponData* row = WeaponDataManager::Instance().GetItem(kGiftWeaponId)) {
        row->SetIsUnlock(true);
        if (Account* account = DataManager::mAccount()) account->SetSelectedWeaponId(kGiftWeaponId);
    }
    DataManager::IsFirstSong() = false;
    GlobalFunc::PlaySound("tabClick");
    DataManager::PlaySong() = nextSong;
    Close();
    // The results fade out first; when they have closed already there is
    // nothing to fade and the song starts at once.
    if (SettlementWnd::Exist())
        SettlementWnd::Instance()->FadeClose(false, [] { GlobalFunc::LoadScene("Game"); });
    else
        GlobalFunc::LoadScene("Game");
}

bool NewUserRewardWnd::OnClose() {
    DataManager::SetShowNewUserReward(1);
    if (Object* model = weaponModel()) world().service<ObjectPool>().recycle(*model);
    weaponObj = {};
    if (realcloseEvent) {
        auto action = std::move(realcloseEvent);
        realcloseEvent = nullptr;
        action();
    }
    return WindowBase::OnClose();
}

}  // namespace qv::game
