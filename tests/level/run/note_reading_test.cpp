// Notes read first. On every scene, in each of its colour sets, as the game
// builds the level: the notes and the lanes' hit rings stand out from the
// road more than any part of the runner (body, weapon, its own particles and
// the hit effects that the colour table themes, types 4 and 5; and every
// outfit, head ornament and weapon the player may wear); no runner
// colour wears a note's hue; and every note draws through the runner.
//
// The measures, both standard:
// - Contrast: the WCAG 2 contrast ratio (L1 + 0.05) / (L2 + 0.05) of the
//   relative luminances, the measure of how strongly a shape stands out from
//   what is behind it. The road is behind every note, so each colour is
//   ranked by its ratio against the road; 3:1 is the WCAG floor for
//   graphics that must be seen.
// - Hue: the angle between hues in CIE LCh(ab), a space made to be
//   perceptually even. Closer than 30 degrees two colours read as the same
//   colour, unless one is at least 3:1 darker or lighter than the other.
// The road is taken at the lightest texel of its tile.
// Colours are taken as the screen shows them: lit parts with the set's
// light and ambient as the lit shader sums them, at the brightest face the
// camera sees; glowing parts as they are; additive parts over the road.
// The palettes are read from the level as built, so this holds whatever the
// colour tables say.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/messages.h"
#include "data/data_manager.h"
#include "data/shop_skin_data.h"
#include "data/song_data.h"
#include "data/weapon_data.h"
#include "flow/global_func.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_info.h"
#include "level/notes/box_controller.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "level/scenery/color_controller.h"
#include "level/scenery/theme_effect_colour.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/spline_mesh.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "scene_level.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;
constexpr float kFloor = 3;       // WCAG contrast floor for graphics
constexpr float kSameHue = 30;    // degrees
constexpr float kMinChroma = 20;  // LCh chroma below which a colour has no hue to speak of

float contrast(const Color& a, const Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// CIE L*a*b* (D65) of an sRGB colour.
glm::vec3 lab(const Color& c) {
    auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const float r = lin(c.r), g = lin(c.g), b = lin(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float chroma(const Color& c) {
    const glm::vec3 l = lab(c);
    return std::hypot(l.y, l.z);
}

float hueDistance(const Color& a, const Color& b) {
    const glm::vec3 la = lab(a), lb = lab(b);
    const float d =
        std::abs(std::atan2(la.z, la.y) - std::atan2(lb.z, lb.y)) * 180 / std::numbers::pi_v<float>;
    return std::min(d, 360 - d);
}

Color times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color over(const Color& road, const Color& glow) {
    auto add = [&glow](float base, float v) { return std::min(1.0f, base + v * glow.a); };
    return {add(road.r, glow.r), add(road.g, glow.g), add(road.b, glow.b), 1};
}

// The scene's light and ambient in the colour set that is on.
struct Lighting {
    Color light = Color::black();
    float intensity = 0;
    glm::vec3 towardsLight{0, 1, 0};
    Color sky = Color::black(), ground = Color::black();

    // As the lit shader sums it for a face with normal `n`.
    Color lit(const Color& albedo, glm::vec3 n) const {
        const float diffuse = std::max(glm::dot(n, towardsLight), 0.0f) * intensity;
        const float up = n.y * 0.5f + 0.5f;
        auto channel = [&](float a, float s, float g, float l) {
            return std::min(1.0f, a * (g + (s - g) * up + l * diffuse));
        };
        return {channel(albedo.r, sky.r, ground.r, light.r),
                channel(albedo.g, sky.g, ground.g, light.g),
                channel(albedo.b, sky.b, ground.b, light.b), 1};
    }
    // The brightest of the faces the chase camera sees (top, back, sides).
    Color brightest(const Color& albedo) const {
        Color best = Color::black();
        for (glm::vec3 n :
             {glm::vec3(0, 1, 0), glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0)})
            if (const Color c = lit(albedo, n); RelativeLuminance(c) > RelativeLuminance(best))
                best = c;
        return best;
    }
};

Lighting lightingOf(World& world, const ColorController& theme) {
    Lighting l;
    if (const Light* light = theme.mLight.get()) {
        l.light = light->color;
        l.intensity = light->intensity;
        l.towardsLight = -glm::normalize(light->transform().forward());
    }
    for (Object* root : world.roots())
        if (auto* env = root->getComponentInChildren<Environment>(true)) {
            l.sky = env->settings.ambientSky;
            l.ground = env->settings.ambientGround;
            break;
        }
    return l;
}

// A colour on screen, named for the messages.
struct Seen {
    std::string name;
    Color colour;
    Color albedo;        // before light; the hue test looks at it
    bool ownHue = true;  // false: a hit's burst, which takes the note's colours by design
};

// A renderer's material; one that has not been shown yet still names it.
const Material* materialOf(const MeshRenderer& r) {
    if (const Material* m = r.currentMaterial()) return m;
    return r.object().world().service<MaterialLibrary>().get(r.materialName).get();
}

Color meshColour(const Object& o, const Material& m) {
    // The plain "unlit" shader draws its material colour alone; every other
    // mesh shader multiplies in the mesh's vertex colour.
    const ProceduralMesh* mesh = m.shader() == "unlit" ? nullptr : o.getComponent<ProceduralMesh>();
    const Color vertex = mesh ? mesh->color : Color::white();
    return times(vertex, m.getColor(m.has("_Color") ? "_Color" : "_TintColor"));
}

Color onScreen(const Color& c, const Material& m, const Lighting& l, const Color& road) {
    if (m.blend == BlendMode::Additive) return over(road, c);
    if (m.shader() == "lit" || m.shader() == "lit_desaturated") return l.brightest(c);
    return c;
}

std::string pathOf(const Object& o, const Object& top) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p && p != &top; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

bool under(const Object& o, const Object& top) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &top) return true;
    return false;
}

// The lightest texel of a road's tile (white without one): a note may pass
// over any part of the road, its markings too.
Color brightestTexel(const std::shared_ptr<Texture>& tile) {
    if (!tile || tile->format() != PixelFormat::Rgba8 || tile->pixels().empty())
        return Color::white();
    Color best = Color::black();
    const std::vector<std::uint8_t>& px = tile->pixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        const Color c(px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, 1);
        if (RelativeLuminance(c) > RelativeLuminance(best)) best = c;
    }
    return best;
}

struct Level {
    Object* runner = nullptr;
    Object* rig = nullptr;  // the runner's effect rig
    PlayerEffect* fx = nullptr;
    Object* note = nullptr;  // a note object as the game made it
    Color roadAlbedo;
    ColorController* theme = nullptr;
};

// Song 1001 on `scene`, running until notes exist, and what the tests look at.
bool startLevel(StartedGame& game, int scene, Level& out) {
    if (!startSceneLevel(game, scene, 2)) return false;
    World& world = game.app->world();
    GameScene* level = GameScene::Instance();
    UnitInfo* info = level->mPlayer ? level->mPlayer->GetUnitInfo() : nullptr;
    out.runner = info ? info->ModelObject() : nullptr;
    out.fx = info ? info->playerEffect.get() : nullptr;
    out.rig = out.fx ? &out.fx->object() : nullptr;
    for (Object* root : world.roots()) {
        std::vector<BoxController*> notes;
        root->getComponentsInChildren(notes, true);
        if (!notes.empty() && !out.note) out.note = &notes.front()->object();
    }
    if (RunPathController* path = level->mRoadPath.get())
        for (ObjectId id : path->Generators())
            if (Object* g = world.get(id))
                if (const SplineMesh* road = g->getComponent<SplineMesh>()) {
                    // Its own material, or the one it names from the library.
                    const Material* m =
                        road->material
                            ? road->material.get()
                            : world.service<MaterialLibrary>().get(road->materialName).get();
                    out.roadAlbedo = times(road->shape.color, m ? m->color() : Color::white());
                    if (m) out.roadAlbedo = times(out.roadAlbedo, brightestTexel(m->mainTexture()));
                    break;
                }
    out.theme = ColorController::Instance(world);
    return out.runner && out.fx && out.note && out.theme;
}

std::vector<Seen> noteColours(const Level& lv, const Lighting& l, const Color& road) {
    std::vector<Seen> out;
    for (const char* part : {"Model/Box/Body", "Model/Bar/Core"})
        if (Object* o = lv.note->find(part))
            if (const MeshRenderer* r = o->getComponent<MeshRenderer>(); r && materialOf(*r)) {
                const Color c = meshColour(*o, *materialOf(*r));
                out.push_back(
                    {std::string("note ") + part, onScreen(c, *materialOf(*r), l, road), c});
            }
    // The lanes: the idle hit rings, additive over the road.
    for (ObjectId id : lv.fx->clickPanel)
        if (Object* panel = lv.rig->world().get(id))
            if (Object* ring = panel->find("Idle/Ring"))
                if (const auto* ps = ring->getComponent<ParticleSystem>())
                    out.push_back({"lane " + panel->name(), over(road, ps->main.startColor.a),
                                   ps->main.startColor.a});
    return out;
}

// The meshes and particles of `top` as the screen shows them, but those
// under `skip` (the effect rig, looked at apart).
void addParts(Object& top, const Object* skip, const std::string& who, const Lighting& l,
              const Color& road, std::vector<Seen>& out) {
    std::vector<MeshRenderer*> meshes;
    top.getComponentsInChildren(meshes);
    for (MeshRenderer* r : meshes) {
        const Material* m = materialOf(*r);
        if ((skip && under(r->object(), *skip)) || !m) continue;
        const Color c = meshColour(r->object(), *m);
        out.push_back({who + " " + pathOf(r->object(), top), onScreen(c, *m, l, road), c});
    }
    std::vector<ParticleSystem*> sparks;
    top.getComponentsInChildren(sparks);
    for (ParticleSystem* ps : sparks) {
        if (skip && under(ps->object(), *skip)) continue;
        for (const Color& c : {ps->main.startColor.a, ps->main.startColor.b})
            out.push_back({who + " particles " + pathOf(ps->object(), top), over(road, c), c});
    }
}

std::vector<Seen> runnerColours(const Level& lv, const std::vector<Object*>& wardrobe,
                                const Lighting& l, const Color& road) {
    std::vector<Seen> out;
    addParts(*lv.runner, lv.rig, "runner", l, road, out);
    for (Object* worn : wardrobe) addParts(*worn, nullptr, worn->name(), l, road, out);
    // The hit effects the colour table themes.
    for (const auto& list :
         {std::vector(lv.fx->beatEffect.begin(), lv.fx->beatEffect.end()),
          std::vector(lv.fx->bossExplodeEffect.begin(), lv.fx->bossExplodeEffect.end())})
        for (const auto& ref : list)
            if (const ParticleSystem* ps = ref.get())
                for (const Color& c : {ps->main.startColor.a, ps->main.startColor.b})
                    out.push_back(
                        {"themed effect " + ps->object().name(), over(road, c), c, false});
    return out;
}

// Every outfit, head ornament and weapon the tables offer, made from their
// templates beside the level: a player may wear any of them on any scene.
std::vector<Object*> wardrobe(StartedGame& game) {
    std::set<std::string> names;
    for (const ShopSkinData& outfit : ShopSkinDataManager::Instance().GetAllItem())
        names.insert("Character/" + outfit.prefabName);
    for (const WeaponData& weapon : WeaponDataManager::Instance().GetAllItem())
        for (const std::string& hand : {weapon.LeftWeaponStr, weapon.RightWeaponStr})
            if (!hand.empty()) names.insert("Weapons/" + hand);
    std::vector<Object*> made;
    for (const std::string& name : names) {
        auto o = game.app->templates().instantiate(name, game.app->world());
        EXPECT_TRUE(o) << name << ": " << (o ? "" : o.error().text());
        if (o) made.push_back(*o);
    }
    return made;
}

constexpr int kScenes[] = {2001, 2002, 2003, 2004, 2005, 2006, 2007,
                           2008, 2009, 2010, 2011, 2012, 2013, 2014};

TEST(NoteReading, NotesAndLanesOutshineTheRunnerInEverySceneAndColourSet) {
    for (int scene : kScenes) {
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        Level lv;
        ASSERT_TRUE(startLevel(game, scene, lv)) << "scene " << scene;
        World& world = game.app->world();
        const std::vector<Object*> worn = wardrobe(game);
        const std::size_t sets = lv.theme->colorReaderDic.empty()
                                     ? 1
                                     : lv.theme->colorReaderDic.begin()->second.colorList.size();
        for (std::size_t set = 0; set < sets; ++set) {
            SCOPED_TRACE("scene " + std::to_string(scene) + ", colour set " + std::to_string(set));
            lv.theme->SetOriginalColor(static_cast<int>(set));
            const Lighting light = lightingOf(world, *lv.theme);
            const Color road = light.lit(lv.roadAlbedo, {0, 1, 0});
            const std::vector<Seen> notes = noteColours(lv, light, road);
            ASSERT_GE(notes.size(), 4u) << "the tap, the hold and the two lanes";
            float weakest = 21;
            std::string weakestName;
            for (const Seen& n : notes)
                if (const float k = contrast(n.colour, road); k < weakest) {
                    weakest = k;
                    weakestName = n.name;
                }
            EXPECT_GE(weakest, kFloor) << weakestName << " hardly stands out from the road";
            for (const Seen& r : runnerColours(lv, worn, light, road)) {
                EXPECT_LT(contrast(r.colour, road), weakest)
                    << r.name << " stands out from the road more than " << weakestName;
                if (!r.ownHue || chroma(r.albedo) < kMinChroma) continue;
                for (const Seen& n : notes) {
                    if (chroma(n.albedo) < kMinChroma ||
                        hueDistance(n.albedo, r.albedo) >= kSameHue)
                        continue;
                    EXPECT_GE(contrast(n.colour, r.colour), kFloor)
                        << r.name << " wears the hue of " << n.name;
                }
            }
        }
    }
}

// The runner stands between the camera and the lanes: every note part draws
// after every opaque part of the runner and does not test against it.
TEST(NoteReading, EveryNoteDrawsThroughTheRunner) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    Level lv;
    ASSERT_TRUE(startLevel(game, 2013, lv));
    int latestRunner = 0;
    std::vector<MeshRenderer*> runner;
    lv.runner->getComponentsInChildren(runner, true);
    for (const MeshRenderer* r : runner)
        if (const Material* m = materialOf(*r); m && m->blend != BlendMode::Additive)
            latestRunner = std::max(latestRunner, m->renderQueue);
    std::vector<MeshRenderer*> parts;
    lv.note->getComponentsInChildren(parts, true);
    ASSERT_FALSE(parts.empty());
    for (const MeshRenderer* r : parts) {
        const Material* m = materialOf(*r);
        ASSERT_TRUE(m) << pathOf(r->object(), *lv.note);
        EXPECT_FALSE(m->depthTest) << pathOf(r->object(), *lv.note);
        EXPECT_GT(m->renderQueue, latestRunner) << pathOf(r->object(), *lv.note);
    }
}

// Every scene lays a road of its own: at a glance the road fills half the
// picture, so two scenes on one road look alike however their skies differ.
// Each road's mean colour (its tile's texels averaged in linear light, as
// the road reads from afar) lies at least kOwnRoad apart in CIE Lab from
// every other scene's.
Color meanTexel(const std::shared_ptr<Texture>& tile) {
    if (!tile || tile->format() != PixelFormat::Rgba8 || tile->pixels().empty())
        return Color::white();
    auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    auto srgb = [](double v) {
        return static_cast<float>(v <= 0.0031308 ? v * 12.92
                                                 : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
    };
    double sum[3] = {0, 0, 0};
    const std::vector<std::uint8_t>& px = tile->pixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4)
        for (int c = 0; c < 3; ++c) sum[c] += lin(px[i + c] / 255.0f);
    const double n = static_cast<double>(px.size() / 4);
    return {srgb(sum[0] / n), srgb(sum[1] / n), srgb(sum[2] / n), 1};
}

TEST(SceneRoads, EverySceneLaysARoadOfItsOwn) {
    constexpr float kOwnRoad = 5;  // CIE76 distance between two scenes' roads
    struct Road {
        int scene;
        glm::vec3 lab;
    };
    std::vector<Road> roads;
    for (int scene : kScenes) {
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        Level lv;
        ASSERT_TRUE(startLevel(game, scene, lv)) << "scene " << scene;
        const Material* m = nullptr;
        if (RunPathController* path = GameScene::Instance()->mRoadPath.get())
            for (ObjectId id : path->Generators())
                if (Object* g = game.app->world().get(id))
                    if (const SplineMesh* road = g->getComponent<SplineMesh>())
                        m = game.app->world()
                                .service<MaterialLibrary>()
                                .get(road->materialName)
                                .get();
        ASSERT_TRUE(m) << "scene " << scene << " lays the plain road";
        roads.push_back({scene, lab(times(m->color(), meanTexel(m->mainTexture())))});
    }
    for (std::size_t a = 0; a < roads.size(); ++a)
        for (std::size_t b = a + 1; b < roads.size(); ++b) {
            const float d = glm::length(roads[a].lab - roads[b].lab);
            EXPECT_GE(d, kOwnRoad) << "scenes " << roads[a].scene << " and " << roads[b].scene
                                   << " lay roads that look alike";
        }
}

}  // namespace
}  // namespace qv::game::test
