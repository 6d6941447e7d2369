/*
 * Runs each finger through press, move and release once a frame, after bringing the layout up to
 * date. The three share one PointerEventData per finger: press records the pressed object and the
 * drag object, and move and release act on them. Each first refreshes the raycast, because hover,
 * click and drop targets are all searched upwards from its front hit. Objects are held as ids and
 * looked up through the world when needed. The selection is separate state, changed through
 * setSelected and read by the text and key input.
 */
#include "platform/canvas/event_system.h"

#include <algorithm>

#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/layout_system.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"

namespace qv {

EventSystem::EventSystem(World& world) : world_(&world) {}
EventSystem::~EventSystem() = default;

void EventSystem::addRaycaster(GraphicRaycaster& raycaster) {
    raycasters_.push_back(&raycaster);
}

void EventSystem::removeRaycaster(GraphicRaycaster& raycaster) {
    std::erase(raycasters_, &raycaster);
}

std::vector<RaycastResult> EventSystem::raycastAll(glm::vec2 screen) const {
    std::vector<RaycastResult> hits;
    // Iterates over a copy, so a raycaster added or removed during a raycast cannot invalidate the
    // loop.
    for (GraphicRaycaster* r : std::vector<GraphicRaycaster*>(raycasters_))
        if (r->isActiveAndEnabled()) r->raycast(screen, hits);
    // Higher layer wins, then higher order, then greater depth: layer 1 order 0 comes before layer
    // 0 order 5. The stable sort leaves full ties in the order the raycasters reported them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

Object* EventSystem::hitObject(glm::vec2 screen) const {
    auto hits = raycastAll(screen);
    return hits.empty() ? nullptr : world_->get(hits.front().object);
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down ? it->second.data.get() : nullptr;
}

bool EventSystem::isPointerOverUi() const {
    // down is set only on entries made by pointerFor, so data is not null here.
    for (auto& [id, p] : pointers_)
        if (p.down && world_->get(p.data->pointerCurrentRaycast.object)) return true;
    return false;
}

Object* EventSystem::selected() const {
    return world_->get(selected_);
}

// Null clears the selection. Deselect handlers still see the old object as selected, select
// handlers already see the new one, and calls made from either are ignored by the guard.
void EventSystem::setSelected(Object* object) {
    if (selecting_) return;  // a select handler selecting again
    Object* old = selected();
    if (old == object) return;
    selecting_ = true;
    BaseEventData e(*world_);
    execute<DeselectHandler>(old, [&](DeselectHandler& h) { h.onDeselect(e); });
    selected_ = object ? object->id() : ObjectId{};
    execute<SelectHandler>(object, [&](SelectHandler& h) { h.onSelect(e); });
    selecting_ = false;
}

void EventSystem::textInput(const std::string& utf8) {
    Object* target = selected();
    execute<TextInputHandler>(target, [&](TextInputHandler& h) { h.onTextInput(utf8); });
}

void EventSystem::keyDown(UiKey key) {
    Object* target = selected();
    if (!target) return;
    bool used = false;
    // onKey stands before the || so that every handler gets the key, even after an earlier one
    // used it.
    execute<TextInputHandler>(target, [&](TextInputHandler& h) { used = h.onKey(key) || used; });
    if (used) return;
    // Submit, cancel and move are fallbacks: a text handler that used the key, such as Left to
    // move a caret, keeps it from becoming navigation.
    if (key == UiKey::Enter) {
        BaseEventData e(*world_);
        execute<SubmitHandler>(target, [&](SubmitHandler& h) { h.onSubmit(e); });
    } else if (key == UiKey::Escape) {
        BaseEventData e(*world_);
        execute<CancelHandler>(target, [&](CancelHandler& h) { h.onCancel(e); });
    } else if (key == UiKey::Left || key == UiKey::Right || key == UiKey::Up ||
               key == UiKey::Down) {
        AxisEventData e(*world_);
        e.moveDir = key == UiKey::Left    ? MoveDirection::Left
                    : key == UiKey::Right ? MoveDirection::Right
                    : key == UiKey::Up    ? MoveDirection::Up
                                          : MoveDirection::Down;
        e.moveVector = key == UiKey::Left    ? glm::vec2(-1, 0)
                       : key == UiKey::Right ? glm::vec2(1, 0)
                       : key == UiKey::Up    ? glm::vec2(0, 1)
                                             : glm::vec2(0, -1);
        execute<MoveHandler>(target, [&](MoveHandler& h) { h.onMove(e); });
    }
}

// Entries stay in the map after the finger lifts, so lastPress, clickTime and clickCount survive
// until the next press with the same id. References into the map stay valid when other fingers are
// added.
EventSystem::Pointer& EventSystem::pointerFor(int id) {
    Pointer& p = pointers_[id];
    if (!p.data) {
        p.data = std::make_unique<PointerEventData>(*world_);
        p.data->pointerId = id;
    }
    return p;
}

void EventSystem::beforeStep() {
    if (!enabled) return;
    // Hit tests need current rectangles: objects made since the last layout
    // pass (by last frame's late handlers) are placed first.
    world_->service<LayoutSystem>().update();
    std::vector<int> seen;
    if (auto* input = world_->findService<TouchInput>()) {
        // Copy: a handler may run a nested frame in tests or change the list.
        std::vector<Touch> touches = input->touches();
        for (const Touch& t : touches) {
            // Skipped before being marked as seen, so a finger that was down and then became
            // lane-only is cancelled by the sweep below.
            if (t.laneOnly) continue;
            seen.push_back(t.id);
            Pointer& p = pointerFor(t.id);
            PointerEventData& data = *p.data;
            switch (t.phase) {
                case TouchPhase::Began:
                    // A second begin without an end in between: the old press is closed as
                    // cancelled, at its last position, before the new one overwrites its state.
                    if (p.down) release(data, data.position, true);
                    p.down = true;
                    press(data, t);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    // A finger first met in mid-gesture, for instance because the system was
                    // disabled when it began, is pressed where it is now.
                    if (!p.down) {
                        p.down = true;
                        press(data, t);
                    } else {
                        move(data, t);
                    }
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    if (p.down) {
                        // Delivers the last stretch of movement first, so a drag gets its final
                        // position. This move can also cross the drag threshold and so cancel the
                        // click.
                        if (t.position != data.position) move(data, t);
                        release(data, t.position, t.phase == TouchPhase::Canceled);
                    }
                    p.down = false;
                    break;
            }
        }
        if (input->scroll() != glm::vec2(0)) scroll(input->scroll(), input->scrollPosition());
    }
    // A finger that vanished without an end is let go.
    for (auto& [id, p] : pointers_)
        if (p.down && std::find(seen.begin(), seen.end(), id) == seen.end()) {
            release(*p.data, p.data->position, true);
            p.down = false;
        }
    // Comes after the touches, so a selection changed by this frame's press is the one updated.
    if (Object* sel = selected()) {
        BaseEventData e(*world_);
        execute<UpdateSelectedHandler>(sel,
                                       [&](UpdateSelectedHandler& h) { h.onUpdateSelected(e); });
    }
}

void EventSystem::updateRaycast(PointerEventData& data) {
    auto hits = raycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Sends exits from the old object upwards, then enters from the new one upwards. Going from button
// B to button C in the same panel exits B and enters C, while the panel stays hovered. Null exits
// everything hovered, through a copy of the list because handlers run in the loop.
void EventSystem::enterExit(PointerEventData& data, Object* newEnter) {
    Object* old = world_->get(data.pointerEnter);
    if (!newEnter) {
        for (ObjectId id : std::vector<ObjectId>(data.hovered))
            execute<PointerExitHandler>(world_->get(id),
                                        [&](PointerExitHandler& h) { h.onPointerExit(data); });
        data.hovered.clear();
        data.pointerEnter = {};
        return;
    }
    if (old == newEnter) return;
    // Only the objects below the common ancestor change hover.
    Object* common = nullptr;
    // The common object may be one of the two: moving from a panel to its child exits nothing, and
    // moving back enters nothing.
    for (Object* o = old; o && !common; o = o->parent())
        if (newEnter == o || newEnter->isDescendantOf(*o)) common = o;
    for (Object* o = old; o && o != common; o = o->parent()) {
        execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(data); });
        std::erase(data.hovered, o->id());
    }
    data.pointerEnter = newEnter->id();
    for (Object* o = newEnter; o && o != common; o = o->parent()) {
        execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
        data.hovered.push_back(o->id());
    }
}

void EventSystem::press(PointerEventData& data, const Touch& touch) {
    data.position = touch.position;
    data.delta = glm::vec2(0);
    data.pressPosition = touch.position;
    data.scrollDelta = glm::vec2(0);
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    updateRaycast(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Object* over = world_->get(data.pointerCurrentRaycast.object);

    // A press elsewhere than the selected object clears the selection.
    if (handlerFor<SelectHandler>(over) != selected()) setSelected(nullptr);
    enterExit(data, over);

    Object* pressed = executeHierarchy<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.onPointerDown(data); });
    // Without a press handler the click handler's object counts as pressed, so widgets that only
    // take clicks still get them on release.
    if (!pressed) pressed = handlerFor<PointerClickHandler>(over);
    float now = static_cast<float>(world_->time().unscaledTime);
    // Measured from press to press: presses on one object at 1.0 s and 1.2 s count 2, and another
    // at 1.6 s starts again at 1, since 0.4 is over the default 0.3.
    if (pressed && world_->get(data.lastPress) == pressed &&
        now - data.clickTime < multiClickInterval)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed ? pressed->id() : ObjectId{};
    data.rawPointerPress = over ? over->id() : ObjectId{};

    // Searched separately from the pressed object, so a button inside a scroll view can take the
    // press while the view takes the drag.
    Object* drag = handlerFor<DragHandler>(over);
    data.pointerDrag = drag ? drag->id() : ObjectId{};
    execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
}

void EventSystem::move(PointerEventData& data, const Touch& touch) {
    data.delta = touch.position - data.position;
    data.position = touch.position;
    updateRaycast(data);
    enterExit(data, world_->get(data.pointerCurrentRaycast.object));

    Object* drag = world_->get(data.pointerDrag);
    if (!drag || data.delta == glm::vec2(0)) return;
    if (!data.dragging) {
        glm::vec2 moved = data.position - data.pressPosition;
        // Compares squares to avoid a root: with a threshold of 10, a movement of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag. press turns useDragThreshold on
        // before any handler runs, so a handler can switch it off for this press.
        if (data.useDragThreshold && glm::dot(moved, moved) < dragThreshold * dragThreshold) return;
        execute<DragHandler>(drag, [&](DragHandler& h) { h.onBeginDrag(data); });
        data.dragging = true;
        // The press turns into a drag: no click, and the pressed widget lets go.
        Object* pressed = world_->get(data.pointerPress);
        // When the dragged object is also the pressed one it stays pressed and gets its pointer-up
        // at release instead.
        if (pressed && pressed != drag)
            execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data); });
        data.eligibleForClick = false;
        if (pressed != drag) {
            data.pointerPress = {};
            data.rawPointerPress = {};
        }
    }
    // Looked up again because the handlers above may have destroyed the object or changed
    // pointerDrag; execute accepts null.
    drag = world_->get(data.pointerDrag);
    execute<DragHandler>(drag, [&](DragHandler& h) { h.onDrag(data); });
}

// Order matters to handlers: up, click, drop, end of drag, then exits. A cancelled release still
// sends up, end of drag and exits, so widgets can reset, but no click or drop.
void EventSystem::release(PointerEventData& data, glm::vec2 position, bool canceled) {
    data.position = position;
    updateRaycast(data);
    Object* over = world_->get(data.pointerCurrentRaycast.object);
    Object* pressed = world_->get(data.pointerPress);
    execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data); });
    // The finger must lift over the object it pressed, or over a descendant whose nearest click
    // handler is that object.
    if (!canceled && pressed && data.eligibleForClick &&
        handlerFor<PointerClickHandler>(over) == pressed)
        execute<PointerClickHandler>(pressed,
                                     [&](PointerClickHandler& h) { h.onPointerClick(data); });
    Object* drag = world_->get(data.pointerDrag);
    if (!canceled && drag && data.dragging)
        executeHierarchy<DropHandler>(over, [&](DropHandler& h) { h.onDrop(data); });
    // Saved before the press is cleared, for the next press's click count. A drag taken by another
    // object has already emptied pointerPress, so no double click follows it.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    if (drag && data.dragging)
        execute<DragHandler>(drag, [&](DragHandler& h) { h.onEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = {};
    // A lifted finger hovers over nothing.
    enterExit(data, nullptr);
}

void EventSystem::scroll(glm::vec2 delta, glm::vec2 position) {
    // A temporary event, so the wheel leaves the fingers' press, drag and hover state alone.
    PointerEventData data(*world_);
    data.pointerId = -1;
    data.position = position;
    data.scrollDelta = delta;
    updateRaycast(data);
    executeHierarchy<ScrollHandler>(world_->get(data.pointerCurrentRaycast.object),
                                    [&](ScrollHandler& h) { h.onScroll(data); });
}

}  // namespace qv
