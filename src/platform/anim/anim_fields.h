#pragma once
// Text forms of the animation types for template fields. Lists separate their
// items with ';'; numbers ignore the locale. Each returns false on text it
// cannot read and leaves the value alone.
//   MinMaxFloat      "2" (constant) or "1 3" (random between)
//   MinMaxColor      "#ffcc00" or "#ffcc00; #ff0000" (random between the two);
//                    colours as field_parse reads them ("#rrggbb[aa]" or "r g b a")
//   colour keys      "0 #ffffff; 0.6 #ff8800; 1 #ff0000"
//   alpha keys       "0 1; 0.8 1; 1 0"
//   Curve            "0 1; 0.5 1.4; 1 0"
//   bursts           "time count; time min max; time min max cycles interval"
//   points           "0 0 0; 0 0 20; 0 0 40"      section "-2.75 0; 2.75 0"

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/color_gradient.h"
#include "platform/anim/curve.h"
#include "platform/anim/min_max.h"
#include "platform/anim/particle_system.h"

namespace qv {

bool parseField(std::string_view text, MinMaxFloat& out);
bool parseField(std::string_view text, MinMaxColor& out);
bool parseField(std::string_view text, Curve& out);
bool parseField(std::string_view text, std::vector<ParticleBurst>& out);
bool parseField(std::string_view text, std::vector<glm::vec3>& out);
bool parseField(std::string_view text, std::vector<glm::vec2>& out);
bool parseColorKeys(std::string_view text, std::vector<ColorGradient::ColorKey>& out);
bool parseAlphaKeys(std::string_view text, std::vector<ColorGradient::AlphaKey>& out);

}  // namespace qv
