/*
 * Resolves the object ids held in a pointer event through the event's world on each call, so
 * callers get a fresh lookup rather than a stored pointer.
 */
#include "platform/canvas/pointer_event_data.h"

#include "platform/scene/world.h"

namespace qv {

Object* PointerEventData::enterObject() const {
    return world().get(pointerEnter);
}
Object* PointerEventData::pressObject() const {
    return world().get(pointerPress);
}
Object* PointerEventData::rawPressObject() const {
    return world().get(rawPointerPress);
}
Object* PointerEventData::dragObject() const {
    return world().get(pointerDrag);
}
Object* PointerEventData::currentObject() const {
    return world().get(pointerCurrentRaycast.object);
}

}  // namespace qv
