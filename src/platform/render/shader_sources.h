#pragma once
// GLSL ES 3.00 sources of the built-in shaders, by name, with the defaults of
// the material properties each one reads.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace qv {

struct ShaderSource {
    std::string_view name;
    std::string vertex;
    std::string fragment;
    // Material uniforms ("_Color", ...) and their values when a material leaves
    // them out. Samplers default to a white texture.
    std::vector<std::pair<std::string, glm::vec4>> defaults;
};

// Shaders materials may name: lit, lit_desaturated (lit, in greys), unlit,
// unlit_vertex_color, sky, ui, text, particle; and, for content inside a
// scroll view, the clipping variants litScrollViewClip,
// lit_desaturatedScrollViewClip, unlitScrollViewClip,
// unlit_vertex_colorScrollViewClip and particleScrollViewClip, which drop
// what lies outside the vector "_Area" (xmin, ymin, xmax, ymax, world units).
const ShaderSource* findShader(std::string_view name);
// Internal passes: sky clear, frame present, blur.
const ShaderSource& skyClearShader();
const ShaderSource& presentShader();
const ShaderSource& blurShader();

// Binding point of the per-camera uniform block "Frame".
inline constexpr unsigned kFrameBlockBinding = 0;

}  // namespace qv
