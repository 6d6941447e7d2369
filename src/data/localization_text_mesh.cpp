#include "data/localization_text_mesh.h"

#include "data/languages_manager.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/object.h"

namespace qv::game {

void LocalizationTextMesh::ChangeKey(std::string_view newKey) {
    key = newKey;
    redraw();
}

void LocalizationTextMesh::onCreate() {
    LanguagesManager::Instance().OnLanguageChange.add(this, [this] { redraw(); });
    redraw();
}

void LocalizationTextMesh::onDestroy() {
    if (LanguagesManager* languages = LanguagesManager::existing())
        languages->OnLanguageChange.remove(this);
}

std::unique_ptr<Component> LocalizationTextMesh::clone() const {
    auto copy = std::make_unique<LocalizationTextMesh>();
    copy->key = key;
    return copy;
}

void LocalizationTextMesh::redraw() {
    if (TextMesh3D* mesh = object().getComponent<TextMesh3D>())
        mesh->text = LanguagesManager::Instance().Name(key);
}

}  // namespace qv::game
