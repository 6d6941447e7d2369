/*
 * Paints two white sprites pixel by pixel and puts each into the world's material library as a
 * particle material. ensureEffectMaterials is the way in: for a name the library lacks, paint
 * turns a coverage function into a texture's alpha, and addParticleMaterial wraps that texture.
 * Names already present are left alone, so a rig can ask for the materials whenever it is created.
 */
#include "level/character/effect_materials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>

#include "platform/render/material_library.h"
#include "platform/scene/world.h"

namespace qv::game {

namespace {

constexpr int kSize = 128;

// The edges may be given in falling order: smoothstep(0.95, 0.3, r) is 0 from 0.95 outwards and 1
// from 0.3 inwards. They must differ, as their difference is the divisor.
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// White texture whose alpha is coverage(u, v) for u, v in -1..1.
std::shared_ptr<Texture> paint(const char* name,
                               const std::function<float(float, float)>& coverage) {
    auto texture = std::make_shared<Texture>(kSize, kSize);
    auto& px = texture->pixels();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize * 2 - 1, v = (y + 0.5f) / kSize * 2 - 1;
            const float a = std::clamp(coverage(u, v), 0.0f, 1.0f);
            const auto i = static_cast<std::size_t>((y * kSize + x) * 4);
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    texture->name = name;
    texture->mipmaps = true;
    texture->touch();
    return texture;
}

// A crisp band at 80 % of the radius with a soft glow inside it.
float ring(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    // Full for r from 0.75 to 0.85 and gone by 0.71 and 0.89. Band and glow together may pass 1,
    // which paint clamps.
    const float band = 1 - smoothstep(0.05f, 0.09f, std::abs(r - 0.8f));
    const float glow = 0.35f * smoothstep(0.95f, 0.3f, r) * smoothstep(0.1f, 0.75f, r);
    return band + glow;
}

// A crescent opening downwards: thick in the middle, thin at its tips.
float crescent(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(-v, u);  // 0 to the right, pi/2 up (rows run downwards)
    const float along = std::clamp(angle / std::numbers::pi_v<float>, 0.0f, 1.0f);
    if (angle < 0) return 0;
    // The 0.01 keeps the width, which smoothstep divides by, above zero at the tips; in the middle
    // it reaches 0.17.
    const float width = 0.16f * std::sin(along * std::numbers::pi_v<float>) + 0.01f;
    const float edge = 1 - smoothstep(width * 0.6f, width, std::abs(r - 0.78f));
    const float core = 1 - smoothstep(0, width * 0.5f, std::abs(r - 0.82f));
    return edge * 0.8f + core * 0.4f;
}

void addParticleMaterial(MaterialLibrary& library, const char* name,
                         const std::shared_ptr<Texture>& texture) {
    if (library.contains(name)) return;
    // Copied, so that setting the texture leaves the shared base material as it was.
    auto base = library.get("particle_additive");
    auto material =
        base ? std::make_shared<Material>(*base) : std::make_shared<Material>("particle");
    material->setMainTexture(texture);
    library.add(name, material);
}

}  // namespace

void ensureEffectMaterials(World& world) {
    auto& library = world.service<MaterialLibrary>();
    // Asked here as well as in addParticleMaterial, because paint is an argument and would run
    // over all 16384 pixels before that check.
    if (!library.contains("Effect/ClickRing"))
        addParticleMaterial(library, "Effect/ClickRing", paint("click_ring", ring));
    if (!library.contains("Effect/SlashArc"))
        addParticleMaterial(library, "Effect/SlashArc", paint("slash_arc", crescent));
}

}  // namespace qv::game
