/*
 * Dresses one pooled object as one note and answers that note's hits, holds and boss taps. Init
 * takes a new lease, puts the model back in place, shows it as a bar or a box, then spawns a kind
 * object where the note type has one. The later calls work on what Init stored: ScaleLenth
 * rewrites length and moves the caps with it, BossHitted goes through bossAni, and PlayHitBurst
 * reads mType, length and endPos. Parts are held as ids and looked up at each use, so callers
 * check for null. NoteKindContext supplies the kind templates and the parent for objects on the
 * road.
 */
#include "level/notes/box_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/game_context.h"
#include "level/character/player.h"
#include "level/character/rotator.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/notes/note_kind_context.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/tweens.h"
#include "platform/base/random.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/template_library.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"

namespace qv::game {
namespace {

// Where the caps' backgrounds sit at the bar's ends, along z (world units,
// for a bar of length 1 they lie 0.38 before and 0.62 after the centre).
constexpr float kCapStartOffset = 0.38f;
constexpr float kCapEndOffset = 0.62f;
// Load-test copies are parked far out of sight.
const glm::vec3 kLagCopyPlace{1, 10000, 1};

// A null parent gives null, so lookups can be nested, as InitBoss does, with one check at the end.
Object* childAt(Object* parent, std::size_t index) {
    if (!parent || index >= parent->children().size()) return nullptr;
    return parent->children()[index];
}

// Accepts null, so a template without one of the optional parts needs no check at the call.
void setActive(Object* object, bool active) {
    if (object) object->setActive(active);
}

// The last lease handed out in the running game.
struct NoteLeases {
    // Init increments before it reads, so the first lease is 1 and 0 stays free for a box that has
    // not been set up.
    std::uint64_t last = 0;
};

}  // namespace

Object* BoxController::Get(ObjectId id) const {
    return world().get(id);
}

Object* BoxController::ModelChild(std::size_t index) const {
    return childAt(Get(model), index);
}

// Reads the template's values from the instance itself, before any Init has stretched the bar or
// hidden the marker. InitHold and InitTap later restore from these values, so the capture must
// stay ahead of the first Init.
void BoxController::onCreate() {
    if (Object* found = object().find("Left")) left = found->id();
    if (Object* found = object().find("Right")) right = found->id();
    title = object().getComponentInChildren<TextMesh3D>(true);
    if (Object* bar = Get(barObj)) {
        remembered_.barScale = bar->transform().localScale();
        remembered_.captured = true;
    }
    if (Object* marker = ModelChild(2)) remembered_.child2Active = marker->activeSelf();
    if (Object* cap = Get(star1)) starScaleZ = cap->transform().localScale().z;
    // The appear animation: the model grows in when the object is first made.
    if (Object* m = Get(model)) {
        // Init sets the model's scale to 1 as well; the tween started here is what makes the
        // growth visible over kAppearSeconds.
        m->transform().setLocalScale(glm::vec3(0));
        world().service<Tweens>().localScale(*m, glm::vec3(1), kAppearSeconds).setTarget(*m);
    }
}

// The order of the steps matters. The model must be back under this object before InitKind
// recycles the old kind object, and on its lane before InitKind reads its x. mType and length must
// be set before the helpers that read them. ShuiMoProcessing comes last because it works on the
// kind object InitKind has just spawned.
void BoxController::Init(glm::vec3 begin, glm::vec3 end, int line, NotePointType nType) {
    NoteKindContext& context = NoteKindContext::Get();
    lease = ++GameContext::current().singleton<NoteLeases>().last;
    // A hide still waiting from the last hit would switch the object off while it already shows
    // the new note.
    hitRoutine_.stop();
    // 1. Under the note root, for this note.
    object().setParent(Get(context.obstacleRoot), true);
    // The old animator belongs to a boss that is about to be recycled; without this, BossHitted
    // could still drive it from another note.
    bossAni = {};
    mType = nType;
    mLine = line;
    // 2. Centred between start and end.
    length = glm::length(end - begin);
    // The centre suits a bar that stretches equally to both sides: from z 10 to z 14 the length is
    // 4 and the object stands at z 12. InitKind moves a boss back to its begin point.
    object().transform().setPosition(begin + (end - begin) / 2.0f);
    startPos = begin;
    endPos = end;
    pos = object().transform().position();
    // 3. The model back under the object, upright and unit sized (a boss
    //    takes it into its rig).
    Object* m = Get(model);
    if (m) {
        // After a boss note the model still hangs in the boss's rig. It has to leave before
        // RecycleTempObj runs, or it would go to the pool along with the rig.
        m->setParent(&object(), false);
        m->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
        m->transform().setLocalScale(glm::vec3(1));
        modelRotator = m->getComponentInChildren<Rotator>(true);
        if (modelRotator) modelRotator->setEnabled(true);
    }
    // 4. The bar of a hold, or the box of any other note.
    if (length > 0 && nType == NotePointType::Normal)
        InitHold();
    else
        InitTap();
    // 5. On its lane.
    if (m) {
        // Every line other than kLeft takes the right anchor. If the anchor is missing, the model
        // sits in the middle of the object.
        Object* anchor = Get(line == NoteData::kLeft ? left : right);
        m->transform().setLocalPosition(anchor ? anchor->transform().localPosition()
                                               : glm::vec3(0));
    }
    // 6. The kind object.
    InitKind(nType, begin);
    // 7. The ink-wash scene's own look.
    if (context.inkWash()) ShuiMoProcessing();
}

// Expects length to be above 0 and already set by Init. Without a bar it stops after hiding the
// box and the lane marker.
void BoxController::InitHold() {
    setActive(ModelChild(1), false);
    setActive(ModelChild(2), false);
    Object* bar = Get(barObj);
    if (!bar) return;
    bar->setActive(true);
    // A pooled bar may have run out under an earlier hold (scale 0, caps
    // hidden): it gets its template size back along with this hold's length.
    const glm::vec3 template_ = remembered_.captured ? remembered_.barScale : glm::vec3(1);
    // The bar body has unit length along z, so its z scale is the hold's length itself, while x
    // and y keep the template's thickness.
    bar->transform().setLocalScale({template_.x, template_.y, length});
    tempV = glm::vec3(0);
    for (ObjectId id : {star1BG, star2BG})
        if (Object* background = Get(id)) {
            // The backgrounds hang beside the bar, not under it, so the bar's z scale does not
            // stretch them; SetStarsScale moves them by hand instead.
            background->setParent(bar->parent(), false);
            background->setActive(true);
        }
    setActive(Get(star1), false);
    setActive(Get(star2), true);
    // Must follow the new bar scale and length, since the caps undo that stretch.
    SetStarsScale();
}

// Also runs for the kinds whose model InitKind then hides, so the bar and its backgrounds are off
// for them too.
void BoxController::InitTap() {
    setActive(Get(barObj), false);
    setActive(ModelChild(1), true);
    // A reused hold hid the lane marker; the tap shows it as its template does.
    setActive(ModelChild(2), remembered_.child2Active);
    for (ObjectId id : {star1BG, star2BG}) setActive(Get(id), false);
}

// Clearing the id makes a second call do nothing, so the same object is not handed to the pool
// twice.
void BoxController::RecycleTempObj() {
    if (Object* previous = Get(tempObj)) world().service<ObjectPool>().recycle(*previous);
    tempObj = {};
}

// Overwrites tempObj, so the previous kind object must have been recycled first, as InitKind does.
// On null, tempObj stays empty and the note simply has no kind object.
Object* BoxController::SpawnKind(NotePointType nType, glm::vec3 local) {
    const auto prefab = NoteKindContext::Get().KindTemplate(nType);
    if (!prefab) return nullptr;  // the table lacks it: no kind object
    Object* made = world().service<ObjectPool>().spawn(prefab, &object(), local);
    if (!made) return nullptr;
    made->setActive(true);
    tempObj = made->id();
    return made;
}

// Recycles the old kind object for every type, Normal included, so a plain note does not keep the
// diamond or gate of the note before it. The kind object becomes a child of this object, and its
// offset is therefore local.
void BoxController::InitKind(NotePointType nType, glm::vec3 begin) {
    RecycleTempObj();
    Object* m = Get(model);
    // The model may be hidden below, but its x still marks the lane: diamonds, stars and bombs
    // take it, while gates and bosses stand at x 0.
    const float modelX = m ? m->transform().localPosition().x : 0;
    switch (nType) {
        case NotePointType::Diamond:
            setActive(m, false);
            SpawnKind(nType, {modelX, 1, 0});
            if (NoteKindContext::Get().needLag >= 1) MakeLagCopies();
            break;
        case NotePointType::Star:
            setActive(m, false);
            if (Object* star = SpawnKind(nType, {modelX, 0, 0})) {
                const NoteKindContext& context = NoteKindContext::Get();
                // starCount is an empty std::function until someone fills the context, and calling
                // an empty one throws, so it is tested before the call.
                if (context.christmas && context.starCount && context.starCount() == 1)
                    if (auto flake = loadPackageTemplate("SceneObject/", "SnowflakeInGame"))
                        if (Object* snow = flake->instantiate(world(), star))
                            snow->transform().setLocalScale(glm::vec3(1));
            }
            break;
        case NotePointType::CheckPoint:
            setActive(m, false);
            if (Object* gate = SpawnKind(nType, {0, 1, 0});
                gate && NoteKindContext::Get().inkWash()) {
                std::vector<TextMesh3D*> texts;
                gate->getComponentsInChildren(texts, true);
                for (TextMesh3D* text : texts) text->style.color = Color::black();
                std::vector<MeshRenderer*> sprites;
                gate->getComponentsInChildren(sprites, true);
                for (MeshRenderer* sprite : sprites)
                    sprite->material().setColor("_Color", Color::black());
            }
            break;
        case NotePointType::Bomb:
            setActive(m, false);
            SpawnKind(nType, {modelX, 0, 0});
            break;
        case NotePointType::Boss:
            setActive(m, true);
            // Undoes the centring from Init: a boss stands at its begin point, one unit up through
            // its local offset, even when the note has a length.
            object().transform().setPosition(begin);
            if (Object* boss = SpawnKind(nType, {0, 1, 0})) InitBoss(*boss, begin);
            break;
        case NotePointType::Normal:
            setActive(m, true);
            break;
    }
}

// The rig is the first child of the boss's first child. The model moves into it at the origin and
// so follows the boss's animation. Without a rig, bossAni stays empty and BossHitted leaves the
// boss alone.
void BoxController::InitBoss(Object& boss, glm::vec3 /*begin*/) {
    Object* rig = childAt(childAt(&boss, 0), 0);
    if (!rig) return;
    bossAni = rig->getComponent<Animator>();
    // The scale goes on the rig's parent, the same object BossHitted grows later, so both start
    // from kBossBaseScale.
    if (bossAni) rig->parent()->transform().setLocalScale(glm::vec3(kBossBaseScale));
    if (Object* m = Get(model)) {
        m->setParent(rig, false);
        m->transform().setLocalPosition(glm::vec3(0));
        m->transform().setLocalScale(glm::vec3(1));
    }
}

// Only a note with a kind object is touched. Its "Plane" child is hidden for every kind, while the
// material change applies to diamonds alone and needs shuimoDiamondMat to be set.
void BoxController::ShuiMoProcessing() {
    Object* kind = Get(tempObj);
    if (!kind) return;
    setActive(kind->find("Plane"), false);
    if (mType != NotePointType::Diamond || shuimoDiamondMat.empty()) return;
    if (Object* gem = kind->find("diamond"))
        if (auto* renderer = gem->getComponent<MeshRenderer>()) {
            renderer->sharedMaterial = world().service<MaterialLibrary>().get(shuimoDiamondMat);
            renderer->resetMaterial();
        }
}

void BoxController::MakeLagCopies() {
    // A load test of the tuning switches: throw-away copies of a heavy
    // scenery piece, each gone after a few seconds.
    const auto heavy = loadPackageTemplate("SceneObject/", "JapanMiddle_Lamp");
    if (!heavy) return;
    const int lag = NoteKindContext::Get().needLag;
    Random& random = GameContext::current().random();
    auto& timers = world().service<Timers>();
    for (int made = 0; made < random.range(lag / 2, lag); ++made) {
        Object* copy = heavy->instantiate(world());
        if (!copy) return;
        copy->transform().setPosition(kLagCopyPlace);
        const ObjectId id = copy->id();
        timers.after(*copy, kLagCopyLife, [this, id] {
            if (Object* gone = world().get(id)) world().destroy(*gone);
        });
    }
}

void BoxController::SetTime(float start, float end) {
    startTime = start;
    endTime = end;
}

void BoxController::SetText(std::string_view /*text*/) {
    // The note's time was once written on it for chart checks; players see none.
    if (title) title->text.clear();
}

void BoxController::Resume() {
    object().setActive(true);
    Init(startPos, endPos, mLine, mType);
    if (Object* m = Get(model)) m->transform().setLocalScale(glm::vec3(0));
}

// Passing the same point twice gives length 0, so Init takes the InitTap branch and the object
// stays at `begin`.
void BoxController::InitDimond(glm::vec3 begin, int line) {
    Init(begin, begin, line, NotePointType::Diamond);
}

// Keeps the caps at their own size and at the bar's ends for the current length. A length of 0 is
// turned away first because of the division below.
void BoxController::SetStarsScale() {
    if (length <= 0) return;
    for (ObjectId id : {star1, star2})
        if (Object* cap = Get(id)) {
            glm::vec3 scale = cap->transform().localScale();
            // The caps are children of the bar and inherit its z scale; the inverse cancels it.
            // For length 4 the cap gets 0.25, and 4 times 0.25 is 1 again.
            scale.z = 1 / length;
            cap->transform().setLocalScale(scale);
        }
    if (Object* background = Get(star1BG)) {
        glm::vec3 at = background->transform().localPosition();
        // Half of the growth beyond unit length goes to each end. For length 3 this is -1 - 0.38 =
        // -1.38.
        at.z = (length - 1) * -0.5f - kCapStartOffset;
        background->transform().setLocalPosition(at);
    }
    if (Object* background = Get(star2BG)) {
        glm::vec3 at = background->transform().localPosition();
        // The other end mirrors the growth but has its own offset: for length 3 it is 1 + 0.62 =
        // 1.62.
        at.z = (length - 1) * 0.5f + kCapEndOffset;
        background->transform().setLocalPosition(at);
    }
}

// Called while the hold is played, with the held point as `begin`. It shortens the bar and moves
// its centre, but leaves startPos and endPos alone, so the burst can still find the tail.
void BoxController::ScaleLenth(glm::vec3 begin, glm::vec3 end) {
    Object* body = ModelChild(0);
    if ((end - begin).z < 0) {
        // The held point has passed the end: nothing of the bar is left.
        if (body) body->transform().setLocalScale(glm::vec3(0));
        // The backgrounds are not children of the bar, so scaling the body to 0 does not hide
        // them.
        setActive(Get(star1BG), false);
        setActive(Get(star2BG), false);
        return;
    }
    length = glm::length(end - begin);
    // The centre moves along with the length, otherwise the bar would shrink towards its old
    // middle instead of towards the tail.
    object().transform().setPosition(begin + (end - begin) / 2.0f);
    if (length > 0) {
        // Smoothed towards the new length with a smoothing time of 0: it
        // arrives at once.
        if (body) {
            glm::vec3 scale = body->transform().localScale();
            scale.z = length;
            tempV.z = 0;
            body->transform().setLocalScale(scale);
        }
        setActive(Get(star2), false);
        SetStarsScale();
    }
}

// `num` is the tap count, and only the first tap stops the model's spinning; Init switches the
// rotator on again for the next note.
void BoxController::BossHitted(int num, float rate) {
    if (num == 1 && modelRotator) modelRotator->setEnabled(false);  // it stops spinning
    if (!bossAni) return;
    bossAni->setTrigger("Hurt");
    // The share is capped at 1, so the scale ends at 3: a rate of 0.25 gives 2.25, and 1.5 still
    // gives 3.
    if (Object* rig = bossAni->object().parent())
        rig->transform().setLocalScale(glm::vec3(std::min(rate, 1.0f) + kBossBaseScale));
}

// An inactive object keeps its parent, so a late call cannot hang a pooled or hidden object on the
// runner.
void BoxController::BossMove(bool needMove) {
    if (!object().activeInHierarchy()) return;
    Object* carrier = nullptr;
    if (needMove) {
        const NoteKindContext& context = NoteKindContext::Get();
        // A runner set in the context wins over the player's own model. With neither, the boss
        // stays where it is.
        carrier = Get(context.runnerModel);
        if (!carrier)
            if (Player* player = UnitManager::Instance().GetPlayer())
                if (UnitInfo* info = player->GetUnitInfo()) carrier = info->ModelObject();
        if (!carrier) return;
    } else {
        carrier = Get(NoteKindContext::Get().obstacleRoot);
    }
    // Skipped when the parent is already right, so repeated calls cost nothing.
    if (object().parent() != carrier) object().setParent(carrier, true);
}

// The shine is the second child of the kind object; kinds without one ignore the call.
void BoxController::OnPlayStarEffect() {
    Object* kind = Get(tempObj);
    Object* shine = childAt(kind, 1);
    if (!shine) return;
    shine->setActive(true);
    if (auto* particles = shine->getComponent<ParticleSystem>()) particles->play();
}

float BoxController::ModelOffsetX() const {
    const Object* m = Get(model);
    return m ? m->transform().localPosition().x : 0;
}

glm::vec3 BoxController::ModelPosition() const {
    const Object* m = Get(model);
    return m ? m->transform().position() : object().transform().position();
}

// The burst comes first, while the model is still at the hit and the note's fields still belong to
// this note. Hiding waits one frame, and the handle is kept so that Init can stop it.
void BoxController::OnHit() {
    PlayHitBurst();
    hitRoutine_ = startRoutine(*this, HideNextFrame());
}

Routine BoxController::HideNextFrame() {
    co_await nextFrame();
    object().setActive(false);
}

void BoxController::PlayHitBurst() {
    // The hit answers in its own frame: a burst of the note's colours where
    // it was, left behind on the road while the object goes back to the pool.
    if (hitBurst.empty() || mType != NotePointType::Normal) return;
    auto loaded = GameContext::current().templates().load(hitBurst);
    if (!loaded) return;
    glm::vec3 at = ModelPosition();
    // ScaleLenth has been moving the object during the hold, so its position is not the tail.
    // endPos is the stored end, and the model's x shifts it onto the lane.
    if (length > 0) at = endPos + glm::vec3(ModelOffsetX(), 0, 0);  // a hold ends at its tail
    if (Object* burst =
            world().service<ObjectPool>().spawn(*loaded, Get(NoteKindContext::Get().obstacleRoot)))
        burst->transform().setPosition(at);
}

// Copies only what the template sets. The lease, the owner, the kind object and the remembered
// scales belong to one instance; onCreate and Init fill them anew.
std::unique_ptr<Component> BoxController::clone() const {
    auto copy = std::make_unique<BoxController>();
    copy->model = model;
    copy->barObj = barObj;
    copy->star1 = star1;
    copy->star2 = star2;
    copy->star1BG = star1BG;
    copy->star2BG = star2BG;
    copy->shuimoDiamondMat = shuimoDiamondMat;
    copy->hitBurst = hitBurst;
    return copy;
}

}  // namespace qv::game
