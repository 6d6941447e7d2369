/*
 * Sets the font on the Text beside this component, at creation and again whenever the language
 * signal fires. The handler is registered under this component's address, so onDestroy has to
 * remove it before the component is gone.
 */
#include "data/localization_font.h"

#include "data/data_manager.h"
#include "data/font_manager.h"
#include "data/languages_manager.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

void LocalizationFont::OnHasChanged() {
    Text* text = object().getComponent<Text>();
    // An object without a Text is left unchanged.
    if (!text) return;
    const Font font = FontManager::GetFont(DataManager::SystemLanguage(), FontType);
    text->style.family = font.family;
    text->style.bold = font.bold;
}

void LocalizationFont::onCreate() {
    LanguagesManager::Instance().OnLanguageChange.add(this, [this] { OnHasChanged(); });
    OnHasChanged();
}

void LocalizationFont::onDestroy() {
    if (LanguagesManager* languages = LanguagesManager::existing())
        languages->OnLanguageChange.remove(this);
}

std::unique_ptr<Component> LocalizationFont::clone() const {
    auto copy = std::make_unique<LocalizationFont>();
    // The subscription is not copied: a copy gets its own in its onCreate.
    copy->FontType = FontType;
    return copy;
}

}  // namespace qv::game
