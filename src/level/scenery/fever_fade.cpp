/*
 * Fades materials through the alpha of one colour property and draws opaque ones blended while
 * that alpha is below 1. materialsOf gathers the materials; step, finish and showAllCopies all go
 * through setAlpha, which alone changes draw states and keeps the replaced ones in saved_.
 */
#include "level/scenery/fever_fade.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace qv::game {
namespace {

const std::string kTint = "_TintColor";
const std::string kColor = "_Color";
constexpr int kTransparentQueue = 3000;

}  // namespace

std::vector<std::shared_ptr<Material>> FeverFade::materialsOf(
    const std::vector<Ref<MaterialColorRecord>>& records) {
    std::vector<std::shared_ptr<Material>> out;
    for (const Ref<MaterialColorRecord>& ref : records) {
        MaterialColorRecord* record = ref.get();
        if (!record) continue;
        // The record's renderers, read now: a record placed this frame has not
        // collected its own yet.
        std::vector<MeshRenderer*> renderers;
        record->object().getComponentsInChildren(renderers);
        for (const MeshRenderer* renderer : renderers) {
            const auto& m = renderer->sharedMaterial;
            // Each material is listed once even when several renderers share it; otherwise step
            // would add its delta to it more than once.
            if (m && alphaProperty(*m) && std::find(out.begin(), out.end(), m) == out.end())
                out.push_back(m);
        }
    }
    return out;
}

const std::string* FeverFade::alphaProperty(const Material& material) {
    // The tint is tested first, so a material with both properties fades by "_TintColor".
    if (material.has(kTint)) return &kTint;
    if (material.has(kColor)) return &kColor;
    return nullptr;
}

std::shared_ptr<Material> FeverFade::ownCopy(const std::shared_ptr<Material>& sceneMaterial) {
    for (const auto& [scene, own] : copies_)
        if (own == sceneMaterial) return own;  // a respawned object keeps its copy
    // Indexing adds an empty entry for a new material, which the next lines fill; later calls find
    // the same copy. The argument must not be null, since it is copied from.
    auto& copy = copies_[sceneMaterial];
    if (!copy) {
        copy = std::make_shared<Material>(*sceneMaterial);
        copy->name += " (middle)";
    }
    return copy;
}

void FeverFade::setAlpha(Material& material, float alpha) {
    const std::string* property = alphaProperty(material);
    if (!property) return;
    const bool shown = alpha >= 1;
    auto it = saved_.find(&material);
    // The state is saved only on the first step below 1. Saving again later would store the
    // blended state over the opaque one. A material that is not opaque to begin with keeps its own
    // state throughout.
    if (!shown && it == saved_.end() && material.blend == BlendMode::Opaque) {
        saved_[&material] = {material.blend, material.depthWrite, material.renderQueue};
        material.blend = BlendMode::Alpha;
        material.depthWrite = false;
        material.renderQueue = kTransparentQueue;
    } else if (shown && it != saved_.end()) {
        material.blend = it->second.blend;
        material.depthWrite = it->second.depthWrite;
        material.renderQueue = it->second.renderQueue;
        // Dropping the entry lets the next fade save the state afresh.
        saved_.erase(it);
    }
    // The alpha is stored as given, without clamping: a step of 0.25 from 0.9 stores 1.15, which
    // counts as fully shown.
    material.setColor(*property, material.getColor(*property).withAlpha(alpha));
}

void FeverFade::step(const std::vector<std::shared_ptr<Material>>& materials, float delta) {
    for (const auto& m : materials)
        if (const std::string* property = alphaProperty(*m))
            setAlpha(*m, m->getColor(*property).a + delta);
}

void FeverFade::showAllCopies() {
    for (const auto& [scene, own] : copies_) setAlpha(*own, 1);
}

void FeverFade::finish(const std::vector<std::shared_ptr<Material>>& materials, float alpha) {
    for (const auto& m : materials) setAlpha(*m, alpha);
}

}  // namespace qv::game
