/*
 * Defines the three components under their template names, each with the one field a template may
 * set.
 */
#include "data/register_data_components.h"

#include "data/localization_font.h"
#include "data/localization_text.h"
#include "data/localization_text_mesh.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerDataComponents() {
    // The three are defined together, so finding the first name stands for all of them.
    if (ComponentRegistry::find("LocalizationText")) return;
    // key is declared in LocalizedKey, so its member pointer belongs to the base class; hence the
    // field type is spelled out, unlike FontType below.
    ComponentRegistry::define<LocalizationText>("LocalizationText")
        .field<std::string>("key", &LocalizationText::key);
    ComponentRegistry::define<LocalizationTextMesh>("LocalizationTextMesh")
        .field<std::string>("key", &LocalizationTextMesh::key);
    ComponentRegistry::define<LocalizationFont>("LocalizationFont")
        .field("FontType", &LocalizationFont::FontType);
}

}  // namespace qv::game
