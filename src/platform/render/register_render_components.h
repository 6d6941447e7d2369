#pragma once
// Makes render's components known to templates by name: Camera, Light,
// Environment, MeshRenderer and ProceduralMesh. Call once at start-up.

namespace qv {

void registerRenderComponents();

}  // namespace qv
