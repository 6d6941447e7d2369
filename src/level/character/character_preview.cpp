/*
 * Shows one runner outside a level and lets touches drive it. onStart builds the model with its
 * effects and weapons; onStep starts the run after a delay, scrolls the road and turns touches
 * into taps and holds for the player. Each tap is answered at once with hit effects and a sound,
 * with no chart to judge it. onLateStep then puts the camera on the effect rig's target. The
 * player is looked up anew through UnitManager at each use, and most entry points do nothing when
 * there is none.
 */
#include "level/character/character_preview.h"

#include "core/game_context.h"
#include "data/actor_data.h"
#include "data/weapon_data.h"
#include "level/character/animation_state_controller.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "platform/base/log.h"
#include "platform/scene/game_time.h"
#include "platform/scene/template_library.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"
#include "ui/sound.h"

namespace qv::game {

namespace {

// Touches above this height (reference pixels) belong to the preview's buttons.
constexpr float kButtonStrip = 1600;
constexpr int kLeftLine = 1, kRightLine = 2;

}  // namespace

Player* CharacterPreview::player() const {
    return UnitManager::Instance().GetPlayer();
}

// An unknown actor or a model that cannot be instantiated is logged and ends the build early.
void CharacterPreview::build() {
    const ActorData* actor = ActorDataManager::Instance().GetItem(actorId);
    if (!actor) {
        log::error("preview: no runner model {} in ActorData", actorId);
        return;
    }
    TemplateLibrary& templates = GameContext::current().templates();
    auto made = templates.instantiate("Character/" + actor->Model, object());
    if (!made) {
        log::error("preview: {}", made.error().text());
        return;
    }
    auto* info = (*made)->getComponent<UnitInfo>();
    Object* model = info ? info->ModelObject() : nullptr;
    if (!model) return;
    // The effect rig hangs under the model, not under this object. If it fails to load, that is
    // only logged and the runner still gets its weapons and ornament.
    if (auto effects = templates.instantiate(rig, *model); !effects)
        log::error("preview: {}", effects.error().text());
    info->SetPlayerEffect();
    info->SetWeapons(WeaponDataManager::Instance().GetItem(weaponId));
    info->SetOrnament();
}

void CharacterPreview::nextWeapon() {
    const auto& rows = WeaponDataManager::Instance().GetAllItem();
    if (rows.empty()) return;
    // Stays 0 when weaponId is not in the table, so the first row follows an unknown weapon. After
    // the last row the choice wraps: with 3 rows, index 2 leads to (2 + 1) % 3 = 0.
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Id == weaponId) next = (i + 1) % rows.size();
    weaponId = rows[next].Id;
    if (Player* p = player())
        if (UnitInfo* info = p->GetUnitInfo()) info->SetWeapons(&rows[next]);
    log::info("preview: weapon {} ({})", weaponId, rows[next].LeftWeaponStr);
}

void CharacterPreview::toggleFever() {
    fever_ = !fever_;
    if (Player* p = player())
        if (UnitInfo* info = p->GetUnitInfo()) info->ShowTailEffect(fever_);
}

// The player is fetched only after build, which creates the model.
void CharacterPreview::onStart() {
    build();
    if (Player* p = player()) {
        p->SetInitAnimationState();
        if (UnitInfo* info = p->GetUnitInfo()) info->ShowEarphoneEffects(true);
    }
}

void CharacterPreview::onStep() {
    const float dt = time().deltaTime;
    // The clock advances even while there is no player, so the start delay may already be over
    // when one appears.
    clock_ += dt;
    Player* p = player();
    if (!p) return;
    if (!running_ && clock_ >= startDelay) {
        running_ = true;
        p->FadeInOutClickPanel(true);
        p->StartRunAnimation();
    }
    if (running_) scrollRoad(dt);

    // Presses are collected over all touches first, so two fingers landing in the same frame reach
    // press as one input.
    std::array<bool, 2> began{};
    for (const Touch& touch : world().service<TouchInput>().touches()) {
        // Touches marked laneOnly count at any height; the others are ignored above the button
        // strip.
        if (!touch.laneOnly && touch.position.y > kButtonStrip) continue;
        const int side = touch.position.x < TouchInput::kReferenceWidth / 2 ? 0 : 1;
        Lane& lane = lanes_[static_cast<std::size_t>(side)];
        if (touch.phase == TouchPhase::Began) {
            lane.down = true;
            lane.heldFor = 0;
            began[static_cast<std::size_t>(side)] = true;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Only a touch that had become a hold ends a long press; a short tap just clears its
            // lane.
            if (lane.holding) p->OverPlayerLongPress(side == 0 ? kLeftLine : kRightLine);
            lane = {};
        }
    }
    if (began[0] || began[1]) press(began);
    for (int side : {0, 1}) {
        Lane& lane = lanes_[static_cast<std::size_t>(side)];
        if (!lane.down) continue;
        lane.heldFor += dt;
        // Once heldFor reaches holdAfter, the continuous state is requested again on every frame
        // until the lane is cleared.
        if (lane.heldFor >= holdAfter) {
            lane.holding = true;
            p->InContinuousState(side == 0 ? kLeftLine : kRightLine);
        }
    }
}

// Needs a player: onStep has already returned if there is none.
void CharacterPreview::press(std::array<bool, 2> began) {
    Player* p = player();
    // Crossed on purpose: otherHeld[0] tells whether the right lane is held. A new left tap during
    // a right hold therefore sends "DoubleDown".
    const bool otherHeld[2] = {lanes_[1].holding, lanes_[0].holding};
    // Both fingers at once, or a tap beside a hold, is the two-handed input.
    if ((began[0] && began[1]) || (began[0] && otherHeld[0]) || (began[1] && otherHeld[1])) {
        p->OnMessage("Input", "DoubleDown");
    } else {
        p->OnMessage("Input", began[0] ? "LeftDown" : "RightDown");
    }
    // Only newly pressed sides get a hit answer; a lane that was merely held does not.
    for (int side : {0, 1})
        if (began[static_cast<std::size_t>(side)]) answerHit(side);
}

void CharacterPreview::answerHit(int side) {
    UnitInfo* info = player()->GetUnitInfo();
    // This local is the effect component and hides the member of the same name, which build
    // instantiates.
    PlayerEffect* rig = info ? info->playerEffect.get() : nullptr;
    // Every other hit is a Perfect, so both kinds of answer show.
    const bool perfect = (hits_++ % 2) == 1;
    // The hit count is shared by both sides, so a double press shows one answer of each kind: the
    // first hit sets panel state 1, the second, a Perfect, state 3.
    if (rig) {
        rig->ModifyBeatEffectNum(side, perfect, false);
        rig->ClickPanelSetState(side, perfect ? 3 : 1);
        rig->SetBeatEffectLoop(side, false, false);
    }
    GlobalFunc::PlaySound("233");
}

void CharacterPreview::onLateStep() {
    Player* p = player();
    Object* cam = world().get(camera);
    UnitInfo* info = p ? p->GetUnitInfo() : nullptr;
    PlayerEffect* fx = info ? info->playerEffect.get() : nullptr;
    Object* target = fx ? fx->Obj(fx->cameraTarget) : nullptr;
    // If the camera or the target is missing, the camera keeps its last pose.
    if (!cam || !target) return;
    cam->transform().setPosition(target->transform().position());
    cam->transform().setRotation(target->transform().rotation());
}

void CharacterPreview::scrollRoad(float seconds) {
    Object* strip = world().get(road);
    // A tile length of zero or less must stop here, or the wrapping loop below would never end.
    if (!strip || roadTile <= 0) return;
    glm::vec3 p = strip->transform().localPosition();
    // The strip moves back and jumps forward by whole tiles, which keeps the remainder. With a
    // tile of 40, a z of -40.5 becomes -0.5; a long frame may take several jumps.
    p.z -= runSpeed * seconds;
    while (p.z < -roadTile) p.z += roadTile;
    strip->transform().setLocalPosition(p);
}

// The road keeps scrolling after a miss, since running_ is left as it is.
void CharacterPreview::miss() {
    if (Player* p = player()) {
        p->SetMissState(false);
        p->FadeInOutClickPanel(false);
    }
}

// Counterpart of miss: switches to the Revive state and turns the click panel back on. It needs
// the player's animation states, not just the player.
void CharacterPreview::revive() {
    Player* p = player();
    if (!p || !p->AnimationStates()) return;
    p->SetAnimationState(*p->AnimationStates()->Revive_AnimationState);
    p->PlayReviveEffect();
    p->FadeInOutClickPanel(true);
}

}  // namespace qv::game
