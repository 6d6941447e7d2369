#include "data/localization_text.h"

#include "core/game_context.h"
#include "data/languages_manager.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

void LocalizationText::ChangeKey(std::string_view newKey) {
    key = newKey;
    redraw();
}

void LocalizationText::onCreate() {
    LanguagesManager::Instance().OnLanguageChange.add(this, [this] { redraw(); });
    redraw();
}

void LocalizationText::onDestroy() {
    if (LanguagesManager* languages = LanguagesManager::existing())
        languages->OnLanguageChange.remove(this);
}

std::unique_ptr<Component> LocalizationText::clone() const {
    auto copy = std::make_unique<LocalizationText>();
    copy->key = key;
    return copy;
}

void LocalizationText::redraw() {
    if (Text* text = object().getComponent<Text>())
        text->text = LanguagesManager::Instance().Name(key);
}

}  // namespace qv::game
