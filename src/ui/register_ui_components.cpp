/*
 * Registers the window system's own components and pulls in the sound, widget and showcase
 * registrations, so that one call covers them. The sorting layers are defined first, then the
 * components that others build on, then this file's own list, and the window showcase last. Text
 * fields with no ready-made parser get a small function, as SpriteGroup's word list does.
 */
#include "ui/register_ui_components.h"

#include <sstream>

#include "platform/canvas/canvas.h"
#include "platform/scene/component_registry.h"
#include "resources/sprite_manager.h"
#include "ui/backdrop/static_blured_screen.h"
#include "ui/common/ui_click_mask.h"
#include "ui/event_trigger_listener.h"
#include "ui/layout/set_canvas_bounds.h"
#include "ui/register_widget_components.h"
#include "ui/showcase/ad_banner_bench.h"
#include "ui/showcase/window_showcase.h"
#include "ui/sound_components.h"
#include "ui/ui_root.h"
#include "ui/widgets/show_fps.h"
#include "ui/window_style.h"

namespace qv::game {
namespace {

// Blank-separated words.
bool parseWords(std::string_view text, std::vector<std::string>& out) {
    // Stream extraction skips runs of blanks, so "  a   b " gives "a" and "b". A blank text gives
    // an empty list, and no text is refused.
    std::istringstream in{std::string(text)};
    out.clear();
    for (std::string word; in >> word;) out.push_back(word);
    return true;
}

}  // namespace

void registerUiComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within one of the registrations returns at
    // once.
    done = true;
    defineUiSortingLayers();
    registerSoundComponents();   // the common buttons and the settings rows carry them
    registerWidgetComponents();  // the frame-rate label drags with AutoDrag

    // Each canvas is named by a template under the exact string given here, so a new canvas member
    // needs its own line before a template can fill it.
    ComponentRegistry::define<UIRoot>("UIRoot")
        .reference<Canvas>("mDisableCanevas", &UIRoot::mDisableCanevas)
        .reference<Canvas>("mSubWindowCanvas", &UIRoot::mSubWindowCanvas)
        .reference<Canvas>("mMainCanvas", &UIRoot::mMainCanvas)
        .reference<Canvas>("mPopupCanvas", &UIRoot::mPopupCanvas)
        .reference<Canvas>("mMsgBoxCanvas", &UIRoot::mMsgBoxCanvas)
        .reference<Canvas>("mGuideCanvas", &UIRoot::mGuideCanvas)
        .reference<Canvas>("mCommonCanvas", &UIRoot::mCommonCanvas);
    // The UI root's template carries these two.
    ComponentRegistry::define<Resvane::SetCanvasBounds>("SetCanvasBounds");
    ComponentRegistry::define<ShowFPS>("ShowFPS").field("f_UpdateInterval",
                                                        &ShowFPS::f_UpdateInterval);
    // Registered without fields: a template can attach it but has nothing to set on it.
    ComponentRegistry::define<EventTriggerListener>("EventTriggerListener");
    ComponentRegistry::define<AdBannerTest>("AdBannerTest")
        .reference<AdBannerItem>("bannerItem", &AdBannerTest::bannerItem);
    ComponentRegistry::define<UIClickMask>("UIClickMask")
        .field("MaxDelayTime", &UIClickMask::MaxDelayTime);
    ComponentRegistry::define<StaticBluredScreen>("StaticBluredScreen");
    ComponentRegistry::define<SpriteManager>("SpriteManager")
        .field("defaultSprite", &SpriteManager::defaultSpriteName)
        .field("worldSprites", &SpriteManager::worldSprites);
    // The template's "sprites" text ends up in the member files, split into words; the other field
    // is taken as it is.
    ComponentRegistry::define<SpriteGroup>("SpriteGroup")
        .field("GroupName", &SpriteGroup::GroupName)
        .field("sprites", std::function<bool(SpriteGroup&, std::string_view)>(
                              [](SpriteGroup& g, std::string_view text) {
                                  return parseWords(text, g.files);
                              }));
    registerWindowShowcase();
}

}  // namespace qv::game
