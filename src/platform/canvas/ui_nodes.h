#pragma once
// What the UI knows about each of its objects: its rectangle, canvas, canvas
// group, mask, layout pieces and graphics, kept by the components themselves
// when they are created and destroyed. The drawing, hit testing and layout
// walks look objects up here instead of searching their component lists.

#include <unordered_map>
#include <vector>

#include "platform/scene/world_service.h"

namespace qv {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Object;
class RectMask;
class RectTransform;
class Renderable;
class World;

struct UiNode {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutElement* element = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    std::vector<Graphic*> graphics;        // in the order they were created
    std::vector<Renderable*> renderables;  // this frame's, drawn by a canvas above

    bool empty() const {
        return !rect && !canvas && !group && !mask && !element && !layoutGroup &&
               graphics.empty() && renderables.empty();
    }
};

class UiNodes : public WorldService {
  public:
    explicit UiNodes(World& world);
    ~UiNodes() override;

    // The world's table (made on first use).
    static UiNodes& of(const World& world);

    UiNode* find(const Object* object) {
        auto it = nodes_.find(object);
        return it == nodes_.end() ? nullptr : &it->second;
    }
    UiNode& at(const Object& object) { return nodes_[&object]; }
    // Forgets the node once nothing is left in it.
    void release(const Object& object);

    void objectDestroyed(Object& object) override { nodes_.erase(&object); }

  private:
    World* world_;
    std::unordered_map<const Object*, UiNode> nodes_;
};

}  // namespace qv
