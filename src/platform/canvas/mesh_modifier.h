#pragma once
// A component that changes the mesh of the graphic on its object after the
// graphic built it (gradients, outlines).

namespace qv {

class Graphic;
struct UiMesh;

class MeshModifier {
  public:
    virtual ~MeshModifier() = default;
    virtual void modifyMesh(UiMesh& mesh, const Graphic& graphic) = 0;
};

}  // namespace qv
