#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored
// position (pivot offset from the anchor point) and a size delta (size beyond
// the anchors' span). It drives the object's Transform: the local position is
// written whenever the rectangle is resolved.
//
// Resolution is lazy: changing a value marks this rectangle and its
// descendants dirty, and rect() or the frame's layout pass resolves them top
// down. Moving the Transform directly (a tween on the local x) is picked up as
// a new anchored position.
//
// In a right-to-left UI every rectangle is placed as the mirror image of its
// left-to-right place about its parent's centre: anchors, pivot and x position
// are mirrored when resolved, while the values set and read stay the
// left-to-right ones, so code and templates speak of one layout. A rectangle
// with mirror off keeps its left-to-right place (what it holds is still
// mirrored inside it).

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/canvas/ui_rect.h"
#include "platform/scene/component.h"

namespace qv {

class Object;
class LayoutSystem;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
  public:
    // The rect transform of an object, added when it has none.
    static RectTransform& of(Object& object);
    static RectTransform* find(const Object* object);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    glm::vec3 anchoredPosition3D() const;
    // Lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);
    void setAnchoredPosition3D(glm::vec3 v);
    void setOffsetMin(glm::vec2 v);
    void setOffsetMax(glm::vec2 v);
    // Makes the size along one axis `size` without touching the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` away from it, `size` long.
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Anchors (0, 0) to (1, 1), offsets zero: fills the parent.
    void stretchToParent();

    // The rectangle in local space (the pivot at the origin).
    UiRect rect() const;
    glm::vec2 size() const { return rect().size; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> worldCorners() const;
    std::array<glm::vec3, 4> localCorners() const;

    RectTransform* parentRect() const;

    // Off: this rectangle keeps its left-to-right place in a right-to-left
    // UI: one that code moves through its Transform in left-to-right terms
    // (a window page, a strip that scrolls by finger).
    bool mirror() const { return mirror_; }
    void setMirror(bool on);
    // Whether the last resolve placed this rectangle mirrored.
    bool mirrored() const { return mirrored_; }

    // A root canvas sizes its own rectangle and places its transform itself.
    void setDrivenByCanvas(bool driven);
    bool drivenByCanvas() const { return drivenByCanvas_; }

    // Bumps whenever the resolved size changes (caches of derived geometry).
    unsigned sizeVersion() const { return sizeVersion_; }

    // Brings the rectangle and the Transform's local position up to date.
    void resolve() const;
    bool dirty() const { return dirty_; }
    void markDirty();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    friend class LayoutSystem;
    void syncFromTransform() const;
    void changed();  // a value changed: dirty, and tell the layout above
    LayoutSystem* system() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    mutable glm::vec2 anchored_{0};
    mutable float z_ = 0;
    glm::vec2 sizeDelta_{100, 100};
    bool drivenByCanvas_ = false;
    bool mirror_ = true;
    mutable bool mirrored_ = false;  // set by resolve

    mutable UiRect rect_;
    mutable bool dirty_ = true;
    mutable bool resolvedOnce_ = false;
    bool anchoredExplicit_ = false;  // set before the first resolve: wins over the Transform
    mutable glm::vec3 lastWritten_{0};
    mutable glm::vec2 lastAnchorRef_{0};
    mutable unsigned sizeVersion_ = 0;
    mutable const Object* lastParent_ = nullptr;
    bool registered_ = false;
};

}  // namespace qv
