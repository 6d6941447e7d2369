#pragma once
// The fever effect's dressing for the song's scene: one position-offset
// template from "SceneObject/", hung under the effect's particle anchor
// (FeverParticlesNEW/FeverParticleNEW), which shifts and adds to the fever
// light so that it suits the scene's road and horizon.

#include <memory>
#include <string_view>

namespace qv {
class Object;
class Template;
}  // namespace qv

namespace qv::game {

// The position-offset template of a scene id.
std::string_view PositionOffsetName(int scene);

// Hangs the scene's position offset under the effect's anchor, unless the
// anchor has children already (the effect is dressed once). A missing anchor
// or template logs an error and leaves the effect as it is.
void ProcessFever(Object& feverEffect, int scene);
// The same with the offset template at hand.
void ProcessFever(Object& feverEffect, const std::shared_ptr<const Template>& offset);
// Shows the caption for the player's language (Thai has its own lettering)
// and writes its score line: the localized "score", "×" and the multiplier.
void SetFeverCaption(Object& feverEffect, float scoreMultiple);

}  // namespace qv::game
