#pragma once
// Small helpers of the shop's cards. Table texts are shown by key: the label
// keeps the key, so a language change redraws it, and shows the text of the
// current language now.

#include <string>

#include "data/localization_text.h"
#include "data/ui_localization.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

inline void setLocalizedLabel(Text* text, const std::string& key) {
    if (!text) return;
    if (auto* loc = text->object().getComponent<LocalizationText>()) loc->key = key;
    text->text = UILocalization::Name(key);
}

inline void setActiveIf(Object* o, bool on) {
    if (o) o->setActive(on);
}

inline ObjectId idOf(const Object* o) {
    return o ? o->id() : ObjectId{};
}

}  // namespace qv::game
