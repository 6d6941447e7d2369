#pragma once
// Moves a template field's value to another one of its type, so that a check
// can tell a copied value from a default one (clone checks set every field
// this way, clone, and compare). Types without an overload here cannot be
// moved and are left out of such checks.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace qv {

inline bool varyField(float& v) {
    v += 1.25f;
    return true;
}
inline bool varyField(double& v) {
    v += 1.25;
    return true;
}
inline bool varyField(int& v) {
    v += 3;
    return true;
}
inline bool varyField(unsigned& v) {
    v += 3;
    return true;
}
inline bool varyField(bool& v) {
    v = !v;
    return true;
}
inline bool varyField(std::string& v) {
    v += "~";
    return true;
}
template <int N>
bool varyField(glm::vec<N, float, glm::defaultp>& v) {
    v += 0.5f;
    return true;
}
inline bool varyField(glm::quat& v) {
    v = v * glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    return true;
}
inline bool varyField(Color& v) {
    // Each channel half a step toward the far end of 0..1.
    for (float* c : {&v.r, &v.g, &v.b, &v.a}) *c = *c > 0.5f ? *c - 0.25f : *c + 0.25f;
    return true;
}
template <class E>
bool varyField(std::vector<E>& v) {
    v.push_back(E{});
    return true;
}
// Any other type: not moved.
template <class M>
bool varyField(M&) {
    return false;
}

}  // namespace qv
