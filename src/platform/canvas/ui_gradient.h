#pragma once
// Shades the graphic on the same object with a two- or three-colour gradient
// across its rectangle, bottom to top (Vertical) or left to right
// (Horizontal). The colours multiply the graphic's own; with a middle colour
// the mesh is split along the middle line so the three stops show on a
// single quad.

#include "platform/base/color.h"
#include "platform/canvas/mesh_modifier.h"
#include "platform/scene/component.h"

namespace qv {

class UIGradient : public Component, public MeshModifier {
  public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    Color from = Color::white();  // bottom or left
    Color to = Color::white();    // top or right
    bool useMiddle = false;
    Color middle = Color::white();
    float middlePosition = 0.5f;  // 0..1 along the direction

    void modifyMesh(UiMesh& mesh, const Graphic& graphic) override;
    Color colorAt(float t) const;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
