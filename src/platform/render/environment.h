#pragma once
// Sky, fog and ambient light of a scene. The renderer uses the most recently
// enabled environment of the world, or these defaults when there is none.

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qv {

struct EnvironmentSettings {
    // Sky gradient by elevation: horizon at eye level, top straight up, bottom straight down.
    Color skyTop = Color(0.16f, 0.22f, 0.52f, 1);
    Color skyHorizon = Color(0.95f, 0.62f, 0.62f, 1);
    Color skyBottom = Color(0.22f, 0.14f, 0.32f, 1);
    float skyExponent = 0.6f;  // below 1 the top colour takes over sooner
    // An optional third stop half way between horizon and top; alpha 0 leaves it out.
    Color skyMiddle = Color(0.6f, 0.3f, 0.6f, 0);
    // A soft sun in the sky in the light's direction; alpha is its strength, 0 none.
    Color sunColor = Color(1, 0.9f, 0.7f, 0);
    float sunSize = 0.9985f;  // cosine of the disc's angular radius

    bool fog = true;
    float fogStart = 20;                             // world units from the camera
    float fogEnd = 120;                              // world units; fully fogged beyond
    bool fogFromHorizon = true;                      // fog into the sky's horizon colour
    Color fogColor = Color(0.95f, 0.62f, 0.62f, 1);  // when fogFromHorizon is off

    // Ambient light from above and from below, blended by the surface's facing.
    Color ambientSky = Color(0.42f, 0.42f, 0.55f, 1);
    Color ambientGround = Color(0.22f, 0.18f, 0.26f, 1);

    Color effectiveFogColor() const { return fogFromHorizon ? skyHorizon : fogColor; }
};

class Environment : public Component {
  public:
    EnvironmentSettings settings;

    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
