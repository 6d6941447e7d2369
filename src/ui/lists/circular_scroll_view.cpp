/*
 * Builds a row or column of cells inside the scroll view's content and keeps a recorded position
 * for each. ShowList creates, places and fills the cells; subclasses react to drags through
 * beginDrag and endDrag and shift cells with moveCell. Visibility is worked out from the recorded
 * positions and the content's offset, so a cell moved by other means than moveCell would be
 * misjudged. Init has to come before ShowList, because ShowList calls the fill callback while it
 * builds.
 */
#include "ui/lists/circular_scroll_view.h"

#include "core/game_context.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

// Forwards a tap on a cell to the carousel.
class CellClick : public Component, public PointerClickHandler {
  public:
    std::function<void()> onClick;
    void onPointerClick(PointerEventData&) override {
        if (onClick) onClick();
    }
};

// A template's objects come in on the default layer, which the UI camera does
// not draw: cells (and their children) on it take the carousel's layer, as
// copies of an in-window cell already carry it. Objects a template puts on a
// layer of their own keep it.
void adoptLayer(Object& o, int layer) {
    if (o.layer() == 0) o.setLayer(layer);
    for (Object* child : o.children()) adoptLayer(*child, layer);
}

}  // namespace

void CircularScrollView::onCreate() {
    scroll_ = object().getComponent<ScrollRect>();
}

void CircularScrollView::Init(CellCallback fill, CellCallback click) {
    fill_ = std::move(fill);
    click_ = std::move(click);
}

RectTransform* CircularScrollView::content() const {
    ScrollRect* s = scroll_.get();
    return s ? s->content.get() : nullptr;
}

float CircularScrollView::step() const {
    // Depends on the cell size that ShowList takes from the first cell; before that it is just the
    // spacing.
    return (horizontal ? cellSize_.x : cellSize_.y) + spacing;
}

float CircularScrollView::viewLength() const {
    ScrollRect* s = scroll_.get();
    if (!s) return 0;
    glm::vec2 size = s->viewRect().rect().size;
    return horizontal ? size.x : size.y;
}

Object* CircularScrollView::cellObject(int i) const {
    if (i < 0 || i >= cellCount()) return nullptr;
    return world().get(cells_[static_cast<std::size_t>(i)].object);
}

Object* CircularScrollView::makeCell(int i) {
    RectTransform* c = content();
    Object* parent = c ? &c->object() : &object();
    Object* made = nullptr;
    // The source object comes first, then the named template, then an empty object, so a cell is
    // made in any case.
    if (Object* source = world().get(cellPrefab)) {
        made = instantiateCopy(*source, parent);
    } else if (!cellTemplate.empty() && GameContext::exists()) {
        auto result = GameContext::current().templates().instantiate(cellTemplate, *parent);
        if (result) made = *result;
    }
    if (!made) {
        made = &world().create("Cell", parent);
        RectTransform::of(*made);
    }
    adoptLayer(*made, object().layer());
    // The source object is kept inactive, so its copy has to be switched on.
    made->setActive(true);
    made->setName("Cell" + std::to_string(i + 1));
    made->transform().setLocalScale(glm::vec3(1));
    RectTransform& rt = RectTransform::of(*made);
    // Anchored to the content's top-left corner as a single point, so positions count from that
    // corner and sizeDelta is the cell's real size.
    rt.setAnchors({0, 1}, {0, 1});
    rt.setPivot({0, 1});
    auto& click = made->addComponent<CellClick>();
    // Holds the index rather than the object; invoke looks the cell up when the tap comes.
    click.onClick = [this, i] { invoke(click_, i); };
    return made;
}

// Rebuilds from nothing: the old cells are destroyed even when num is unchanged.
void CircularScrollView::ShowList(int num) {
    for (Cell& c : cells_)
        if (Object* o = world().get(c.object)) world().destroy(*o);
    cells_.clear();
    RectTransform* c = content();
    if (c) {
        c->setAnchors({0, 1}, {0, 1});
        c->setPivot({0, 1});
    }
    for (int i = 0; i < num; ++i) {
        Object* cell = makeCell(i);
        RectTransform& rt = RectTransform::of(*cell);
        // The first cell sets the size for the whole row, and step() needs it before any cell is
        // placed.
        if (i == 0) cellSize_ = rt.sizeDelta();
        // Recorded before moveCell and invoke run, as both ignore an index outside the recorded
        // cells.
        cells_.push_back({cell->id(), {}});
        moveCell(i, horizontal ? glm::vec2(step() * static_cast<float>(i), 0)
                               : glm::vec2(0, -step() * static_cast<float>(i)));
        invoke(fill_, i);
    }
    if (c && num > 0) {
        // No spacing follows the last cell: three cells of 200 with spacing 20 give 3 x 220 - 20 =
        // 640. An empty list leaves the content's length as it was.
        float length = step() * static_cast<float>(num) - spacing;
        glm::vec2 size = c->sizeDelta();
        (horizontal ? size.x : size.y) = length;
        c->setSizeDelta(size);
    }
}

void CircularScrollView::moveCell(int i, glm::vec2 position) {
    if (i < 0 || i >= cellCount()) return;
    cells_[static_cast<std::size_t>(i)].position = position;
    if (Object* o = cellObject(i)) RectTransform::of(*o).setAnchoredPosition(position);
}

bool CircularScrollView::isOutOfRange(glm::vec2 position) const {
    RectTransform* c = content();
    float offset = c ? along(c->anchoredPosition()) : 0;
    float start = along(position) + offset;  // the cell's leading edge in the view
    float length = horizontal ? cellSize_.x : cellSize_.y;
    // A cell that only touches an edge counts as out. A 200 wide cell at 220, with the content at
    // -420, starts at -200 and ends at 0, so it is out.
    return start >= viewLength() || start + length <= 0;
}

int CircularScrollView::firstShown() const {
    int best = -1;
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& c = cells_[static_cast<std::size_t>(i)];
        if (isOutOfRange(c.position)) continue;
        // Compares positions, not indices, because moveCell can put cells in an order that differs
        // from their index. The result counts from 0, unlike callback indices.
        if (best < 0 || along(c.position) < along(cell(best).position)) best = i;
    }
    return best;
}

int CircularScrollView::lastShown() const {
    int best = -1;
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& c = cells_[static_cast<std::size_t>(i)];
        if (isOutOfRange(c.position)) continue;
        if (best < 0 || along(c.position) > along(cell(best).position)) best = i;
    }
    return best;
}

void CircularScrollView::invoke(const CellCallback& fn, int i) const {
    if (!fn) return;
    if (Object* o = cellObject(i)) fn(*o, i + 1);
}

void CircularScrollView::onBeginDrag(PointerEventData& e) {
    beginDrag(e);
}

void CircularScrollView::onDrag(PointerEventData&) {}

void CircularScrollView::onEndDrag(PointerEventData& e) {
    endDrag(e);
}

}  // namespace qv::game
