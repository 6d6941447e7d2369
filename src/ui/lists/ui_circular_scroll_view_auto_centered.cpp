/*
 * Keeps, for each cell, the content position that centres it, and steers the content to one of
 * these page values. A drag's end or SetIndex picks targetIndex; onStep then glides there frame by
 * frame, enlarges the cell and reports it. The flags lerpOver (arrived) and autoCentered
 * (reported) must be cleared together to start a new settling. While the row moves, updateWrap
 * carries cells from one end to the other and keeps their page values in step with their
 * positions.
 */
#include "ui/lists/ui_circular_scroll_view_auto_centered.h"

#include <algorithm>
#include <cmath>

#include "ui/lists/com_scene.h"

namespace qv::game {
namespace {

constexpr float kEnlargedScale = 1.2f;
constexpr float kArriveDistance = 1;  // units

}  // namespace

void UICircularScrollViewAutoCentered::ShowList(int num) {
    // The base builds the cells first, because the counts, sizes and step read below come from it.
    CircularScrollView::ShowList(num);
    m_ListPageValue.clear();
    if (cellCount() == 0) return;
    // A page value is the content position that centres cell i. With a view of 500, cells of 100
    // and a step of 120, the values are 200, 80, -40 and so on, falling by one step per cell.
    float v = viewLength();
    float c = horizontal ? cellSize().x : cellSize().y;
    for (int i = 0; i < cellCount(); ++i)
        m_ListPageValue.push_back(v / 2 - c / 2 - step() * static_cast<float>(i));
    // The shown indices can be negative when no cell is in view; 0 stands in then.
    minPosIndex = std::max(0, firstShown());
    maxPosIndex = std::max(0, lastShown());
}

// A tie goes to the lower index. An empty list gives 0, which is no valid page, so callers check
// for that first.
int UICircularScrollViewAutoCentered::nearestPage(float x) const {
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_ListPageValue.size()); ++i)
        if (std::abs(m_ListPageValue[static_cast<std::size_t>(i)] - x) <
            std::abs(m_ListPageValue[static_cast<std::size_t>(best)] - x))
            best = i;
    return best;
}

void UICircularScrollViewAutoCentered::onStep() {
    // During a drag the finger owns the position, so only the wrapping runs.
    if (m_IsDrag) {
        updateWrap();
        return;
    }
    ScrollRect* s = scroll();
    RectTransform* c = content();
    if (!s || !c || m_ListPageValue.empty()) return;
    glm::vec2 velocity = s->velocity();
    if (std::abs(horizontal ? velocity.x : velocity.y) < minSpeed) {
        // Set when a drag begins, so that the target is worked out once per settling and does not
        // change during the glide.
        if (mNeedCalculateAutoCentered) {
            targetIndex = nearestPage(along(c->anchoredPosition()));
            mNeedCalculateAutoCentered = false;
        }
        s->stopMovement();
        // SetIndex stores its index unchecked, and ShowList may have shortened the list since, so
        // the index is brought into range before it is used.
        targetIndex = std::clamp(targetIndex, 0, static_cast<int>(m_ListPageValue.size()) - 1);
        float target = m_ListPageValue[static_cast<std::size_t>(targetIndex)];
        glm::vec2 p = c->anchoredPosition();
        float x = along(p);
        // Covers a share of the remaining way: at 0.02 s a frame and speed 15 it is 0.3, so 100
        // units left become 70. The cap at 1 keeps a long frame from overshooting the target.
        if (!lerpOver) x += (target - x) * std::min(1.0f, time().deltaTime * m_SlideSpeed);
        // The shrinking steps would only creep towards the target, so the last unit is jumped.
        // From then on the content is held exactly on the target.
        if (std::abs(x - target) < kArriveDistance) {
            x = target;
            lerpOver = true;
        }
        (horizontal ? p.x : p.y) = horizontal ? x : -x;
        if (p != c->anchoredPosition()) c->setAnchoredPosition(p);
    }
    // autoCentered limits the report to one per settling. If the target cell has no object yet,
    // the test is repeated on the next step.
    if (lerpOver && !autoCentered && cellObject(targetIndex)) {
        autoCentered = true;
        enlarge(targetIndex);
        updateWrap();
        invoke(autoCenteredFunc, targetIndex);
    }
    updateWrap();
}

void UICircularScrollViewAutoCentered::updateWrap() {
    int n = cellCount();
    // ShowList may not have filled the page values for the current cells yet; the indexing below
    // needs one value per cell.
    if (n == 0 || static_cast<int>(m_ListPageValue.size()) != n) return;
    int lo = firstShown(), hi = lastShown();
    if (lo < 0 || hi < 0) return;
    minPosIndex = lo;
    maxPosIndex = hi;
    float d = step();
    glm::vec2 stepVec = horizontal ? glm::vec2(d, 0) : glm::vec2(0, -d);
    // Adding n keeps the remainder from going negative: with 5 cells and minPosIndex 0 the cell
    // before is 4.
    int before = (minPosIndex - 1 + n) % n;
    // A cell still in view must stay where it is, so only one out of range is moved to the free
    // end.
    if (isOutOfRange(cell(before).position)) {
        moveCell(before, cell(minPosIndex).position - stepVec);
        // The page value moves with the cell: placed before a cell with value 200 at step 120, it
        // gets 320. Without this the glide would head for the cell's old place.
        m_ListPageValue[static_cast<std::size_t>(before)] =
            m_ListPageValue[static_cast<std::size_t>(minPosIndex)] + d;
    }
    int after = (maxPosIndex + 1) % n;
    if (isOutOfRange(cell(after).position)) {
        moveCell(after, cell(maxPosIndex).position + stepVec);
        m_ListPageValue[static_cast<std::size_t>(after)] =
            m_ListPageValue[static_cast<std::size_t>(maxPosIndex)] - d;
    }
}

void UICircularScrollViewAutoCentered::enlarge(int i) {
    Object* o = cellObject(i);
    if (!o) return;
    RectTransform& rt = RectTransform::of(*o);
    // Only a cell with its normal top left pivot is changed, so a second call does nothing.
    if (rt.pivot() != glm::vec2(0, 1)) return;
    glm::vec2 size = rt.rect().size;
    rt.setPivot({0.5f, 0});
    // The new pivot needs a new position for the cell to stay in place: a 100 by 80 cell at (200,
    // 0) has its bottom middle at (250, -80).
    rt.setAnchoredPosition(cell(i).position + glm::vec2(0.5f * size.x, -size.y));
    o->transform().setLocalScale(glm::vec3(kEnlargedScale));
}

// Undoes enlarge, and leaves cells alone that were not enlarged. The position comes from the
// cell's record, so a cell wrapped in the meantime returns to its present place.
void UICircularScrollViewAutoCentered::restore(int i) {
    Object* o = cellObject(i);
    if (!o) return;
    RectTransform& rt = RectTransform::of(*o);
    if (rt.pivot() != glm::vec2(0.5f, 0)) return;
    rt.setPivot({0, 1});
    rt.setAnchoredPosition(cell(i).position);
    o->transform().setLocalScale(glm::vec3(1));
}

void UICircularScrollViewAutoCentered::SetIndex(int index) {
    if (!isActiveAndEnabled()) return;
    startRoutine(*this, setIndexNextFrame(index));
}

Routine UICircularScrollViewAutoCentered::setIndexNextFrame(int index) {
    co_await nextFrame();
    // Must come before targetIndex changes, or the previously enlarged cell would stay large.
    restore(targetIndex);
    autoCentered = false;
    lerpOver = false;
    targetIndex = index;
}

void UICircularScrollViewAutoCentered::SetSelectedFlag(int index) {
    // Each cell's scene gets the same index; cells without an object or a ComScene are passed
    // over.
    for (int i = 0; i < cellCount(); ++i)
        if (Object* o = cellObject(i))
            if (auto* scene = o->getComponent<ComScene>()) scene->SetSelectedFlagOn(index);
}

void UICircularScrollViewAutoCentered::SetBeginDragBehavior() {
    BeginDragBehavior = [this](int index) { SetSelectedFlag(index); };
}

void UICircularScrollViewAutoCentered::beginDrag(PointerEventData&) {
    m_IsDrag = true;
    mNeedCalculateAutoCentered = true;
    autoCentered = false;
    lerpOver = false;
    // The target still names the cell enlarged last, which shrinks as soon as the finger moves the
    // row.
    restore(targetIndex);
    if (BeginDragBehavior) BeginDragBehavior(-1);
}

void UICircularScrollViewAutoCentered::endDrag(PointerEventData&) {
    m_IsDrag = false;
    ScrollRect* s = scroll();
    RectTransform* c = content();
    if (!s || !c || m_ListPageValue.empty()) return;
    // Aim at once for the cell where the fling would have come to rest and
    // glide there, instead of coasting for seconds while the cell centred
    // before the drag is still the reported one.
    updateWrap();
    // With pages 200, 80 and -40, a release at 80 that would coast -112 aims at -32, so cell 2 is
    // chosen.
    targetIndex = nearestPage(along(c->anchoredPosition()) + coastDistance(*s));
    // Otherwise onStep would replace this target with the page nearest to the release point.
    mNeedCalculateAutoCentered = false;
    // Comes after coastDistance, which needs the velocity that this ends.
    s->stopMovement();
}

float UICircularScrollViewAutoCentered::coastDistance(const ScrollRect& s) const {
    const float v = along(s.velocity());  // units a second
    const float kept = s.decelerationRate;
    // The logarithm below needs a rate strictly between 0 and 1. With v 1000, minSpeed 50 and rate
    // 0.1 the way is 950 / 2.303, about 413 units; a negative v gives the same way with a minus
    // sign.
    if (!s.inertia || kept <= 0 || kept >= 1 || std::abs(v) <= minSpeed) return 0;
    // The speed falls as v * kept^t until it drops under minSpeed; the way
    // covered until then is (v - minSpeed) / ln(1 / kept).
    return (v - std::copysign(minSpeed, v)) / -std::log(kept);
}

}  // namespace qv::game
