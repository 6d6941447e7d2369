/*
 * Writes the string that LocalizedKey looks up into the object's Text; an object without a Text is
 * left alone.
 */
#include "data/localization_text.h"

#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

std::unique_ptr<Component> LocalizationText::clone() const {
    auto copy = std::make_unique<LocalizationText>();
    copy->key = key;
    return copy;
}

void LocalizationText::show(const std::string& text) {
    if (Text* label = object().getComponent<Text>()) label->text = text;
}

}  // namespace qv::game
