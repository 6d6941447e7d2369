#pragma once
// What a pointer event carries: where the finger is and was pressed (reference
// pixels, origin bottom-left), what it pressed, drags and hovers, and whether
// the press can still become a click.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/canvas/raycast_result.h"
#include "platform/scene/object_id.h"

namespace qv {

class Object;
class World;

// Events without a pointer (select, submit, cancel, text input).
struct BaseEventData {
    explicit BaseEventData(World& world) : world_(&world) {}
    World& world() const { return *world_; }
    bool used = false;
    void use() { used = true; }

  private:
    World* world_;
};

enum class MoveDirection { None, Left, Up, Right, Down };

struct AxisEventData : BaseEventData {
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0};
    MoveDirection moveDir = MoveDirection::None;
};

struct PointerEventData : BaseEventData {
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    glm::vec2 position{0};       // now
    glm::vec2 delta{0};          // since the last event, reference pixels
    glm::vec2 pressPosition{0};  // where the press began
    glm::vec2 scrollDelta{0};    // wheel, reference pixels (positive: content moves up)
    float clickTime = 0;         // unscaled seconds of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    ObjectId pointerEnter;     // the object under the finger that took enter
    ObjectId pointerPress;     // the object that took the press (and will get the click)
    ObjectId rawPointerPress;  // what was under the finger at the press
    ObjectId lastPress;
    ObjectId pointerDrag;  // the object that takes the drag
    std::vector<ObjectId> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Object* enterObject() const;
    Object* pressObject() const;
    Object* rawPressObject() const;
    Object* dragObject() const;
    Object* currentObject() const;
};

}  // namespace qv
