#pragma once
// Marks an object whose colours follow the scene's colour theme: it
// registers its renderers (or its particle system) with the scene's
// ColorController under a colour id. Changes go to the renderers' shared
// materials, so one change reaches every object that uses the material.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class MeshRenderer;
}

namespace qv::game {

class MaterialColorRecord : public Component {
  public:
    std::string colorChangeId;      // empty: takes part in nothing
    bool isParticleSystem = false;  // register the object's particle system instead
    int materialIndex = 0;          // the material slot type 6 changes
    std::vector<Ref<MeshRenderer>> allRenderers;

    void ModifyAllRenderersColor(const Color& color, const std::string& colorName);
    void ModifyAllRenderersColorByIncrement(const Color& color, const std::string& colorName);
    void ModifyOneMaterialColor(const Color& color, const std::string& colorName);
    void ModifyOneMaterialColorByIncrement(const Color& color, const std::string& colorName);
    void ModifyAllRenderesAlpha(float alpah, const std::string& colorName);
    void ModifyAllRenderesAlphaByIncrement(float alpah, const std::string& colorName);
    // The colour of the first material that has the property (the fade reads it).
    Color currentColor(const std::string& colorName) const;

    // The renderers of the object and its active descendants.
    void CollectRenderers();

    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    bool registered_ = false;
};

}  // namespace qv::game
