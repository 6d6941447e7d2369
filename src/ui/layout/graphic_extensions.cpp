/*
 * Writes single colour channels straight into a graphic and collects the material of a mesh or
 * particle renderer.
 */
#include "ui/layout/graphic_extensions.h"

#include "platform/anim/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace qv::game::GraphicExtensions {

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}
void SetRed(Graphic& graphic, float red) {
    graphic.color.r = red;
}
void SetGreen(Graphic& graphic, float green) {
    graphic.color.g = green;
}
void SetBlue(Graphic& graphic, float blue) {
    graphic.color.b = blue;
}

// The result holds at most one material, and a renderer without one gives an empty list, not a
// null entry. The casts also turn a null renderer into an empty list. Entries are shared: changing
// one changes it for every other holder.
std::vector<std::shared_ptr<Material>> GetMaterials(const Renderable* renderer) {
    std::vector<std::shared_ptr<Material>> out;
    if (auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
        if (mesh->sharedMaterial) out.push_back(mesh->sharedMaterial);
    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(renderer)) {
        if (ps->look.material) out.push_back(ps->look.material);
    }
    return out;
}

}  // namespace qv::game::GraphicExtensions
