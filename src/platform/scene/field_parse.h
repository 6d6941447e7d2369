#pragma once
// Text to value conversions for template fields. Every parser ignores the
// locale and returns false on text it cannot read, leaving the value alone.
//   numbers: "1.5", "-3"          bool: "true"/"false"/"1"/"0"
//   vectors: "1 2 3" or "1,2,3"  colours: "#rrggbb", "#rrggbbaa" or "r g b a" (0..1)

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace qv {

bool parseField(std::string_view text, float& out);
bool parseField(std::string_view text, double& out);
bool parseField(std::string_view text, int& out);
bool parseField(std::string_view text, unsigned& out);
bool parseField(std::string_view text, bool& out);
bool parseField(std::string_view text, std::string& out);
bool parseField(std::string_view text, glm::vec2& out);
bool parseField(std::string_view text, glm::vec3& out);
bool parseField(std::string_view text, glm::vec4& out);
bool parseField(std::string_view text, Color& out);
// Numbers separated by blanks or commas (any count).
bool parseFloatList(std::string_view text, std::vector<float>& out);
// Euler angles in degrees, as Transform::setLocalEulerAngles takes them.
bool parseField(std::string_view text, glm::quat& out);

}  // namespace qv
