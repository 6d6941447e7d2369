/*
 * Holds the GLSL text of the renderer's programs together with default values for their material
 * uniforms, assembled from shared string pieces without any GL call. Mesh programs share one
 * vertex shader and one fragment prelude, and findShader looks them up by name, first among the
 * base set and then among the variants derived from it that clip to an area. Sky clear, present
 * and blur have their own functions, draw one fullscreen triangle, and cannot be found by name.
 * Everything is built on first use in function-local statics and never changed afterwards, so
 * returned pointers and references stay valid while the program runs.
 */
#include "platform/render/shader_sources.h"

#include <array>
#include <string>
#include <vector>

namespace qv {
namespace {

// Per-camera values shared by every program (std140). Keep in step with
// FrameBlock in renderer.cpp.
constexpr std::string_view kHeader = R"(#version 300 es
precision highp float;
precision highp int;
layout(std140) uniform Frame {
    mat4 qv_ViewProj;
    mat4 qv_InvViewProj;
    vec4 qv_CameraPos;      // xyz world position; w 1 for orthographic cameras
    vec4 qv_LightDir;       // xyz towards the light; w intensity
    vec4 qv_LightColor;
    vec4 qv_AmbientSky;     // ambient from above
    vec4 qv_AmbientGround;  // ambient from below
    vec4 qv_FogColor;
    vec4 qv_FogParams;      // x start, y end (world units), z 1 when on
    vec4 qv_SkyTop;
    vec4 qv_SkyHorizon;
    vec4 qv_SkyBottom;
    vec4 qv_SkyParams;      // x gradient exponent, y sun size (cosine), z time (s)
    vec4 qv_SunColor;       // a: strength
    vec4 qv_SkyMiddle;      // a: 1 when the gradient has a middle stop
};
)";

// The outputs must match the `in` declarations of kFragmentCommon in name and type, or the program
// fails to link. World position is passed on because fog distance, the sky direction and the clip
// test all work in world units. The normal leaves here unnormalized; the lit shaders normalize it
// per fragment, which interpolation would require anyway.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 qv_Model;
uniform mat3 qv_NormalMatrix;
uniform vec4 _MainTex_ST;  // main texture scale xy, offset zw (scrolling textures)
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = qv_Model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = qv_NormalMatrix * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = qv_ViewProj * world;
}
)";

// Fog and output helpers shared by the mesh fragment shaders.
constexpr std::string_view kFragmentCommon = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform float qv_FogToBlack;  // additive blending fades into nothing instead of the fog colour
uniform float _Fog;
vec3 applyFog(vec3 c) {
    float d = length(v_world - qv_CameraPos.xyz);
    float span = max(qv_FogParams.y - qv_FogParams.x, 1e-3);
    float f = clamp((d - qv_FogParams.x) / span, 0.0, 1.0) * qv_FogParams.z * _Fog;
    return mix(c, qv_FogColor.rgb * (1.0 - qv_FogToBlack), f);
}
)";

// The header has to come first: GLSL ES accepts #version only at the very start of the source. A
// body follows the prelude, so it can use applyFog, v_uv and o_color but must not declare them
// again.
std::string meshShader(std::string_view body) {
    return std::string(kHeader) + std::string(kFragmentCommon) + std::string(body);
}

std::string meshVertex() {
    return std::string(kHeader) + std::string(kMeshVertex);
}

// The sky gradient by elevation of the view direction: horizon in the middle,
// top above and bottom below, with an optional sun glow around the light.
constexpr std::string_view kSkyFunction = R"(
vec3 skyColor(vec3 dir, float screenY, vec3 top, vec3 horizon, vec3 bottom) {
    float e = qv_CameraPos.w > 0.5 ? screenY : dir.y;
    float k = max(qv_SkyParams.x, 0.05);
    vec3 c;
    if (e >= 0.0) {
        float t = pow(clamp(e, 0.0, 1.0), k);
        c = qv_SkyMiddle.a > 0.5
                ? (t < 0.5 ? mix(horizon, qv_SkyMiddle.rgb, smoothstep(0.0, 0.5, t))
                           : mix(qv_SkyMiddle.rgb, top, smoothstep(0.5, 1.0, t)))
                : mix(horizon, top, t);
    } else {
        c = mix(horizon, bottom, pow(clamp(-e, 0.0, 1.0), k));
    }
    if (qv_SunColor.a > 0.0 && qv_CameraPos.w < 0.5) {
        float s = max(dot(dir, qv_LightDir.xyz), 0.0);
        float disc = smoothstep(qv_SkyParams.y, mix(qv_SkyParams.y, 1.0, 0.15), s);
        float halo = pow(s, 24.0) * 0.45;
        c += qv_SunColor.rgb * qv_SunColor.a * (disc + halo);
    }
    return c;
}
// Half a step of 8-bit noise breaks up banding in wide gradients.
vec3 dither(vec3 c) {
    float n = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    return c + (n - 0.5) / 255.0;
}
)";

// One directional light with sky and ground ambient; `tone` may rework the
// surface colour `base` before it is lit.
ShaderSource litShader(std::string_view name, std::string_view tone) {
    // The tone text is pasted in after texture, vertex colour and tint are multiplied into `base`,
    // so it also sees the tint, while light colour and emission come later and are untouched by
    // it. Back faces flip their normal and are lit from the side being viewed. Ambient follows the
    // normal's height: n.y = 1 takes the sky colour, 0 an even mix, -1 the ground colour. Emission
    // is added before fog, so distance hides it too.
    return {name,
            meshVertex(),
            meshShader(std::string(R"(
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform sampler2D _MainTex;
void main() {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec4 base = v_color * _Color * texture(_MainTex, v_uv);
)") + std::string(tone) +
                       R"(
    float diffuse = max(dot(n, qv_LightDir.xyz), 0.0);
    vec3 ambient = mix(qv_AmbientGround.rgb, qv_AmbientSky.rgb, n.y * 0.5 + 0.5);
    vec3 c = base.rgb * (ambient + qv_LightColor.rgb * (qv_LightDir.w * diffuse));
    c += _EmissionColor.rgb;
    o_color = vec4(applyFog(c), base.a);
}
)"),
            {{"_Color", glm::vec4(1)},
             {"_EmissionColor", glm::vec4(0, 0, 0, 1)},
             {"_Fog", glm::vec4(1)}}};
}

// Every mesh shader maps its uv through "_MainTex_ST"; left out it is the
// identity, so only materials that set it see a moved texture.
std::array<ShaderSource, 9> withTextureTransform(std::array<ShaderSource, 9> shaders) {
    // The identity has to be spelled out, because a GL uniform nobody sets is zero and would
    // collapse every uv to (0, 0). With a value of (2, 2, 0.5, 0), u = 0.25 becomes 0.25 * 2 + 0.5
    // = 1.
    for (ShaderSource& s : shaders) s.defaults.emplace_back("_MainTex_ST", glm::vec4(1, 1, 0, 0));
    return shaders;
}

const std::array<ShaderSource, 9>& publicShaders() {
    // The array size is part of the type here, in the return type and in withTextureTransform, so
    // a new shader means changing each of them. A `_Fog` default of 0 makes applyFog return its
    // colour unchanged, which is how text stays unfogged until a material asks for it. The pulse
    // swings between 0.2 and 1: at rate 1 it is 0.6 at time 0, 1 at 0.25 s and 0.2 at 0.75 s, and
    // it leaves alpha alone.
    static const std::array<ShaderSource, 9> shaders = withTextureTransform({{
        litShader("lit", ""),
        // Lit, with the surface colour drained to its brightness first, so a
        // model painted in colour reads as ink on paper.
        litShader("lit_desaturated", R"(
    base.rgb = vec3(dot(base.rgb, vec3(0.299, 0.587, 0.114)));
)"),
        {"unlit",
         meshVertex(),
         meshShader(R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
    vec4 c = _Color * texture(_MainTex, v_uv);
    o_color = vec4(applyFog(c.rgb), c.a);
}
)"),
         {{"_Color", glm::vec4(1)}, {"_Fog", glm::vec4(1)}}},
        {"unlit_vertex_color",
         meshVertex(),
         meshShader(R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
    vec4 c = v_color * _Color * texture(_MainTex, v_uv);
    o_color = vec4(applyFog(c.rgb), c.a);
}
)"),
         {{"_Color", glm::vec4(1)}, {"_Fog", glm::vec4(1)}}},
        // Vertex colours that pulse with a clock the object's owner feeds in
        // "_RunTime" (seconds), so that the pulse stops when that clock does.
        {"unlit_vertex_color_pulse",
         meshVertex(),
         meshShader(R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _RunTime;    // s
uniform float _PulseRate;  // pulses per second
void main() {
    float pulse = 0.6 + 0.4 * sin(6.2831853 * _PulseRate * _RunTime);
    vec4 c = v_color * _Color * texture(_MainTex, v_uv);
    o_color = vec4(applyFog(c.rgb * pulse), c.a);
}
)"),
         {{"_Color", glm::vec4(1)},
          {"_Fog", glm::vec4(1)},
          {"_RunTime", glm::vec4(0)},
          {"_PulseRate", glm::vec4(1)}}},
        {"sky",
         meshVertex(),
         meshShader(std::string(kSkyFunction) + R"(
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
void main() {
    vec3 dir = normalize(v_world - qv_CameraPos.xyz);
    vec3 c = skyColor(dir, dir.y, _TopColor.rgb, _HorizonColor.rgb, _BottomColor.rgb);
    o_color = vec4(dither(c), 1.0);
}
)"),
         {{"_TopColor", glm::vec4(0.2f, 0.3f, 0.7f, 1)},
          {"_HorizonColor", glm::vec4(0.9f, 0.7f, 0.8f, 1)},
          {"_BottomColor", glm::vec4(0.2f, 0.15f, 0.3f, 1)},
          {"_Fog", glm::vec4(0)}}},
        {"ui",
         meshVertex(),
         meshShader(R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
    o_color = v_color * _Color * texture(_MainTex, v_uv);
}
)"),
         {{"_Color", glm::vec4(1)}, {"_Fog", glm::vec4(0)}}},
        {"text",
         meshVertex(),
         meshShader(R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
    // Coverage pages sample as white with the coverage as alpha; colour
    // glyph pages (emoji) bring their own colours under a white tint.
    vec4 c = v_color * _Color * texture(_MainTex, v_uv);
    o_color = vec4(applyFog(c.rgb), c.a);
}
)"),
         {{"_Color", glm::vec4(1)}, {"_Fog", glm::vec4(0)}}},
        {"particle",
         meshVertex(),
         meshShader(R"(
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
void main() {
    vec4 c = v_color * _TintColor * texture(_MainTex, v_uv);
    o_color = vec4(applyFog(c.rgb), c.a);
}
)"),
         {{"_TintColor", glm::vec4(1)}, {"_Fog", glm::vec4(1)}}},
    }});
    return shaders;
}

// The clipping variants of the mesh shaders, for 3D content inside a
// scroll view: named like their shader with "ScrollViewClip" after it, they
// drop every fragment outside "_Area" (xmin, ymin, xmax, ymax in world
// units), so a model is cut at the list's edge like the rest of the list.
// Left unset, the area takes in everything.
constexpr std::string_view kClipSuffix = "ScrollViewClip";
// Ends with main still open: the rest of the base shader's body and its closing brace follow.
// Comparisons are strict, so a fragment exactly on the edge is kept, and z plays no part.
constexpr std::string_view kClipTest = R"(
uniform vec4 _Area;
void main() {
    if (v_world.x < _Area.x || v_world.y < _Area.y || v_world.x > _Area.z || v_world.y > _Area.w)
        discard;
)";

const std::vector<ShaderSource>& clipShaders() {
    // Completed before any variant is built and static like them, so views into these strings stay
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (std::string_view base :
             {"lit", "lit_desaturated", "unlit", "unlit_vertex_color", "particle"})
            out.push_back(std::string(base) + std::string(kClipSuffix));
        return out;
    }();
    static const std::vector<ShaderSource> shaders = [] {
        std::vector<ShaderSource> out;
        for (const std::string& name : names) {
            // Recovers the base name: "litScrollViewClip" has 17 characters, the suffix 14,
            // leaving "lit".
            const std::string_view base =
                std::string_view(name).substr(0, name.size() - kClipSuffix.size());
            for (const ShaderSource& s : publicShaders()) {
                if (s.name != base) continue;
                // A copy, so the public shader stays unclipped; it brings along the defaults,
                // including `_MainTex_ST`.
                ShaderSource clip = s;
                clip.name = name;
                // Relies on each base spelling its entry point exactly like this. The shared
                // header and prelude contain no main, so the first hit is the body's own. Without
                // a hit, `at` would be npos and replace would throw std::out_of_range.
                const std::size_t at = clip.fragment.find("void main() {");
                clip.fragment.replace(at, std::string_view("void main() {").size(), kClipTest);
                clip.defaults.emplace_back("_Area", glm::vec4(-1e9f, -1e9f, 1e9f, 1e9f));
                out.push_back(std::move(clip));
            }
        }
        return out;
    }();
    return shaders;
}

// A triangle that covers the screen, from gl_VertexID alone.
constexpr std::string_view kFullscreenVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

}  // namespace

// Names match exactly, and an unknown one gives nullptr. The clip variants are not built until a
// name misses the public set.
const ShaderSource* findShader(std::string_view name) {
    for (const ShaderSource& s : publicShaders())
        if (s.name == name) return &s;
    for (const ShaderSource& s : clipShaders())
        if (s.name == name) return &s;
    return nullptr;
}

const ShaderSource& skyClearShader() {
    // The triangle's corners are (-1, -1), (3, -1) and (-1, 3), at far-plane depth. Unprojecting a
    // near and a far point and subtracting gives the view direction; both need the divide by w
    // first. In skyColor, an exponent of 0.5 turns elevation 0.25 into t = 0.5, exactly the middle
    // stop when there is one. The "sky" mesh shader shares that function but takes its top,
    // horizon and bottom from the material, while exponent, middle stop and sun still come from
    // the frame block.
    static const ShaderSource source{"qv_sky_clear",
                                     std::string(kHeader) + std::string(kFullscreenVertex),
                                     std::string(kHeader) + std::string(kSkyFunction) + R"(
in vec2 v_ndc;
out vec4 o_color;
void main() {
    vec4 a = qv_InvViewProj * vec4(v_ndc, -1.0, 1.0);
    vec4 b = qv_InvViewProj * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    // Orthographic cameras see a plain vertical gradient over the screen.
    float screenY = v_ndc.y * qv_SkyParams.w;
    vec3 c = skyColor(dir, screenY, qv_SkyTop.rgb, qv_SkyHorizon.rgb, qv_SkyBottom.rgb);
    o_color = vec4(dither(c), 1.0);
}
)",
                                     {}};
    return source;
}

const ShaderSource& presentShader() {
    // Flips vertically: the top of the screen, v_ndc.y = 1, reads v = 0. The rectangle then picks
    // a part of the source, so (0.25, 0, 0.5, 1) shows u from 0.25 to 0.75. It has no default
    // here, and left at zero every pixel would read the same point.
    static const ShaderSource source{"qv_present",
                                     std::string(kHeader) + std::string(kFullscreenVertex),
                                     std::string(kHeader) + R"(
in vec2 v_ndc;
out vec4 o_color;
uniform sampler2D qv_Source;
uniform vec4 qv_SourceRect;  // uv offset xy, scale zw
void main() {
    vec2 uv = vec2(v_ndc.x * 0.5 + 0.5, 0.5 - v_ndc.y * 0.5);  // row 0 is the top
    o_color = vec4(texture(qv_Source, qv_SourceRect.xy + uv * qv_SourceRect.zw).rgb, 1.0);
}
)",
                                     {}};
    return source;
}

const ShaderSource& blurShader() {
    // Blurs along one direction per draw, so a full pass takes two, with qv_Step (1/width, 0) and
    // then (0, 1/height). The source needs linear filtering: the offset 1.3846 falls between
    // texels 1 and 2 and blends them in one fetch. The weights add up to 1 (0.2270 + 2 * 0.3162 +
    // 2 * 0.0703), so repeated passes keep the brightness. Unlike the present shader it does not
    // flip, so orientation survives any number of draws. Source and target must be different
    // textures, since GL leaves reading the one being drawn undefined.
    static const ShaderSource source{"qv_blur",
                                     std::string(kHeader) + std::string(kFullscreenVertex),
                                     std::string(kHeader) + R"(
in vec2 v_ndc;
out vec4 o_color;
uniform sampler2D qv_Source;
uniform vec2 qv_Step;  // one texel along the blur direction, uv units
void main() {
    vec2 uv = v_ndc * 0.5 + 0.5;
    // 9 taps folded into 5 bilinear fetches (Gaussian, sigma about 2 texels).
    vec4 c = texture(qv_Source, uv) * 0.2270270270;
    c += texture(qv_Source, uv + qv_Step * 1.3846153846) * 0.3162162162;
    c += texture(qv_Source, uv - qv_Step * 1.3846153846) * 0.3162162162;
    c += texture(qv_Source, uv + qv_Step * 3.2307692308) * 0.0702702703;
    c += texture(qv_Source, uv - qv_Step * 3.2307692308) * 0.0702702703;
    o_color = vec4(c.rgb, 1.0);
}
)",
                                     {}};
    return source;
}

}  // namespace qv
