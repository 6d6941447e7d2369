/*
 * Registers the icon component for templates, tying each name to the member it fills; a renamed
 * member has to keep its string or templates stop matching.
 */
#include "songlist/icon/register_icon_components.h"

#include "platform/scene/component_registry.h"
#include "songlist/icon/ui_base_icon.h"

namespace qv::game {

void registerIconComponents() {
    using I = UIBaseIcon;
    ComponentRegistry::define<I>("UIBaseIcon")
        .reference("mIconImg", &I::mIconImg)
        .reference("mFrame", &I::mFrame)
        .reference("newImg", &I::newImg)
        .reference("limitImg", &I::limitImg)
        .reference("cHelper", &I::cHelper)
        .field("defaultWidth", &I::defaultWidth);
}

}  // namespace qv::game
