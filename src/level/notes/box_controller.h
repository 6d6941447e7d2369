#pragma once
// The note object: one instance of the scene's note template per placed note,
// taken from the pool by the note placement and set up by Init for its note.
// It shows the note's kind: a tap box on its lane, a hold bar that shortens
// while held, or a kind object from the level's table (diamond, star and its
// song-kind variants, checkpoint gate, bomb, boss). The note point calls it
// on hits, holds and boss taps.
//
// The template gives the model with its children: 0 the hold bar body
// (`barObj`, unit length along z), 1 the tap box, 2 the tap's lane marker;
// the bar carries the caps `star1` (start) and `star2` (end), and the caps'
// backgrounds `star1BG` and `star2BG` sit beside the bar. "Left" and "Right"
// are the lane anchors. A reused object may come from any earlier note, so
// Init puts back everything an earlier note changed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "level/run/note_data.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"

namespace qv {
class Animator;
class TextMesh3D;
}  // namespace qv

namespace qv::game {

class NotePoint;
class Rotator;

class BoxController : public Component {
  public:
    static constexpr float kAppearSeconds = 0.25f;  // the model grows in on creation
    static constexpr float kLagCopyLife = 5;        // seconds a load-test copy lives
    static constexpr float kBossBaseScale = 2;      // grows by 1 as the taps reach their target

    // ---- found at creation ----
    ObjectId left{}, right{};  // the lane anchors "Left" and "Right"
    Ref<TextMesh3D> title;     // the first text below; always empty

    // ---- template ----
    ObjectId model{};
    ObjectId barObj{};
    ObjectId star1{}, star2{};
    ObjectId star1BG{}, star2BG{};
    std::string shuimoDiamondMat;  // the diamond's material in the ink-wash scene
    std::string hitBurst;          // effect template at the note on its hit; "" for none

    // ---- the note ----
    float length = 0;                  // world units between start and end
    float startTime = 0, endTime = 0;  // s
    int mLine = NoteData::kLeft;
    glm::vec3 startPos{0}, endPos{0}, pos{0};
    NotePointType mType = NotePointType::Normal;
    glm::vec3 tempV{0};  // smoothing velocity of the bar scale
    float starScaleZ = 1;
    float barHeadScaleZ = 1;  // not read
    Ref<Rotator> modelRotator;
    ObjectId tempObj{};  // the kind object of this note, or none
    Ref<Animator> bossAni;

    // Changes with every Init: whoever placed the object for a note holds
    // this number, so an object that has since gone on to another note is
    // never recycled for the old one.
    std::uint64_t lease = 0;
    // The note point this object shows; calls for any other point are ignored.
    const NotePoint* owner = nullptr;

    // ---- set-up (the note placement) ----
    void Init(glm::vec3 begin, glm::vec3 end, int line, NotePointType nType);
    void SetTime(float start, float end);
    void SetText(std::string_view text);
    void Resume();
    // A lone diamond at `begin` on lane `line`.
    void InitDimond(glm::vec3 begin, int line);

    // ---- the note point ----
    void OnHit();
    void OnEnter() {}
    void ScaleLenth(glm::vec3 begin, glm::vec3 end);
    void BossHitted(int num, float rate);
    // The boss rides with the runner (true) or goes back to the road (false).
    void BossMove(bool needMove);
    void OnPlayStarEffect();

    // The model's x on its lane, world units (flyer and effect positions).
    float ModelOffsetX() const;
    // The boss model's world position (its explosions).
    glm::vec3 ModelPosition() const;
    // Returns the kind object to the pool.
    void RecycleTempObj();

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    struct Remembered {
        glm::vec3 barScale{1};  // the bar body's template scale
        bool child2Active = false;
        bool captured = false;
    };
    Object* Get(ObjectId id) const;
    Object* ModelChild(std::size_t index) const;
    void InitHold();
    void InitTap();
    void InitKind(NotePointType nType, glm::vec3 begin);
    Object* SpawnKind(NotePointType nType, glm::vec3 local);
    void InitBoss(Object& boss, glm::vec3 begin);
    void ShuiMoProcessing();
    void MakeLagCopies();
    void SetStarsScale();
    void PlayHitBurst();
    Routine HideNextFrame();

    Remembered remembered_;
    RoutineHandle hitRoutine_;
};

}  // namespace qv::game
