/*
 * Ties the names that templates use to the members of four component classes. The strings are the
 * template's side of the contract: a member can be renamed freely, but a changed string no longer
 * matches existing templates. Only the sprite list needs a parser of its own, parseNames.
 */
#include "ui/register_theme_components.h"

#include "platform/base/text.h"
#include "platform/scene/component_registry.h"
#include "ui/text_get_size.h"
#include "ui/text_under_line.h"
#include "ui/theme_changed.h"
#include "ui/ui_gradient2.h"

namespace qv::game {
namespace {

// "a, b c": sprite names separated by commas or blanks.
bool parseNames(ThemeChanged& c, std::string_view text) {
    // A new value replaces the old list, and an empty text leaves it empty.
    c.mSprites.clear();
    std::string name;
    for (char ch : text) {
        if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\n') {
            // In "a, b c" the comma stores "a", and the blank after it finds no name pending, so
            // no empty entry appears.
            if (!name.empty()) c.mSprites.push_back(std::move(name));
            // A moved-from string has an unspecified value, so it is cleared before the next name
            // is built.
            name.clear();
        } else {
            name += ch;
        }
    }
    // The last name has no separator after it to store it.
    if (!name.empty()) c.mSprites.push_back(std::move(name));
    return true;
}

}  // namespace

void registerThemeComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::define<ThemeChanged>("ThemeChanged")
        .enumField(
            "mThemeType", &ThemeChanged::mThemeType,
            {{"Theme", ThemeType::Theme}, {"Top", ThemeType::Top}, {"Bottom", ThemeType::Bottom}})
        .reference("mImage", &ThemeChanged::mImage)
        .field("mSprites", std::function<bool(ThemeChanged&, std::string_view)>(parseNames))
        .reference("faderImage", &ThemeChanged::faderImage)
        .reference("faderGradient", &ThemeChanged::faderGradient)
        .reference("checkFader", &ThemeChanged::checkFader);
    ComponentRegistry::define<UIGradient2>("UIGradient2");
    ComponentRegistry::define<TextGetSize>("TextGetSize")
        .reference("leftPoint", &TextGetSize::leftPoint)
        .reference("rightPoint", &TextGetSize::rightPoint)
        .field("offset", &TextGetSize::offset);
    ComponentRegistry::define<TextUnderLine>("TextUnderLine");
}

}  // namespace qv::game
