#pragma once
// The shared materials of a scenery scene, read from a material file of the
// package when the scene is made. Put it on the scene's first object so that
// the renderers made after it find the materials by name.

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace qv::game {

class SceneMaterials : public Component {
  public:
    std::string file;  // package path, e.g. "SceneObject/ForestMorning_materials.xml"

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
