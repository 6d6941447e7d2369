#pragma once
// Base of the components that place their children: padding, child
// alignment, the list of children taking part (active, not ignoring layout)
// and the functions that size and place one child along one axis.

#include <cstdint>
#include <vector>

#include "platform/canvas/layout_provider.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"

namespace qv {

// Where content sits inside a larger box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    friend bool operator==(const Padding&, const Padding&) = default;
};

class LayoutGroup : public Component,
                    public LayoutProvider,
                    public LayoutController,
                    public LayoutWatch {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // Marks this group's layout for the next pass (after editing fields the
    // watch would also notice it at the frame's end).
    void setDirty();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool pollLayoutChange() override;

  protected:
    RectTransform& rectTransform() const;
    // Children taking part, as of the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // Anchors the child to the parent's top-left corner and places it `pos`
    // from the left (axis 0) or top (axis 1) edge; size < 0 keeps its size.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    // Every field whose change needs a new layout.
    virtual void appendSignature(std::vector<float>& out) const;

  private:
    void collectChildren();

    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::vector<float> signature_;
    std::vector<std::uint64_t> childSignature_;
    // This poll's signatures, swapped with the kept ones: a poll allocates
    // nothing once the lists have their size.
    std::vector<float> pollSignature_;
    std::vector<std::uint64_t> pollChildSignature_;
};

}  // namespace qv
