/*
 * Tells the component registry which text fields each render component takes and how each one is
 * parsed. A plain member goes in as a member pointer, an enum as a table of names and values, and
 * the rest through small functions that parse the text and store it on the component, returning
 * false when the text is refused. Environment values sit one level down, in its settings struct,
 * so environmentField() builds those functions. Registration runs once per process, whatever the
 * number of calls.
 */
#include "platform/render/register_render_components.h"

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_mesh.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_parse.h"

namespace qv {
namespace {

// A member pointer of Environment cannot reach inside its settings, so this wraps a pointer to a
// settings member in a function that applies it to e.settings. M is deduced from the member, which
// picks the parseField() overload for that type at compile time: a new settings field needs one
// more line in the registration and nothing here.
template <class M>
std::function<bool(Environment&, std::string_view)> environmentField(
    M EnvironmentSettings::*member) {
    return [member](Environment& e, std::string_view text) {
        return parseField(text, e.settings.*member);
    };
}

// "0 5 8": the layers a camera sees, as numbers.
bool parseLayers(std::string_view text, std::uint32_t& mask) {
    // Bits gather in a local, so a bad entry late in the text leaves the caller's mask as it was.
    std::uint32_t out = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        // Entries end at a space or a comma, so "0 5 8" and "0,5, 8" read the same. Separators at
        // the end leave an empty entry, which is skipped.
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',') ++j;
        if (j > i) {
            int layer = -1;
            // Layers 0 to 31 fit the 32-bit mask; anything else refuses the whole text, since
            // shifting by 32 or more is undefined.
            if (!parseField(text.substr(i, j - i), layer) || layer < 0 || layer > 31) return false;
            // "0 5 8" gives 1 + 32 + 256 = 289. A layer named twice sets the same bit again and
            // does no harm.
            out |= 1u << layer;
        }
        i = j;
    }
    // Empty text, or separators alone, succeeds with mask 0: a camera that sees no layer.
    mask = out;
    return true;
}

}  // namespace

void registerRenderComponents() {
    // Set before the definitions start, so a repeated call returns at once and defines nothing
    // twice.
    static bool done = false;
    if (done) return;
    done = true;

    ComponentRegistry::define<Camera>("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("cullingMask",
               std::function<bool(Camera&, std::string_view)>([](Camera& c, std::string_view t) {
                   // Takes the mask as one number, where "layers" takes a list. Both write
                   // cullingMask whole, so if a template gives both, the one applied later
                   // replaces the other.
                   unsigned mask = 0;
                   if (!parseField(t, mask)) return false;
                   c.cullingMask = mask;
                   return true;
               }))
        .field("layers",
               std::function<bool(Camera&, std::string_view)>(
                   [](Camera& c, std::string_view t) { return parseLayers(t, c.cullingMask); }))
        .enumField("clear", &Camera::clear,
                   {{"Sky", CameraClear::Sky},
                    {"SolidColor", CameraClear::SolidColor},
                    {"DepthOnly", CameraClear::DepthOnly},
                    {"Nothing", CameraClear::Nothing}})
        .field("background", &Camera::background)
        .field("viewport", &Camera::viewport)
        .field("fog", &Camera::fog)
        .field("main", &Camera::isMain);

    ComponentRegistry::define<Light>("Light")
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("ambient", &Light::ambient);

    ComponentRegistry::define<Environment>("Environment")
        .field("skyTop", environmentField(&EnvironmentSettings::skyTop))
        .field("skyHorizon", environmentField(&EnvironmentSettings::skyHorizon))
        .field("skyBottom", environmentField(&EnvironmentSettings::skyBottom))
        .field("skyMiddle", environmentField(&EnvironmentSettings::skyMiddle))
        .field("skyExponent", environmentField(&EnvironmentSettings::skyExponent))
        .field("sunColor", environmentField(&EnvironmentSettings::sunColor))
        .field("sunSize", environmentField(&EnvironmentSettings::sunSize))
        .field("fog", environmentField(&EnvironmentSettings::fog))
        .field("fogStart", environmentField(&EnvironmentSettings::fogStart))
        .field("fogEnd", environmentField(&EnvironmentSettings::fogEnd))
        .field("fogFromHorizon", environmentField(&EnvironmentSettings::fogFromHorizon))
        .field("fogColor", environmentField(&EnvironmentSettings::fogColor))
        .field("ambientSky", environmentField(&EnvironmentSettings::ambientSky))
        .field("ambientGround", environmentField(&EnvironmentSettings::ambientGround));

    ComponentRegistry::define<MeshRenderer>("MeshRenderer")
        .field("material", &MeshRenderer::materialName)
        .field("frustumCulling", &MeshRenderer::frustumCulling)
        .field("sortingLayer", std::function<bool(MeshRenderer&, std::string_view)>(
                                   [](MeshRenderer& r, std::string_view t) {
                                       // sortingLayer and sortingOrder are declared in Renderable,
                                       // so a pointer to either has the type int Renderable::*.
                                       // The function names MeshRenderer itself and reaches the
                                       // inherited member through it.
                                       return parseField(t, r.sortingLayer);
                                   }))
        .field("sortingOrder", std::function<bool(MeshRenderer&, std::string_view)>(
                                   [](MeshRenderer& r, std::string_view t) {
                                       return parseField(t, r.sortingOrder);
                                   }));

    // The shape names are the spelling templates use, so renaming one here breaks the templates
    // that hold it.
    ComponentRegistry::define<ProceduralMesh>("ProceduralMesh")
        .enumField("shape", &ProceduralMesh::shape,
                   {{"Box", MeshShape::Box},
                    {"RoundedBox", MeshShape::RoundedBox},
                    {"Sphere", MeshShape::Sphere},
                    {"Icosphere", MeshShape::Icosphere},
                    {"Cylinder", MeshShape::Cylinder},
                    {"Cone", MeshShape::Cone},
                    {"Capsule", MeshShape::Capsule},
                    {"Torus", MeshShape::Torus},
                    {"Plane", MeshShape::Plane},
                    {"Quad", MeshShape::Quad},
                    {"Lathe", MeshShape::Lathe},
                    {"Extrude", MeshShape::Extrude}})
        .field("size", &ProceduralMesh::size)
        .field("radius", &ProceduralMesh::radius)
        .field("bevel", &ProceduralMesh::bevel)
        .field("segments", &ProceduralMesh::segments)
        .field("rings", &ProceduralMesh::rings)
        .field("color", &ProceduralMesh::color)
        .field("profile",
               std::function<bool(ProceduralMesh&, std::string_view)>(
                   [](ProceduralMesh& p, std::string_view t) { return parsePoints(t, p.profile); }))
        .field("flat", &ProceduralMesh::flat)
        .field("offset", &ProceduralMesh::offset)
        .field("rotation", &ProceduralMesh::rotation);
}

}  // namespace qv
