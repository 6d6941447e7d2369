/*
 * Looks the key up in LanguagesManager and passes the result to the kind's show(), at creation, on
 * the language signal and when ChangeKey replaces the key.
 */
#include "data/localized_key.h"

#include "data/languages_manager.h"

namespace qv::game {

void LocalizedKey::ChangeKey(std::string_view newKey) {
    key = newKey;
    redraw();
}

void LocalizedKey::onCreate() {
    LanguagesManager::Instance().OnLanguageChange.add(this, [this] { redraw(); });
    redraw();
}

void LocalizedKey::onDestroy() {
    if (LanguagesManager* languages = LanguagesManager::existing())
        languages->OnLanguageChange.remove(this);
}

void LocalizedKey::redraw() {
    show(LanguagesManager::Instance().Name(key));
}

}  // namespace qv::game
