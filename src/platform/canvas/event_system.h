#pragma once
// Turns this frame's touches into UI events, before any component steps:
// press, release and click, enter and exit, drags (after the finger moved
// dragThreshold reference pixels from the press; a drag cancels the click)
// and drops, and the wheel. Lane fingers never reach the UI. Also keeps the
// selected object: a press selects the widget under it, a press elsewhere
// clears the selection; typed text and editing keys from the host go to it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/raycast_result.h"
#include "platform/scene/object.h"
#include "platform/scene/world_service.h"

namespace qv {

class GraphicRaycaster;
class World;
struct Touch;

class EventSystem : public WorldService {
  public:
    explicit EventSystem(World& world);
    ~EventSystem() override;

    bool enabled = true;
    float dragThreshold = 10;         // reference pixels
    float multiClickInterval = 0.3f;  // seconds between the presses of a double tap

    void beforeStep() override;

    // Everything under a screen point, front-most first.
    std::vector<RaycastResult> raycastAll(glm::vec2 screen) const;
    // The front-most object under a screen point, or none.
    Object* hitObject(glm::vec2 screen) const;
    // The pointer of a finger that is down (none otherwise).
    const PointerEventData* pointer(int id) const;
    // True while some finger is down on a UI graphic.
    bool isPointerOverUi() const;

    Object* selected() const;
    void setSelected(Object* object);

    // From the host: typed text (UTF-8) and editing keys.
    void textInput(const std::string& utf8);
    void keyDown(UiKey key);

    // Sends to every enabled component of `target` that implements H; true
    // when there was one.
    template <class H, class F>
    static bool execute(Object* target, F&& call) {
        if (!target || target->destroyed()) return false;
        std::vector<Component*> list;
        for (auto& c : target->components()) list.push_back(c.get());
        bool any = false;
        for (Component* c : list) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                call(*h);
                any = true;
            }
        }
        return any;
    }
    // The nearest object at or above `start` with an enabled H.
    template <class H>
    static Object* handlerFor(Object* start) {
        for (Object* o = start; o; o = o->parent()) {
            if (o->destroyed()) return nullptr;
            for (auto& c : o->components())
                if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                    return o;
        }
        return nullptr;
    }
    template <class H, class F>
    static Object* executeHierarchy(Object* start, F&& call) {
        Object* target = handlerFor<H>(start);
        if (target) execute<H>(target, call);
        return target;
    }

    void addRaycaster(GraphicRaycaster& raycaster);
    void removeRaycaster(GraphicRaycaster& raycaster);

  private:
    struct Pointer {
        std::unique_ptr<PointerEventData> data;
        bool down = false;
    };
    Pointer& pointerFor(int id);
    void press(PointerEventData& data, const Touch& touch);
    void move(PointerEventData& data, const Touch& touch);
    void release(PointerEventData& data, glm::vec2 position, bool canceled);
    void updateRaycast(PointerEventData& data);
    void enterExit(PointerEventData& data, Object* newEnter);
    void scroll(glm::vec2 delta, glm::vec2 position);

    World* world_;
    std::vector<GraphicRaycaster*> raycasters_;
    std::map<int, Pointer> pointers_;
    ObjectId selected_;
    bool selecting_ = false;
};

}  // namespace qv
