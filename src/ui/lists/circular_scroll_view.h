#pragma once
// A carousel: a horizontal (or vertical) row of cells on a scroll view that
// wraps around endlessly. Cells are made once from the cell template, placed
// (C + S) apart (cell width C, spacing S) and filled by the owner's callback;
// as the row scrolls, the cell that leaves one end is moved to the other, so
// the cells form a ring. Callback indices start at 1.
//
// It sits on the object of the ScrollRect (whose movement should be
// Unrestricted); the content's pivot and the cells' pivots are top-left.
// Positions are canvas units, relative to the content.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class CircularScrollView : public Component, public DragHandler {
  public:
    using CellCallback = std::function<void(Object& cell, int index)>;

    struct Cell {
        ObjectId object;
        glm::vec2 position{0};  // the cell's anchored position in the content
    };

    // The cell template: an object of the carousel's own template (kept
    // inactive), or a template by name when that is none.
    ObjectId cellPrefab;
    std::string cellTemplate;
    float spacing = 20;
    bool horizontal = true;

    // Fill runs for every cell ShowList makes; click when a cell is tapped.
    void Init(CellCallback fill, CellCallback click = {});
    virtual void ShowList(int num);

    int cellCount() const { return static_cast<int>(cells_.size()); }
    const Cell& cell(int i) const { return cells_[static_cast<std::size_t>(i)]; }
    Object* cellObject(int i) const;
    glm::vec2 cellSize() const { return cellSize_; }
    // C + S along the row's axis.
    float step() const;
    float viewLength() const;
    ScrollRect* scroll() const { return scroll_.get(); }
    RectTransform* content() const;
    // True when the cell at this position shows no part in the view.
    bool isOutOfRange(glm::vec2 position) const;
    // The first and last cells in view, by cell order (-1 when none).
    int firstShown() const;
    int lastShown() const;
    // Calls fn with cell i's object and its index counted from 1.
    void invoke(const CellCallback& fn, int i) const;
    // Moves cell i (its recorded position and its rectangle).
    void moveCell(int i, glm::vec2 position);

    void onCreate() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

  protected:
    virtual void beginDrag(PointerEventData&) {}
    virtual void endDrag(PointerEventData&) {}
    float along(glm::vec2 v) const { return horizontal ? v.x : -v.y; }

  private:
    Object* makeCell(int i);

    Ref<ScrollRect> scroll_;
    std::vector<Cell> cells_;
    glm::vec2 cellSize_{0};
    CellCallback fill_, click_;
};

}  // namespace qv::game
