/*
 * Gives a colour controller one handle on the materials below an object, and enters that object
 * with the controller under its colour id. On start a routine waits for the controller, gathers
 * the renderers and registers either this record or the particle system; onDestroy takes the same
 * entry out. The Modify methods and currentColor walk the gathered list, so they have no effect,
 * or answer clear, until CollectRenderers has run.
 */
#include "level/scenery/material_color_record.h"

#include <functional>

#include "level/scenery/color_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace qv::game {
namespace {

// Each shared material of the renderers that has the property. A renderer
// has one material, so its only slot is slot 0.
void forEachMaterial(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& property,
                     int slot, const std::function<void(Material&)>& fn) {
    for (const Ref<MeshRenderer>& ref : renderers) {
        MeshRenderer* renderer = ref.get();
        // Refs are checked on each walk because a renderer may have gone since the list was
        // gathered.
        if (!renderer || slot != 0) continue;
        Material* material = renderer->sharedMaterial.get();
        if (!material || !material->has(property)) continue;
        fn(*material);
    }
}

// The sums are passed on without a limit: red 0.9 plus 0.2 is handed over as 1.1. Alpha stays,
// whatever d holds there.
void addRgb(Material& m, const std::string& property, const Color& d) {
    Color c = m.getColor(property);
    m.setColor(property, Color(c.r + d.r, c.g + d.g, c.b + d.b, c.a));
}

// Takes the new red, green and blue but keeps the material's own alpha, so a theme change does not
// undo a fade.
void setRgb(Material& m, const std::string& property, const Color& to) {
    m.setColor(property, to.withAlpha(m.getColor(property).a));
}

// The record can start before the controller exists, so this tries again each frame instead of
// giving up.
Routine registerWhenReady(MaterialColorRecord& record) {
    while (!ColorController::Instance(record.world())) co_await nextFrame();
    // Comes before the id check, so a record with an empty id still has its list for direct calls.
    record.CollectRenderers();
    ColorController* controller = ColorController::Instance(record.world());
    if (record.colorChangeId.empty()) co_return;
    if (record.isParticleSystem) {
        if (auto* particles = record.object().getComponent<ParticleSystem>())
            controller->AddParticleSystemChanger(record.colorChangeId, *particles);
    } else {
        controller->AddColorChanger(record.colorChangeId, record);
    }
}

}  // namespace

void MaterialColorRecord::ModifyAllRenderersColor(const Color& color,
                                                  const std::string& colorName) {
    forEachMaterial(allRenderers, colorName, 0, [&](Material& m) { setRgb(m, colorName, color); });
}

void MaterialColorRecord::ModifyAllRenderersColorByIncrement(const Color& color,
                                                             const std::string& colorName) {
    forEachMaterial(allRenderers, colorName, 0, [&](Material& m) { addRgb(m, colorName, color); });
}

// With materialIndex 0 this does the same as ModifyAllRenderersColor; with another index it
// changes nothing.
void MaterialColorRecord::ModifyOneMaterialColor(const Color& color, const std::string& colorName) {
    forEachMaterial(allRenderers, colorName, materialIndex,
                    [&](Material& m) { setRgb(m, colorName, color); });
}

void MaterialColorRecord::ModifyOneMaterialColorByIncrement(const Color& color,
                                                            const std::string& colorName) {
    forEachMaterial(allRenderers, colorName, materialIndex,
                    [&](Material& m) { addRgb(m, colorName, color); });
}

void MaterialColorRecord::ModifyAllRenderesAlpha(float alpah, const std::string& colorName) {
    forEachMaterial(allRenderers, colorName, 0, [&](Material& m) {
        m.setColor(colorName, m.getColor(colorName).withAlpha(alpah));
    });
}

void MaterialColorRecord::ModifyAllRenderesAlphaByIncrement(float alpah,
                                                            const std::string& colorName) {
    forEachMaterial(allRenderers, colorName, 0, [&](Material& m) {
        Color c = m.getColor(colorName);
        m.setColor(colorName, c.withAlpha(c.a + alpah));
    });
}

Color MaterialColorRecord::currentColor(const std::string& colorName) const {
    Color out = Color::clear();
    bool found = false;
    forEachMaterial(allRenderers, colorName, 0, [&](Material& m) {
        // The walk cannot stop early, so the flag keeps later materials from replacing the first
        // colour.
        if (!found) out = m.getColor(colorName);
        found = true;
    });
    return out;
}

void MaterialColorRecord::CollectRenderers() {
    // Emptied first, so that a repeated call rebuilds the list instead of doubling it.
    allRenderers.clear();
    std::vector<MeshRenderer*> found;
    object().getComponentsInChildren(found);
    for (MeshRenderer* r : found) allRenderers.emplace_back(r);
}

void MaterialColorRecord::onStart() {
    // Set when registration begins, not when it ends: the routine may still be waiting while this
    // is true.
    registered_ = true;
    startRoutine(*this, registerWhenReady(*this));
}

// The id and isParticleSystem are read afresh here, so they must still hold the values used to
// register.
void MaterialColorRecord::onDestroy() {
    if (!registered_ || colorChangeId.empty()) return;
    ColorController* controller = ColorController::Instance(world());
    if (!controller) return;
    if (isParticleSystem) {
        if (auto* particles = object().getComponent<ParticleSystem>())
            controller->RemoveParticleSystemChanger(colorChangeId, *particles);
    } else {
        controller->RemoveColorChanger(colorChangeId, *this);
    }
}

std::unique_ptr<Component> MaterialColorRecord::clone() const {
    // The renderer list and registered_ are left out: a copy gathers its own renderers and
    // registers itself when it starts.
    auto copy = std::make_unique<MaterialColorRecord>();
    copy->colorChangeId = colorChangeId;
    copy->isParticleSystem = isParticleSystem;
    copy->materialIndex = materialIndex;
    return copy;
}

}  // namespace qv::game
