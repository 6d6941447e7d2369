/*
 * Moves a content rectangle inside a view from drags, wheel steps and normalized positions, and
 * keeps it moving between events. The drag and wheel handlers write the content's anchored
 * position at once; afterLayout() later measures the drag speed, runs glide and spring-back, and
 * reports changes through onValueChanged. They share velocity_, dragging_ and the content's
 * position. Limits come from contentBounds() and calculateOffset(), both in the view's local
 * space. A drag needs onBeginDrag() first, which either records its starting points or passes the
 * whole drag to an ancestor.
 */
#include "platform/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/layout_system.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

namespace {

// Stretch past the end, shrinking as the overshoot grows (never more than the view).
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100, an overshoot of 100 gives about 35 and one of 1000 about 85, with the sign
    // kept.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (smoothTime: seconds to get most of the way).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, so a slow frame
    // cannot make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float goal = target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step passed the goal from either side; the value is then pinned there with no
    // speed left.
    if ((goal - current > 0) == (output > goal)) {
        output = goal;
        velocity = dt > 0 ? (output - goal) / dt : 0;
    }
    return output;
}

}  // namespace

void ScrollRect::onCreate() {
    RectTransform::of(object());
    world().service<LayoutSystem>().addListener(*this, *this);
    listening_ = true;
}

void ScrollRect::onDestroy() {
    if (listening_) world().service<LayoutSystem>().removeListener(*this);
    listening_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    handedOver_ = false;
    velocity_ = glm::vec2(0);
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::of(object());
}

UiRect ScrollRect::viewBounds() const {
    return viewRect().rect();
}

UiRect ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    UiRect view = viewBounds();
    if (!c) return view;
    RectTransform& v = viewRect();
    // Resolving writes the local positions, so both must be done before the matrices are read.
    c->resolve();
    v.resolve();
    glm::mat4 toView = v.transform().worldToLocal() * c->transform().localToWorld();
    auto corners = c->localCorners();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    // The box around all four corners also covers content that is scaled or rotated relative to
    // the view.
    for (auto& p : corners) {
        glm::vec2 q(toView * glm::vec4(p, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    // Content smaller than the view is grown away from its pivot.
    glm::vec2 excess = view.size - size;
    glm::vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Content from 0 to 100 in a view 300 wide with pivot 0 moves its centre from 50 to
            // 150 and becomes 0 to 300; a pivot of 1 grows it the other way.
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view.size[a];
        }
    return {center - size * 0.5f, size};
}

glm::vec2 ScrollRect::calculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    UiRect view = viewBounds(), bounds = contentBounds();
    glm::vec2 lo = bounds.min + delta, hi = bounds.max() + delta;
    if (horizontal) {
        // A negative minOffset is a gap at the left, a positive maxOffset one at the right: a left
        // edge at 20 in a view starting at 0 gives -20, the move that closes it.
        float minOffset = view.min.x - lo.x, maxOffset = view.max().x - hi.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = view.max().y - hi.y, minOffset = view.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    glm::vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->setAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    UiRect view = viewBounds(), bounds = contentBounds();
    // Content that fits leaves nothing to divide by, so the answer is just one end or the other.
    if (bounds.size.x <= view.size.x + 1e-4f) return view.min.x > bounds.min.x ? 1.0f : 0.0f;
    return (view.min.x - bounds.min.x) / (bounds.size.x - view.size.x);
}

float ScrollRect::verticalNormalizedPosition() const {
    UiRect view = viewBounds(), bounds = contentBounds();
    if (bounds.size.y <= view.size.y + 1e-4f) return view.min.y > bounds.min.y ? 1.0f : 0.0f;
    // Counts from the bottom, so 1 is the top: 350 of 700 hidden units below the view gives 0.5.
    return (view.min.y - bounds.min.y) / (bounds.size.y - view.size.y);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
    setNormalizedAxis(p.x, 0);
    setNormalizedAxis(p.y, 1);
}

void ScrollRect::setNormalizedAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UiRect view = viewBounds(), bounds = contentBounds();
    float hidden = bounds.size[axis] - view.size[axis];
    float boundsMin = view.min[axis] - value * hidden;
    glm::vec2 pos = c->anchoredPosition();
    // With 700 units hidden, value 0.5 puts the content's lower edge 350 before the view's; the
    // position moves by the difference from where that edge is now.
    float target = pos[axis] + boundsMin - bounds.min[axis];
    if (std::abs(pos[axis] - target) > 0.01f) {
        pos[axis] = target;
        c->setAnchoredPosition(pos);
    }
    // Stops any glide, which would otherwise carry the content away from the requested place.
    velocity_[axis] = 0;
}

DragHandler* ScrollRect::parentDragHandler() const {
    // The search starts at the parent, so the view cannot hand a drag to itself.
    Object* above = EventSystem::handlerFor<DragHandler>(object().parent());
    if (!above) return nullptr;
    for (auto& c : above->components())
        if (!c->destroyed() && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<DragHandler*>(c.get())) return h;
    return nullptr;
}

bool ScrollRect::shouldHandOver(const PointerEventData& e) const {
    // Only a view with exactly one axis on can tell a cross drag; a move of (10, 30) leaves a
    // horizontal view, and a tie stays.
    if (!handOverCrossDrags || horizontal == vertical) return false;
    glm::vec2 moved = glm::abs(e.position - e.pressPosition);
    return horizontal ? moved.y > moved.x : moved.x > moved.y;
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = glm::vec2(0);
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    handedOver_ = false;
    if (shouldHandOver(e))
        if (DragHandler* above = parentDragHandler()) {
            handedOver_ = true;
            handOverTarget_ = dynamic_cast<Component*>(above);
            if (auto* init = dynamic_cast<InitializePotentialDragHandler*>(above))
                init->onInitializePotentialDrag(e);
            above->onBeginDrag(e);
            return;
        }
    if (!content) return;
    pointerStartLocal_ = glm::vec2(0);
    screenPointToLocalPointInRectangle(viewRect(), e.position, pointerStartLocal_);
    // Later moves are measured from these two starting points, not summed step by step, so
    // rounding does not build up.
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (handedOver_) {
        if (auto* above = dynamic_cast<DragHandler*>(handOverTarget_.get())) above->onDrag(e);
        return;
    }
    if (!dragging_ || !content) return;
    glm::vec2 local;
    if (!screenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    glm::vec2 position = contentStart_ + (local - pointerStartLocal_);
    // The offset is for the move from where the content is now, which may differ from
    // contentStart_.
    glm::vec2 offset = calculateOffset(position - content->anchoredPosition());
    position += offset;
    // The position now sits within the limits; the elastic kind puts a reduced part of the
    // overshoot back.
    if (movementType == MovementType::Elastic) {
        UiRect view = viewBounds();
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.size.x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.size.y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (handedOver_) {
        handedOver_ = false;
        if (auto* above = dynamic_cast<DragHandler*>(handOverTarget_.get())) above->onEndDrag(e);
        handOverTarget_ = nullptr;
        return;
    }
    // velocity_ is left as it is, and afterLayout() glides on from it.
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    glm::vec2 delta = e.scrollDelta;
    // A one-axis view takes the larger wheel axis as its own.
    if (vertical && !horizontal) {
        // In a vertical view (30, 5) scrolls by 30.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 now = content->anchoredPosition();
    glm::vec2 position = now + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += calculateOffset(position - now);
    setContentAnchoredPosition(position);
    // Makes the spring in the next afterLayout() three times slower; it is cleared there.
    scrolling_ = true;
}

void ScrollRect::afterLayout() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = time().unscaledDeltaTime;
    glm::vec2 anchored = c->anchoredPosition();
    glm::vec2 offset = calculateOffset(glm::vec2(0));
    if (dt > 0 && !dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = anchored;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                position[a] =
                    smoothDamp(anchored[a], anchored[a] + offset[a], speed, smoothTime, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The rate is what remains after one second: at 0.1 the speed falls to a tenth per
                // second whatever the frame rate.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += calculateOffset(position - anchored);
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before prevPosition_ is updated below. Each pass blends in ten times dt of the
        // fresh speed, 20% at 0.02 seconds, so one jerky frame has little effect on the release.
        glm::vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ += (fresh - velocity_) * std::min(1.0f, dt * 10);
    }
    UiRect view = viewBounds(), bounds = contentBounds();
    glm::vec2 now = c->anchoredPosition();
    if (view != prevViewBounds_ || bounds != prevContentBounds_ || now != prevPosition_) {
        // Stored before the call, so a listener that moves the content causes another report on
        // the next pass.
        prevViewBounds_ = view;
        prevContentBounds_ = bounds;
        prevPosition_ = now;
        onValueChanged.invoke(world(), normalizedPosition());
    }
    scrolling_ = false;
}

std::unique_ptr<Component> ScrollRect::clone() const {
    auto c = std::make_unique<ScrollRect>();
    c->horizontal = horizontal;
    c->vertical = vertical;
    c->movementType = movementType;
    c->elasticity = elasticity;
    c->inertia = inertia;
    c->decelerationRate = decelerationRate;
    c->scrollSensitivity = scrollSensitivity;
    c->handOverCrossDrags = handOverCrossDrags;
    return c;
}

}  // namespace qv
