#pragma once
// The frame's UI layout pass, run after every late step: canvases size
// themselves to the screen, layout roots whose inputs changed are rebuilt
// (sizes bottom-up, then placement top-down; horizontal before vertical),
// and every dirty rectangle is resolved so transforms are current for drawing
// and hit testing. Nothing is recomputed where nothing changed.
//
// forceRebuildLayoutImmediate() runs the same for one rectangle now, so code
// can fill a list and read its sizes in the same frame.

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/render/renderable.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/world_service.h"

namespace qv {

class Canvas;
class Component;
class LayoutListener;
class LayoutWatch;
class RectTransform;
class World;

class LayoutSystem : public WorldService {
  public:
    explicit LayoutSystem(World& world);

    void lateStep() override { update(true); }

    // Runs the whole pass now (the event system calls it before hit testing).
    // Only the frame's own pass runs the listeners.
    void update(bool framePass = false);

    // Something that feeds the layout of `rect` changed: the topmost layout
    // controller above it is rebuilt in the next pass.
    void markLayoutForRebuild(RectTransform& rect);
    void forceRebuildLayoutImmediate(RectTransform& rect);

    // Frames seen (canvases reset their per-frame mesh pools on it).
    std::uint64_t passCount() const { return passes_; }

    // Registration, from the components themselves.
    void removeRect(RectTransform& rect);
    void rectDirty(RectTransform& rect);
    void rectSizeChanged(RectTransform& rect);
    // A watch is listed from its owner's onEnable to its onDisable, so a pass
    // polls only the watches that can change anything.
    void addWatch(Component& owner, LayoutWatch& watch);
    void removeWatch(Component& owner);
    void addListener(Component& owner, LayoutListener& listener);
    void removeListener(Component& owner);
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void rectReparented(RectTransform& rect);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

  private:
    void prepareCanvases();
    void rebuildDirtyRoots();
    void rebuild(RectTransform& root);
    void calculate(RectTransform& rect, int axis);
    void place(RectTransform& rect, int axis);
    void resolveDirty();
    void markCanvasRenderables();

    World* world_;
    std::vector<RectTransform*> dirtyRects_;
    // Rectangles given a new parent since the last pass; only these can need
    // placing against another parent.
    std::vector<RectTransform*> reparented_;
    std::vector<std::pair<Component*, LayoutWatch*>> watches_;
    std::vector<std::pair<Component*, LayoutListener*>> listeners_;
    // The snapshots a pass walks, kept so that a pass allocates nothing
    // (a pass never runs inside another).
    std::vector<std::pair<Component*, LayoutWatch*>> watchWalk_;
    std::vector<std::pair<Component*, LayoutListener*>> listenerWalk_;
    std::vector<Canvas*> canvases_;
    std::vector<Ref<Renderable>> marked_;
    std::vector<const Object*> markedObjects_;  // whose nodes hold marked_, emptied next pass
    std::vector<ObjectId> roots_;
    std::vector<RectTransform*> resizedWhileRebuilding_;
    std::unordered_set<const RectTransform*> placedThisPass_;
    bool updating_ = false;
    bool rebuilding_ = false;
    std::uint64_t passes_ = 0;
};

// Rebuilds the layout of `rect` and everything it controls right now.
void forceRebuildLayoutImmediate(RectTransform& rect);

}  // namespace qv
