#pragma once
// The interfaces a component implements to take UI events. The event system
// calls every enabled component of the receiving object that implements the
// interface. Presses and clicks go to the nearest object at or above the hit
// that takes them; a drag goes to the nearest one that takes drags, and once
// it starts it cancels the click.

#include <string>

#include "platform/canvas/pointer_event_data.h"

namespace qv {

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};

// Told when a press lands on an object that takes drags, before any movement
// (a scroll view stops its inertia here).
class InitializePotentialDragHandler {
  public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
    virtual void onDrag(PointerEventData& e) = 0;
    virtual void onEndDrag(PointerEventData& e) = 0;
};

// A drag ended over this object.
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& e) = 0;
};

class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};

class SelectHandler {
  public:
    virtual ~SelectHandler() = default;
    virtual void onSelect(BaseEventData& e) = 0;
};

class DeselectHandler {
  public:
    virtual ~DeselectHandler() = default;
    virtual void onDeselect(BaseEventData& e) = 0;
};

// Every frame while the object is selected.
class UpdateSelectedHandler {
  public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void onUpdateSelected(BaseEventData& e) = 0;
};

class MoveHandler {
  public:
    virtual ~MoveHandler() = default;
    virtual void onMove(AxisEventData& e) = 0;
};

class SubmitHandler {
  public:
    virtual ~SubmitHandler() = default;
    virtual void onSubmit(BaseEventData& e) = 0;
};

class CancelHandler {
  public:
    virtual ~CancelHandler() = default;
    virtual void onCancel(BaseEventData& e) = 0;
};

// Keys the UI reacts to while an object is selected.
enum class UiKey { Backspace, Delete, Enter, Escape, Left, Right, Up, Down, Home, End };

// Typed text and editing keys for the selected object (an input field).
// onKey returns true when it used the key.
class TextInputHandler {
  public:
    virtual ~TextInputHandler() = default;
    virtual void onTextInput(const std::string& utf8) = 0;
    virtual bool onKey(UiKey key) = 0;
};

}  // namespace qv
