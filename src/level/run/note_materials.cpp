/*
 * Builds the two note materials as altered copies of library materials, leaving the bases as they
 * were.
 */
#include "level/run/note_materials.h"

#include <memory>

#include "platform/render/material_library.h"
#include "platform/scene/world.h"

namespace qv::game {

namespace {

void addSeeThrough(MaterialLibrary& library, const char* name, const char* base, BlendMode blend) {
    if (library.contains(name)) return;
    auto from = library.get(base);
    // If the library lacks the base, a new material is made from the base's name instead.
    auto material = from ? std::make_shared<Material>(*from) : std::make_shared<Material>(base);
    material->name = name;
    material->blend = blend;
    // With neither depth test nor depth write, draw order alone decides what covers what, hence
    // the queue set below.
    material->depthTest = false;
    material->depthWrite = false;
    material->renderQueue = kNoteRenderQueue;
    library.add(name, material);
}

}  // namespace

void ensureNoteMaterials(World& world) {
    auto& library = world.service<MaterialLibrary>();
    addSeeThrough(library, "note_solid", "vertex_color", BlendMode::Opaque);
    addSeeThrough(library, "note_glow", "additive", BlendMode::Additive);
}

}  // namespace qv::game
