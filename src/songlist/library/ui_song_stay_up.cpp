/*
 * Fills the two halves of the favourites hint from localized texts, once at start and again
 * whenever the language changes. Both paths go through setTexts, and the language listener lives
 * from onCreate to onDestroy.
 */
#include "songlist/library/ui_song_stay_up.h"

#include <string>

#include "core/game_context.h"
#include "core/messages.h"
#include "data/ui_localization.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {
namespace {

// The hint's halves hold "{0}" where the heart goes; the heart is an image.
std::string withoutPlaceholder(const std::string& text) {
    // Only the first placeholder is replaced, by one space: "a{0}b" becomes "a b". The 3 is the
    // length of "{0}", and a text without it is returned unchanged.
    const std::size_t at = text.find("{0}");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + " " + text.substr(at + 3);
}

}  // namespace

void UISongStayUp::onCreate() {
    GlobalFunc::addListener<&UISongStayUp::onLanguage>(EMessageType::LanguagleChangeUI, "", this);
}

void UISongStayUp::onDestroy() {
    // The listener is removed only while a game context still exists.
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongStayUp::onLanguage>(EMessageType::LanguagleChangeUI, "",
                                                              this);
}

void UISongStayUp::onStart() {
    setTexts();
    if (Text* l = left.get()) l->object().setActive(true);
    if (Image* heart = imageHeart.get()) heart->object().setActive(true);
}

void UISongStayUp::onLanguage(const Message&) {
    setTexts();
}

void UISongStayUp::setTexts() {
    if (Text* l = left.get()) l->text = withoutPlaceholder(UILocalization::Name("fill_the"));
    if (Text* r = right.get())
        r->text = withoutPlaceholder(UILocalization::Name("to_add_favorites"));
}

// The copy starts with empty references, which setTexts and onStart check for.
std::unique_ptr<Component> UISongStayUp::clone() const {
    return std::make_unique<UISongStayUp>();
}

}  // namespace qv::game
