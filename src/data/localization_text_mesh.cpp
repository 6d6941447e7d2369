/*
 * Writes the string that LocalizedKey looks up into the object's TextMesh3D; an object without one
 * is left alone.
 */
#include "data/localization_text_mesh.h"

#include "platform/render/text_mesh_3d.h"
#include "platform/scene/object.h"

namespace qv::game {

std::unique_ptr<Component> LocalizationTextMesh::clone() const {
    auto copy = std::make_unique<LocalizationTextMesh>();
    copy->key = key;
    return copy;
}

void LocalizationTextMesh::show(const std::string& text) {
    if (TextMesh3D* mesh = object().getComponent<TextMesh3D>()) mesh->text = text;
}

}  // namespace qv::game
