// Renders a small scene of the render library's pieces (flat-shaded shapes,
// sky gradient, fog, additive glow) and saves it as a PNG.
//   qv_render_showcase OUT.png

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/light.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/world.h"

using namespace qv;

namespace {

// Unpacks 0xRRGGBB by shifting each byte down and dividing by 255, with alpha given apart:
// 0xff5fa8 has the bytes 255, 95 and 168 and becomes about (1, 0.37, 0.66).
Color hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}

// Adds one object with a MeshRenderer to the world. Mesh and material are shared pointers taken by
// value, so a caller can pass the same ones many times; the returned reference allows later
// settings on a single shape, as for the ring's glow.
MeshRenderer& place(World& world, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                    glm::vec3 position, glm::vec3 euler = {}, glm::vec3 scale = glm::vec3(1)) {
    Object& o = world.create("shape");
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.sharedMaterial = std::move(material);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "showcase.png";
    auto context = HeadlessGlContext::create();
    if (!context) return 1;
    {
        // The inner block ends the life of the world and of the local mesh and material pointers
        // before that of the context declared outside it, so the GL context still exists while
        // they are released.
        World world;
        auto& library = world.service<MaterialLibrary>();
        auto lit = library.get("lit");
        auto glow = library.get("glow");

        Object& env = world.create("environment");
        auto& e = env.addComponent<Environment>().settings;
        e.skyTop = hex(0x1d1852);
        e.skyMiddle = hex(0xb8448f);
        e.skyHorizon = hex(0xffa27a);
        e.skyBottom = hex(0x3a2454);
        e.skyExponent = 1.0f;
        e.sunColor = hex(0xffe2b0, 0.9f);
        e.sunSize = 0.9990f;
        // Seen from the camera at z -7, the mountains at z 80 and 92 are roughly 87 and 99 away,
        // between the two fog distances, so they fade without vanishing into the horizon colour.
        e.fogStart = 16;
        e.fogEnd = 150;
        e.ambientSky = hex(0x6a6aa0);
        e.ambientGround = hex(0x3a2a48);

        Object& sun = world.create("light");
        sun.transform().setLocalEulerAngles({18, -28, 0});
        sun.transform().setLocalRotation(
            glm::quatLookAt(glm::normalize(glm::vec3(0.35f, -0.35f, -1.0f)), glm::vec3(0, 1, 0)));
        auto& light = sun.addComponent<Light>();
        light.color = hex(0xffe6cc);
        light.intensity = 0.95f;

        Object& cam = world.create("camera");
        cam.transform().setLocalPosition({0, 2.8f, -7});
        cam.transform().setLocalEulerAngles({9, 0, 0});
        auto& camera = cam.addComponent<Camera>();
        camera.fieldOfView = 62;
        camera.farClip = 200;

        // Ground and road.
        auto ground = MeshBuilder().color(hex(0x43305e)).plane({400, 400}, 1).buildShared();
        place(world, ground, lit, {0, 0, 60});
        // Centred at y 0.05 and 0.1 tall, the road has its top at 0.1, clear of the ground at 0,
        // so the two surfaces do not fight over the same depth. Its length runs from z -5 to 195.
        auto road = MeshBuilder().color(hex(0x2e2850)).box({3.2f, 0.1f, 200}).buildShared();
        place(world, road, lit, {0, 0.05f, 95});
        auto stripe = MeshBuilder().color(hex(0xff5fa8)).box({0.08f, 0.04f, 200}).buildShared();
        // Working on a copy keeps the emission on the stripes; set on the library's material, it
        // would reach the other shapes that share it.
        auto stripeMaterial = std::make_shared<Material>(*lit);
        stripeMaterial->setColor("_EmissionColor", hex(0xff3f90));
        place(world, stripe, stripeMaterial, {-1.6f, 0.12f, 95});
        place(world, stripe, stripeMaterial, {1.6f, 0.12f, 95});

        // Notes on the lanes: a rounded cube and a gem.
        auto note = MeshBuilder()
                        .color(hex(0x38e1ff))
                        .roundedBox({0.9f, 0.45f, 0.9f}, 0.14f, 2)
                        .buildShared();
        auto gem = MeshBuilder().color(hex(0xffd23f)).icosphere(0.45f, 0).buildShared();
        for (int i = 0; i < 6; ++i) {
            // Notes stand at z -1, 3.5, 8 and so on up to 21.5. The halo loop further down repeats
            // this formula and the x and y values, so both must change together.
            float z = -1 + i * 4.5f;
            if (i % 2 == 0)
                place(world, note, lit, {-0.8f, 0.4f, z}, {0, 0, 0});
            else
                place(world, gem, lit, {0.8f, 0.6f, z}, {20, i * 30.f, 0});
        }

        // Scenery: low-poly trees (cone crowns on cylinder trunks), rocks and an arch.
        MeshBuilder treeBuilder;
        treeBuilder.color(hex(0x5b3a4a))
            .transform(glm::translate(glm::mat4(1), {0, 0.5f, 0}))
            .cylinder(0.15f, 1, 6);
        // The crowns go into the same builder as the trunk, so a tree is one mesh that carries its
        // colours in its vertices and needs one material.
        treeBuilder.color(hex(0x2fb38f))
            .transform(glm::translate(glm::mat4(1), {0, 1.6f, 0}))
            .cone(0.9f, 1.6f, 7);
        treeBuilder.color(hex(0x44d19f))
            .transform(glm::translate(glm::mat4(1), {0, 2.4f, 0}))
            .cone(0.65f, 1.2f, 7);
        auto tree = treeBuilder.buildShared();
        auto rock = MeshBuilder().color(hex(0x7a6a9c)).icosphere(0.8f, 1).buildShared();
        for (int i = 0; i < 14; ++i) {
            float z = 2 + i * 6.f;
            // Trees alternate sides and each rock goes opposite its tree. For i = 1, the tree is
            // at x 5.5, z 8 and the rock at x -5.7, z 11; the road ends at x 1.6 on either side.
            float side = (i % 2 ? 1.f : -1.f);
            place(world, tree, lit, {side * (4.2f + (i % 3) * 1.3f), 0, z}, {0, i * 40.f, 0},
                  glm::vec3(1 + (i % 4) * 0.2f));
            place(world, rock, lit, {-side * (3.2f + (i % 2) * 2.5f), 0.1f, z + 3},
                  {10, i * 25.f, 0}, glm::vec3(0.7f + (i % 3) * 0.3f, 0.5f, 0.8f));
        }
        // Mirrored rock: negative scale must keep faces outside.
        place(world, rock, lit, {5.5f, 0.3f, 9}, {0, 30, 0}, {-1.2f, 0.8f, 1});

        auto ring = MeshBuilder().color(hex(0xff7ac8)).torus(2.6f, 0.22f, 24, 6).buildShared();
        auto ringMaterial = std::make_shared<Material>(*lit);
        ringMaterial->setColor("_EmissionColor", hex(0x80204f));
        // The ring's radius of 2.6 exceeds its height of 2.2, so once turned upright its foot is
        // below the ground and it looks like an arch over the road.
        place(world, ring, ringMaterial, {0, 2.2f, 22}, {90, 0, 0});

        // Distant mountains for the silhouette.
        const glm::vec2 peak[] = {{0, 0},       {4, 0},       {3.0f, 2.2f},
                                  {2.2f, 3.4f}, {1.4f, 2.5f}, {0.8f, 2.9f}};
        auto mountain = MeshBuilder().color(hex(0x5a3f7a)).extrude(peak, 2, 0.2f).buildShared();
        // At 4 units wide and scaled by 4 to 6, each peak covers at least 16 units while they
        // start only 10 apart, so they overlap into one ridge.
        for (int i = 0; i < 7; ++i)
            place(world, mountain, lit, {-30 + i * 10.f, 0, 80 + (i % 2) * 12.f}, {0, 0, 0},
                  glm::vec3(4 + (i % 3), 4 + (i % 2) * 2, 4));

        // Glow on the notes: a halo behind each and a pool of light on the road.
        auto halo = MeshBuilder().quad({1, 1}).buildShared();
        // Halos float in front of their notes; they need not hide behind the road.
        glow = std::make_shared<Material>(*glow);
        // Set on the private copy before the cyan and gold materials are copied from it, so both
        // inherit it and the library's glow stays unchanged.
        glow->depthTest = false;
        auto cyanGlow = std::make_shared<Material>(*glow);
        cyanGlow->setColor("_TintColor", hex(0x38e1ff, 0.75f));
        auto goldGlow = std::make_shared<Material>(*glow);
        goldGlow->setColor("_TintColor", hex(0xffc83a, 0.7f));
        for (int i = 0; i < 6; ++i) {
            float z = -1 + i * 4.5f;
            float x = i % 2 ? 0.8f : -0.8f;
            auto& tint = i % 2 ? goldGlow : cyanGlow;
            // The tilt of 9 degrees equals the camera's, which keeps the halo parallel to the
            // picture, and z - 0.6 brings it nearer the camera than its note.
            place(world, halo, tint, {x, i % 2 ? 0.6f : 0.4f, z - 0.6f}, {9, 0, 0},
                  glm::vec3(1.7f));
            // Turned by 90 degrees the quad lies flat, at y 0.11 just over the road's top at 0.1.
            place(world, halo, tint, {x, 0.11f, z}, {90, 0, 0}, glm::vec3(2.2f, 2.2f, 1));
        }
        // Half a unit in front of the ring, and at 7.5 wider than its full 2 x (2.6 + 0.22) =
        // 5.64.
        auto& ringGlow = place(world, halo, glow, {0, 2.2f, 21.5f}, {0, 0, 0}, glm::vec3(7.5f));
        ringGlow.material().setColor("_TintColor", hex(0xff5fb0, 0.45f));

        // A score floating over the road, in the scene's own light and fog.
        Object& label = world.create("label");
        label.transform().setLocalPosition({0, 4.6f, 16});
        auto& text = label.addComponent<TextMesh3D>();
        text.text = "PERFECT x24";
        text.style.size = 96;
        text.style.hAlign = HAlign::Center;
        text.style.vAlign = VAlign::Middle;
        text.style.color = hex(0xfff3c4);
        text.unitsPerPixel = 0.02f;
        Object& labelGlow = world.create("label glow");
        labelGlow.transform().setLocalPosition({0, 4.6f, 16.2f});
        labelGlow.transform().setLocalScale({6, 2.2f, 1});
        auto& lg = labelGlow.addComponent<MeshRenderer>();
        lg.mesh = halo;
        lg.sharedMaterial = goldGlow;

        // The world is stepped once before drawing, so what its components do in an update is
        // already in the picture.
        world.step(0.016);
        Renderer& renderer = world.service<Renderer>();
        renderer.renderOffscreen({1080, 1920});
        const RenderStats& s = renderer.stats();
        fmt::print("draw calls {}, triangles {}, commands {}, merged {}\n", s.drawCalls,
                   s.triangles, s.commands, s.mergedCommands);
        // Half the rendered size on both axes, which keeps the 9:16 shape. Returning here still
        // destroys the world before the context.
        if (!renderer.saveScreenshotPng(out, 540, 960)) return 1;
        fmt::print("saved {}\n", out);
    }
    return 0;
}
