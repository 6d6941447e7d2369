/*
 * Lays a fixed chart of notes along a straight strip on the z axis, moves a runner down it and
 * answers each note by the clock instead of by touch. Starting fills the templates and the chart,
 * then Lay turns the chart into points and has the NoteObjects beside it make their objects. Each
 * step advances the clock, moves the runner and lets Answer compare the run time with the points,
 * while the late step moves the camera after the runner. The points are the shared state: an
 * object is reached through its point, so the list may change only between passes over it.
 */
#include "level/notes/note_preview.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/game_context.h"
#include "level/notes/box_controller.h"
#include "level/notes/note_kind_context.h"
#include "level/notes/note_objects.h"
#include "level/run/note_materials.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"

namespace qv::game {
namespace {

constexpr int L = NoteData::kLeft;
constexpr int R = NoteData::kRight;
constexpr float kWindow = 0.15f;      // touch window before and after a note, s
constexpr float kBossWindow = 0.45f;  // a boss comes to meet the runner this early, s
// The burst the runner's effects show at a struck kind object.
constexpr const char* kKindBurst = "level/character/fx/burst";

const char* const kKindTemplates[] = {
    "Diamond",     "StarPoint",          "CrownPoint", "CheckPoint", "CheckPoint_Thai", "Bomb",
    "BossHurtAni", "BossHurtAni_shuimo", "CDPoint",    "CupPoint",   "headPhonePoint"};

}  // namespace

// The placer must sit on the same object as this component. Without it Lay returns before making
// any points, so Play has nothing to answer.
NoteObjects* NotePreview::Placer() const {
    return object().getComponent<NoteObjects>();
}

void NotePreview::onStart() {
    // Materials and templates have to be in place before Lay at the end of this method, which
    // makes the note objects at once.
    ensureNoteMaterials(world());
    for (const char* name : kKindTemplates)
        prefabs_[name] = loadPackageTemplate("SceneObject/", name);
    using T = NotePointType;
    // Each row gives line, begin, end and type, then optionally mode, song, scene and language.
    // Equal begin and end make a tap; a Normal row from 2.6 to 3.8 is a hold.
    chart_ = {
        {L, 1.0f, 1.0f, T::Normal},
        {R, 1.5f, 1.5f, T::Normal},
        {L, 2.0f, 2.0f, T::Normal},
        {R, 2.0f, 2.0f, T::Normal},
        {L, 2.6f, 3.8f, T::Normal},
        {R, 3.2f, 3.2f, T::Normal},
        {R, 4.3f, 4.3f, T::Diamond},
        {L, 4.8f, 4.8f, T::Diamond},
        {L, 5.4f, 5.4f, T::Star},
        {R, 5.9f, 5.9f, T::Bomb},
        {L, 6.4f, 6.4f, T::Normal},
        {L, 7.0f, 7.0f, T::CheckPoint},
        {R, 7.7f, 7.7f, T::Star, 1},
        {L, 8.3f, 8.3f, T::Star, 2},
        {R, 8.9f, 8.9f, T::Star, 0, -7},
        {L, 9.5f, 9.5f, T::Star, 0, 1001, 2013},
        {L, 10.6f, 12.4f, T::Boss},
        {R, 13.0f, 14.2f, T::Normal},
        {L, 14.2f, 14.2f, T::Normal},
        {L, 15.4f, 15.4f, T::CheckPoint, 0, 1001, 2001, true},
        {R, 16.2f, 18.0f, T::Boss, 0, 1001, NoteKindContext::kInkWashScene},
    };
    Lay();
}

void NotePreview::Lay() {
    NoteObjects* placer = Placer();
    if (!placer) return;
    // The old objects go back before their points are cleared, since those objects still name the
    // points.
    placer->RecycleAll();
    NoteKindContext& context = NoteKindContext::Get();
    context.prefabs = &prefabs_;
    context.obstacleRoot = root;
    context.runnerModel = runner;
    points_.clear();
    points_.reserve(chart_.size());  // the objects name their points: no reallocation
    bossTaps_.assign(chart_.size(), 0);
    for (const Note& note : chart_) {
        NotePoint& point = points_.emplace_back();
        // Counted after the point is added, so ids run from 1.
        point.noteId = static_cast<int>(points_.size());
        point.line = note.line;
        point.mType = note.type;
        point.beginTime = note.begin;
        point.endTime = note.end;
        point.bossTargetNum = note.type == NotePointType::Boss ? kBossTaps : 0;
        // A boss opens its window earlier than other notes: one that begins at 10.6 starts riding
        // after 10.15.
        point.offsetTime = note.type == NotePointType::Boss ? kBossWindow : kWindow;
        point.offsetTimeEnd = kWindow;
        // The runner stands at run time times speed, so it reaches a note exactly at its begin
        // time. At speed 12 the hold from 2.6 to 3.8 lies between z 31.2 and 45.6.
        point.position = {0, 0, note.begin * speed};
        point.endPosition = {0, 0, note.end * speed};
        // The context is shared by all notes, so these four values are written for this note right
        // before its object is made.
        context.mode = note.mode;
        context.songId = note.songId;
        context.sceneId = note.sceneId;
        context.thai = note.thai;
        placer->CreateCubeBox(point);
    }
    // Put back to plain values, or the ink-wash scene of the last row would stay in the shared
    // context.
    context.mode = NoteKindContext::kNormalMode;
    context.songId = 1001;
    context.sceneId = 2001;
    context.thai = false;
    runStart_ = clock_ + holdStill;
}

void NotePreview::onStep() {
    clock_ += time().deltaTime;
    // Clamped at zero, so the runner waits at the start and no note is due until holdStill has
    // passed.
    const float t = std::max(0.0f, clock_ - runStart_);
    if (Object* runnerObject = world().get(runner))
        runnerObject->transform().setPosition({0, 0, t * speed});
    Play(t);
    // Laying again replaces the points, so it waits until Play has finished walking them. The last
    // note ends at 18, before the default loop time of 20.
    if (t > loopAfter) Lay();
}

void NotePreview::Play(float t) {
    for (NotePoint& point : points_) Answer(point, t);
}

void NotePreview::Burst(const NotePoint& point) const {
    auto loaded = GameContext::current().templates().load(kKindBurst);
    if (!loaded) return;
    // The burst appears one unit above the model, or at the note's place on the road when there is
    // no object. Callers burst before they strike, because a strike gives the object up.
    const BoxController* box = NoteObjects::BoxOf(world(), point);
    const glm::vec3 at = box ? box->ModelPosition() + glm::vec3(0, 1, 0) : point.position;
    if (Object* burst = world().service<ObjectPool>().spawn(*loaded, world().get(root)))
        burst->transform().setPosition(at);
}

void NotePreview::Answer(NotePoint& point, float t) {
    // A point is answered once; the mark lasts until the strip is laid again.
    if (point.mIsHit) return;
    BoxController* box = NoteObjects::BoxOf(world(), point);
    auto& pool = world().service<ObjectPool>();
    // A Perfect: the object answers and goes straight back to the pool.
    auto strike = [&] {
        point.mIsHit = true;
        if (!box) return;
        // The object answers while it still belongs to this point. After the recycle the point
        // lets go of its id, as the pool may hand the object to another note.
        box->OnHit();
        pool.recycle(point.mObject);
        point.mObject = {};
    };
    switch (point.mType) {
        case NotePointType::Normal:
            if (point.IsHold()) {
                if (t < point.beginTime) return;
                if (t >= point.endTime) {
                    strike();
                    return;
                }
                // Held: the bar is eaten from its start towards its end.
                const float left = (point.endTime - t) / (point.endTime - point.beginTime);
                // The share still left is measured back from the end. For the hold from 2.6 to 3.8
                // at 3.2, half is left and the bar runs from z 38.4 to 45.6. Reaching this line
                // means begin <= t < end, so the division cannot be by zero.
                const glm::vec3 from =
                    point.endPosition - (point.endPosition - point.position) * left;
                if (box) box->ScaleLenth(from, point.endPosition);
                return;
            }
            if (t >= point.beginTime) strike();
            return;
        case NotePointType::Diamond:
            if (t >= point.beginTime) {
                Burst(point);
                strike();
            }
            return;
        case NotePointType::Star:
            // A star keeps its object, which hides itself a frame later.
            if (t >= point.beginTime) {
                Burst(point);
                point.mIsHit = true;
                if (box) box->OnHit();
            }
            return;
        case NotePointType::Bomb:
            return;  // left alone, it does nothing
        case NotePointType::CheckPoint:
            if (t > point.endTime) {
                point.mIsHit = true;
                if (box) box->OnHit();
            }
            return;
        case NotePointType::Boss: {
            if (t <= point.beginTime - point.offsetTime) return;
            if (t > point.endTime) {
                if (box) {
                    // The ride ends before the burst, which is placed where the model then stands.
                    // The object is kept until the strip is laid again.
                    box->BossMove(false);
                    Burst(point);
                    box->OnHit();
                }
                point.mIsHit = true;
                return;
            }
            if (box) box->BossMove(true);
            // The first tap falls at the begin time and the rest follow every 0.22 s. For a boss
            // at 10.6, time 11.1 gives 1 + 2 = 3 taps due; the eighth comes 1.54 s in, within the
            // boss's 1.8 s.
            const int due = t < point.beginTime
                                ? 0
                                : std::min(kBossTaps, 1 + static_cast<int>((t - point.beginTime) /
                                                                           kBossTapEvery));
            // A long frame can make several taps due, so they are caught up one by one and none is
            // skipped. The third reports a share of 3/8 = 0.375.
            while (point.bossHitNum < due) {
                ++point.bossHitNum;
                if (box)
                    box->BossHitted(point.bossHitNum, static_cast<float>(point.bossHitNum) /
                                                          static_cast<float>(kBossTaps));
            }
            return;
        }
    }
}

void NotePreview::onLateStep() {
    const Object* runnerObject = world().get(runner);
    Object* cameraObject = world().get(camera);
    if (!runnerObject || !cameraObject) return;
    const glm::vec3 at = runnerObject->transform().position();
    cameraObject->transform().setPosition(at + glm::vec3(0, kCameraHeight, -kCameraBack));
    cameraObject->transform().setRotation(glm::quat(glm::radians(glm::vec3(kCameraPitch, 0, 0))));
}

std::unique_ptr<Component> NotePreview::clone() const {
    // Only the settings are copied. The chart, points and clock belong to a running preview and
    // are made afresh when the copy starts.
    auto copy = std::make_unique<NotePreview>();
    copy->speed = speed;
    copy->holdStill = holdStill;
    copy->loopAfter = loopAfter;
    copy->runner = runner;
    copy->camera = camera;
    copy->root = root;
    return copy;
}

}  // namespace qv::game
