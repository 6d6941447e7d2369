/*
 * Keeps the note objects on the road in step with the path's note points. Each late step first
 * passes the run's events to the boxes, then Sync recycles boxes that no longer match and creates
 * those that are due. allCubeBoxs runs parallel to the path's listObstasclePos: entry i stands for
 * point i, even where no object was needed. Each entry stores the box's lease, so a box that has
 * moved on to another note is left alone.
 */
#include "level/notes/note_objects.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "core/game_context.h"
#include "core/game_log.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/notes/box_controller.h"
#include "level/notes/note_kind_context.h"
#include "level/run/game_scene.h"
#include "level/run/note_point.h"
#include "level/run/run_path_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"

namespace qv::game {
namespace {

constexpr std::string_view kDefaultNotePrefab = "SceneObject/Note";

// The id alone is not enough, since another song or chart can use the same ids. The times can be
// compared exactly because the stored one is a plain copy.
bool sameNote(const NoteObjects::Placed& placed, const NotePoint& point) {
    return placed.noteId == point.noteId && placed.beginTime == point.beginTime;
}

}  // namespace

// An explicitly set path wins over a controller on the same object. The result can be null, and
// callers check it.
RunPathController* NoteObjects::Path() const {
    if (path) return path.get();
    return object().getComponent<RunPathController>();
}

// The name comes from `prefab`, then from the level, then from the default. Once a template is
// loaded, later calls return at once, so a changed name has no effect on it.
bool NoteObjects::LoadPrefab() {
    if (cubeBoxPrefab) return true;
    std::string name = prefab;
    if (name.empty())
        if (const GameScene* level = GameScene::Instance()) name = level->NotePrefabName;
    if (name.empty()) name = kDefaultNotePrefab;
    // The folder keeps its slash: "SceneObject/Note" splits into "SceneObject/" and "Note". A name
    // without a slash is loaded with an empty folder.
    const std::size_t slash = name.rfind('/');
    cubeBoxPrefab = slash == std::string::npos
                        ? loadPackageTemplate("", name)
                        : loadPackageTemplate(std::string_view(name).substr(0, slash + 1),
                                              std::string_view(name).substr(slash + 1));
    if (!cubeBoxPrefab) GameLog::Error("note object template {0} is missing", name);
    return cubeBoxPrefab != nullptr;
}

void NoteObjects::onStart() {
    // In a level the kind objects follow the playing song; elsewhere (a
    // preview) whoever set the context up keeps it.
    if (GameScene::Instance()) NoteKindContext::Get().FromLevel();
    LoadPrefab();
}

// Returns null if there is no usable template, and then neither the list nor the point has
// changed. On success exactly one entry is added, which Sync relies on.
BoxController* NoteObjects::CreateCubeBox(NotePoint& point) {
    if (!cubeBoxPrefab && !LoadPrefab()) return nullptr;
    Object* made = world().service<ObjectPool>().spawn(cubeBoxPrefab);
    BoxController* box = made ? made->getComponent<BoxController>() : nullptr;
    if (!box) {
        // The object was already taken from the pool, so it goes back before the failure is
        // reported.
        if (made) world().service<ObjectPool>().recycle(*made);
        GameLog::Error("the note object template has no BoxController");
        return nullptr;
    }
    made->setName(std::to_string(point.noteId) + "_Cube");
    made->transform().setLocalScale(glm::vec3(1));
    // Must come before the lines below: Init draws the lease that is stored in the list and puts
    // the model on the lane from which modelOffsetX is read.
    box->Init(point.position, point.endPosition, point.line, point.mType);
    box->SetTime(point.beginTime, point.endTime);
    box->SetText(std::to_string(point.beginTime));
    // BoxOf compares this address, so the box answers only to this very point and not to a copy of
    // it.
    box->owner = &point;
    point.modelOffsetX = box->ModelOffsetX();
    allCubeBoxs.push_back({made->id(), box->lease, point.noteId, point.beginTime});
    point.SetObject(made->id());
    return box;
}

void NoteObjects::Recycle(const Placed& placed) {
    Object* object = world().get(placed.object);
    BoxController* box = object ? object->getComponent<BoxController>() : nullptr;
    // A hit may have returned it already, and it may show another note now.
    if (!box || box->lease != placed.lease) return;
    auto& pool = world().service<ObjectPool>();
    // The lease changes only at the next Init, so a box already back in the pool still matches it.
    // This check keeps it from being returned a second time.
    if (!pool.isSpawned(placed.object)) return;
    // Without an owner, BoxOf no longer finds the box through the old point.
    box->owner = nullptr;
    pool.recycle(*object);
}

// Gives back everything from `index` to the end: with 5 entries and index 3, entries 3 and 4 go
// and 3 remain. The list is cut only after the loop, which still reads from it.
void NoteObjects::RecycleFrom(std::size_t index) {
    if (index >= allCubeBoxs.size()) return;
    RunPathController* runPath = Path();
    for (std::size_t i = index; i < allCubeBoxs.size(); ++i) {
        const Placed& placed = allCubeBoxs[i];
        Recycle(placed);
        // The point forgets an object it no longer has.
        if (runPath && i < runPath->listObstasclePos.size() &&
            runPath->listObstasclePos[i].mObject == placed.object)
            runPath->listObstasclePos[i].mObject = {};
    }
    allCubeBoxs.resize(index);
}

// Compares the list with the path from the front, keeps the matching run, drops the rest and then
// fills up to the last loaded point. This one routine therefore serves normal running, restarts
// and song changes.
void NoteObjects::Sync() {
    RunPathController* runPath = Path();
    if (!runPath) return;
    std::vector<NotePoint>& points = runPath->listObstasclePos;
    // loadedObstascleId is the index of the last loaded point, so 4 means 5 points and -1 means
    // none. The clamp comes before the cast, as a negative number would become a huge unsigned
    // one.
    const std::size_t placedCount =
        static_cast<std::size_t>(std::max(runPath->loadedObstascleId + 1, 0));
    // What the path still holds placed, for the same notes, stays.
    std::size_t keep = 0;
    while (keep < allCubeBoxs.size() && keep < points.size() && keep < placedCount &&
           sameNote(allCubeBoxs[keep], points[keep]))
        ++keep;
    // If the loaded index falls from 5 to 2, at most 3 entries are kept, and those from 3 on are
    // recycled here.
    RecycleFrom(keep);
    // The mode and the song may have changed since the last placing (the
    // difficulty is chosen after set-up): the kind objects follow them.
    if (placedCount > allCubeBoxs.size() && GameScene::Instance())
        NoteKindContext::Get().FromLevel();
    // Each pass adds one entry or leaves the function, so i stays equal to the list's size and the
    // entries stay in line with the points.
    for (std::size_t i = allCubeBoxs.size(); i < placedCount && i < points.size(); ++i) {
        NotePoint& point = points[i];
        // A note already played or given up (a revive near the end places
        // every point again) needs nothing on the road.
        if (point.mIsHit || point.beatState != NoteBeatState::None) {
            // An empty entry holds the place, otherwise all later entries would slip by one. Its
            // lease of 0 matches no box set up by Init, whose leases start at 1.
            allCubeBoxs.push_back({ObjectId{}, 0, point.noteId, point.beginTime});
            continue;
        }
        // The point has no entry yet, so the next late step tries it again.
        if (!CreateCubeBox(point)) return;
    }
}

void NoteObjects::onLateStep() {
    // Events come first because Sync may recycle a box or give it to another note, and the events
    // are meant for the boxes as they stood before.
    ReadRunEvents();
    Sync();
}

// A point may still hold the id of an object that has since been given to another note. The owner
// check turns that into null, so a late event cannot change the wrong box.
BoxController* NoteObjects::BoxOf(World& world, const NotePoint& point) {
    Object* object = world.get(point.mObject);
    BoxController* box = object ? object->getComponent<BoxController>() : nullptr;
    return box && box->owner == &point ? box : nullptr;
}

void NoteObjects::ReadRunEvents() {
    RunModel* run = RunModel::live();
    if (!run) return;
    RunEvent event;
    while (run->next(runEvents_, event)) {
        std::visit(
            [this](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, NoteObjectHit>) {
                    Object* hit = world().get(e.object);
                    BoxController* box = hit ? hit->getComponent<BoxController>() : nullptr;
                    // The hit must be answered before the recycling below, because the burst is
                    // placed from the box's current position and note.
                    if (box) box->OnHit();
                    if (hit && e.recycle) world().service<ObjectPool>().recycle(e.object);
                } else if constexpr (std::is_same_v<E, HoldStretched>) {
                    if (BoxController* box = BoxOf(world(), *e.note)) box->ScaleLenth(e.from, e.to);
                } else if constexpr (std::is_same_v<E, BossFollowed>) {
                    if (BoxController* box = BoxOf(world(), *e.note)) box->BossMove(e.follow);
                } else if constexpr (std::is_same_v<E, BossHit>) {
                    // This leaves only the visitor for this event; the loop goes on with the next
                    // one.
                    if (!e.note) return;
                    BoxController* box = BoxOf(world(), *e.note);
                    // The runner's explosion at the boss model: a small one
                    // per tap, the big one as the boss is passed.
                    const glm::vec3 at = box ? box->ModelPosition() : e.note->position;
                    Player* player = UnitManager::Instance().GetPlayer();
                    if (UnitInfo* runner = player ? player->GetUnitInfo() : nullptr)
                        runner->ShowBossExplodeEffect(at.x, at.y, at.z, e.finished ? 1 : 0);
                    // Runs for taps only. With e.hits of 1 the model stops spinning, and e.share
                    // sets how far the boss has grown.
                    if (box && !e.finished) box->BossHitted(e.hits, e.share);
                }
            },
            event);
    }
}

// Copies the settings only. The placed boxes belong to the original, so sharing the list would let
// two owners recycle the same objects.
std::unique_ptr<Component> NoteObjects::clone() const {
    auto copy = std::make_unique<NoteObjects>();
    copy->prefab = prefab;
    copy->path = path;
    return copy;
}

}  // namespace qv::game
