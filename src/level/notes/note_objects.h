#pragma once
// Places the note objects along the run path: every note point the path has
// placed (up to its `loadedObstascleId`) gets an instance of the scene's note
// template from the pool, set up by BoxController for that note; when the
// path is cleared, rewound for a revive or rebuilt, the objects of the
// points it gave up go back to the pool. It sits beside the run path and
// follows it after each frame's steps, so placing is never a frame late.
//
// Each placed object is held with its lease: an object that went back to the
// pool early (a hit returns it at once) and now shows another note is never
// recycled a second time for the old one.
//
// After each frame's steps it also answers the run's events for the note
// objects: a hit's burst, a hold's bar, a boss carried along and its hits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/judge/run_model.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/template.h"

namespace qv {
class World;
}

namespace qv::game {

class BoxController;
class NotePoint;
class RunPathController;

class NoteObjects : public Component {
  public:
    // The note object template, a package path such as "SceneObject/Note";
    // empty: the level driver's NotePrefabName.
    std::string prefab;
    Ref<RunPathController> path;  // the run path followed; empty: the one on this object

    struct Placed {
        ObjectId object{};
        std::uint64_t lease = 0;  // the object's lease when it was placed
        int noteId = 0;           // which point it was placed for
        float beginTime = 0;
    };
    // One per placed note point, in the path's order; no object for a point
    // that was already played when it was placed.
    std::vector<Placed> allCubeBoxs;
    std::shared_ptr<const Template> cubeBoxPrefab;

    // An object for the point: tagged, named and set up for it, and handed to it.
    BoxController* CreateCubeBox(NotePoint& point);
    // Back to the pool, unless it has gone on to another note since.
    void Recycle(const Placed& placed);
    // Recycles the entries from `index` on and forgets them.
    void RecycleFrom(std::size_t index);
    void RecycleAll() { RecycleFrom(0); }
    // Follows the run path: recycles what it gave up, places what it placed.
    void Sync();

    // The note object that shows `point`, or none.
    static BoxController* BoxOf(World& world, const NotePoint& point);
    // The run's events for the note objects since the last read.
    void ReadRunEvents();

    void onStart() override;
    void onLateStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    RunPathController* Path() const;
    bool LoadPrefab();
    RunModel::Cursor runEvents_;
};

}  // namespace qv::game
