#pragma once
// The materials of the middle decoration that fade out and back in around
// fever. The decoration shares its materials with the scene's own pieces, so
// it draws with copies of its own (one per material, shared by all middle
// objects), and the fade leaves the rest of the scene as it is. Particle materials fade the alpha
// of "_TintColor" (their fever strength), every other material the alpha of "_Color". Opaque
// materials ignore alpha, so while faded they draw blended, without depth writes, in the
// transparent queue, and get their own state back once fully shown.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/scenery/material_color_record.h"
#include "platform/render/material.h"

namespace qv::game {

class FeverFade {
  public:
    // The distinct shared materials under the records that carry a colour to fade.
    static std::vector<std::shared_ptr<Material>> materialsOf(
        const std::vector<Ref<MaterialColorRecord>>& records);
    // "_TintColor" or "_Color", or none when the material has neither.
    static const std::string* alphaProperty(const Material& material);

    // The middle objects' copy of a scene material, made on first use.
    std::shared_ptr<Material> ownCopy(const std::shared_ptr<Material>& sceneMaterial);

    // Adds delta to the alpha of each material (one fade step).
    void step(const std::vector<std::shared_ptr<Material>>& materials, float delta);
    // Sets the alpha of each material; at 1 or more opaque ones draw opaque again.
    void finish(const std::vector<std::shared_ptr<Material>>& materials, float alpha);

    // Every copy fully shown again (a replay starts with the decoration in view).
    void showAllCopies();

  private:
    struct DrawState {
        BlendMode blend;
        bool depthWrite;
        int renderQueue;
    };
    void setAlpha(Material& material, float alpha);
    // Remembered per material while it draws blended for the fade.
    std::map<const Material*, DrawState> saved_;
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> copies_;
};

}  // namespace qv::game
