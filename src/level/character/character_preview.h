#pragma once
// Lets the runner be looked at alone: the lane fingers reach the player as
// the level driver's inputs would ("LeftDown", "RightDown", "DoubleDown",
// holds and their release), and each tap answers as a judged hit does: the
// lane's beat burst and click ring, and the hit sound.

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class Player;

class CharacterPreview : public Component {
  public:
    // Template fields.
    int actorId = 3001;   // the runner model, by its ActorData row
    int weaponId = 4001;  // the weapons in its hands, by their WeaponData row
    std::string rig = "Character/EffectParent";
    ObjectId camera{};        // follows the rig's camera point
    float runSpeed = 0;       // units per second the stand-in road moves the runner
    float holdAfter = 0.25f;  // seconds a finger stays down before it counts as a hold
    float startDelay = 1.2f;  // seconds of the idle pose before the run begins
    ObjectId road{};          // the strip that scrolls by under the runner
    float roadTile = 8;       // units after which the strip's pattern repeats

    // The run is lost, and a revived run starts (the preview's two buttons).
    void miss();
    void revive();
    // Mounts the next weapon of the weapon table (after the last, the first).
    void nextWeapon();
    // Shows or hides the fever tail, as a fever's start and end do.
    void toggleFever();

    void onStart() override;
    void onStep() override;
    void onLateStep() override;

  private:
    struct Lane {
        bool down = false;
        float heldFor = 0;  // seconds
        bool holding = false;
    };
    // Makes the runner as the level's set-up does: model, effect rig, weapons, ornament.
    void build();
    void press(std::array<bool, 2> began);
    void scrollRoad(float seconds);
    void answerHit(int side);

    Player* player() const;

    std::array<Lane, 2> lanes_{};
    float clock_ = 0;  // seconds since the preview started
    bool running_ = false;
    int hits_ = 0;
    bool fever_ = false;
};

}  // namespace qv::game
