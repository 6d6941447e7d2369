/*
 * Declares the list, widget and layout components to the registry, each with the names by which a
 * template sets its fields. Plain members go straight to the builder, inherited ones pass through
 * own, and vectors of objects are spread over numbered slots by referenceSlots. Fields that need a
 * check or a setter call carry a small parsing function, which returns false to refuse a text.
 * registerWidgetComponents runs the three groups once and then adds the showcase. A string given
 * here is part of the template format, so changing one breaks the templates that use it.
 */
#include "ui/register_widget_components.h"

#include "platform/scene/component_registry.h"
#include "ui/dialogs/auto_close.h"
#include "ui/layout/ipad_scaler.h"
#include "ui/layout/opposite_safe_area.h"
#include "ui/layout/test_screen_size.h"
#include "ui/layout/test_size.h"
#include "ui/layout/ui_orvek.h"
#include "ui/layout/ui_size_auto_change.h"
#include "ui/lists/all_root_ui_view.h"
#include "ui/lists/com_scene.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/page_ui_scroll_rect.h"
#include "ui/lists/scroll_rect_group.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"
#include "ui/lists/scroller_switcher.h"
#include "ui/lists/ui_circular_scroll_view_auto_centered.h"
#include "ui/lists/ui_tab_menus.h"
#include "ui/showcase/widgets_showcase.h"
#include "ui/widgets/auto_drag.h"
#include "ui/widgets/image_filled_gradation.h"
#include "ui/widgets/line_get_size.h"
#include "ui/widgets/link_button.h"
#include "ui/widgets/music_wave.h"
#include "ui/widgets/particle_system_depth.h"
#include "ui/widgets/particle_system_depth_auto.h"
#include "ui/widgets/switcher.h"
#include "ui/widgets/ui_3d_helper.h"
#include "ui/widgets/ui_drag_by_vintrel.h"
#include "ui/widgets/ui_star_list.h"

namespace qv::game {
namespace {

using Registry = ComponentRegistry;

// A field that a registered class inherits, as a member of that class.
template <class T, class M, class B>
M T::*own(M B::*member) {
    // Naming an inherited member through the derived class still gives a pointer to a member of
    // the base, which doesn't match a builder typed on the derived class. The cast makes the
    // match. T is spelled out by the caller, while M and B are deduced from the argument.
    return static_cast<M T::*>(member);
}
// The count is fixed when the fields are registered, so an eleventh entry, such as "star10", has
// no field to go into.
constexpr int kListSlots = 10;  // "page0".."page9", "item0".."item9", "star0".."star9"

// The object a list slot points at.
Object* slotObject(const Component& owner, ObjectId id) {
    // An id alone doesn't lead to an object, so the lookup starts from the component that holds
    // the list.
    return referencedObject(owner, id);
}
template <class C>
Object* slotObject(const Component&, const Ref<C>& ref) {
    // A Ref finds its target by itself; the owner is there only to give both overloads the same
    // call.
    return referencedObject(ref);
}

// A list field that a template fills by slots: prefix + "0", prefix + "1", ...
// each naming one object, whose `pick` result goes into that place; `takes`
// is what that object must carry (none: any object).
template <class T, class E, class Pick>
void referenceSlots(ComponentRegistry::Builder<T>& type, const std::string& prefix,
                    std::vector<E> T::*list, Pick pick, bool (*takes)(const Component&) = nullptr) {
    // Each turn registers one field with a setter, a getter and the filter `takes`. The builder
    // comes in as a non-const reference, so callers must keep it in a named variable rather than
    // pass the result of define directly.
    for (int i = 0; i < kListSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        type.reference(
            prefix + std::to_string(i),
            std::function<void(T&, Object*)>([list, pick, slot](T& c, Object* target) {
                // The lambdas run long after this function has returned, so they hold the member
                // pointer, the picker and the slot number by value.
                auto& items = c.*list;
                // The list grows only as far as the slot in use, whatever order the slots come in.
                // Setting "star2" on an empty list makes it three long with places 0 and 1 at
                // their defaults; a later "star0" fills the first place and leaves the size alone.
                // A slot that is never set below a used one stays as a default entry, so readers
                // of the list must expect gaps.
                if (items.size() <= slot) items.resize(slot + 1);
                // A null target is stored too, as whatever the picker makes of it, so clearing a
                // slot empties its place but doesn't shorten the list.
                items[slot] = pick(target);
            }),
            [list, slot](const T& c) -> Object* {
                const auto& items = c.*list;
                // Reading never grows the list: a slot beyond its end simply has no object.
                return slot < items.size() ? slotObject(c, items[slot]) : nullptr;
            },
            takes);
    }
}

ObjectId idOf(Object* o) {
    // No object becomes a default-made id, the same value that resize gives to places not yet set.
    return o ? o->id() : ObjectId{};
}

void registerLists() {
    // The fields are the component's own members, so their pointers go in directly. "Prefab" is an
    // object reference, while "PrefabTemplate" is a plain value.
    Registry::define<InfiniteScroll>("InfiniteScroll")
        .field("extendCount", &InfiniteScroll::extendCount)
        .field("isGroup", &InfiniteScroll::isGroup)
        .reference("Prefab", &InfiniteScroll::Prefab)
        .field("PrefabTemplate", &InfiniteScroll::PrefabTemplate)
        .field("TopPadding", &InfiniteScroll::TopPadding)
        .field("BottomPadding", &InfiniteScroll::BottomPadding)
        .field("LeftPadding", &InfiniteScroll::LeftPadding)
        .field("RightPadding", &InfiniteScroll::RightPadding)
        .field("ItemSpacing", &InfiniteScroll::ItemSpacing)
        .field("TopPullLabel", &InfiniteScroll::TopPullLabel)
        .field("TopReleaseLabel", &InfiniteScroll::TopReleaseLabel)
        .field("BottomPullLabel", &InfiniteScroll::BottomPullLabel)
        .field("BottomReleaseLabel", &InfiniteScroll::BottomReleaseLabel)
        .field("IsPullTop", &InfiniteScroll::IsPullTop)
        .field("IsPullBottom", &InfiniteScroll::IsPullBottom)
        .field("IsPullLeft", &InfiniteScroll::IsPullLeft)
        .field("IsPullRight", &InfiniteScroll::IsPullRight)
        .field("PullValue", &InfiniteScroll::PullValue)
        .field("LabelOffset", &InfiniteScroll::LabelOffset)
        .field("Type", &InfiniteScroll::Type);
    Registry::define<ScrollerSwitcher>("ScrollerSwitcher")
        .reference<ScrollRect>("parent", &ScrollerSwitcher::parent)
        .reference<ScrollRect>("child", &ScrollerSwitcher::child);
    Registry::define<ScrollRectGroup>("ScrollRectGroup")
        .reference<ScrollRect>("sr", &ScrollRectGroup::sr)
        .reference<ScrollRect>("srchild", &ScrollRectGroup::srchild);
    Registry::define<ScrollViewModelAndEffectClip>("ScrollViewModelAndEffectClip")
        .reference<RectTransform>("scrollViewArea", &ScrollViewModelAndEffectClip::scrollViewArea);
    // The first four fields belong to the base CircularScrollView and need own; the two speeds are
    // declared in the class itself.
    Registry::define<UICircularScrollViewAutoCentered>("UICircularScrollViewAutoCentered")
        .reference("cellPrefab",
                   own<UICircularScrollViewAutoCentered>(&CircularScrollView::cellPrefab))
        .field("cellTemplate",
               own<UICircularScrollViewAutoCentered>(&CircularScrollView::cellTemplate))
        .field("spacing", own<UICircularScrollViewAutoCentered>(&CircularScrollView::spacing))
        .field("horizontal", own<UICircularScrollViewAutoCentered>(&CircularScrollView::horizontal))
        .field("m_SlideSpeed", &UICircularScrollViewAutoCentered::m_SlideSpeed)
        .field("minSpeed", &UICircularScrollViewAutoCentered::minSpeed);
    Registry::define<ComScene>("ComScene")
        .reference<Image>("img", &ComScene::img)
        .reference<Image>("imgSelected", &ComScene::imgSelected);
    Registry::define<UITabMenus>("UITabMenus");
    // Held in a variable because referenceSlots adds further fields to the same builder.
    auto pager = Registry::define<AllRootUIView>("AllRootUIView");
    pager.field("PageScrollDelta", &AllRootUIView::PageScrollDelta);
    // Fills Pages from "page0" to "page9". The filter admits only objects with a PageUIScrollRect,
    // and the picker still checks for null, since a slot can be cleared.
    referenceSlots(
        pager, "page", &AllRootUIView::Pages,
        [](Object* target) {
            return Ref<PageUIScrollRect>(target ? target->getComponent<PageUIScrollRect>()
                                                : nullptr);
        },
        &isComponentOf<PageUIScrollRect>);
    // The scrolling fields come from ScrollRect and are registered again under this class.
    // "allRootView" is its own and points back to the pager, the other way round from the pager's
    // page slots.
    Registry::define<PageUIScrollRect>("PageUIScrollRect")
        .reference<RectTransform>("content", own<PageUIScrollRect>(&ScrollRect::content))
        .reference<RectTransform>("viewport", own<PageUIScrollRect>(&ScrollRect::viewport))
        .field("horizontal", own<PageUIScrollRect>(&ScrollRect::horizontal))
        .field("vertical", own<PageUIScrollRect>(&ScrollRect::vertical))
        .field("inertia", own<PageUIScrollRect>(&ScrollRect::inertia))
        .reference<AllRootUIView>("allRootView", &PageUIScrollRect::allRootView);
}

void registerWidgets() {
    // "isOn" is given as a function rather than a member, so that a template's value goes through
    // SetIsOn like a change made in code.
    Registry::define<Switcher>("Switcher")
        .reference("turnOn", &Switcher::turnOn)
        .reference("turnOff", &Switcher::turnOff)
        .field("isOn", std::function<bool(Switcher&, std::string_view)>(
                           [](Switcher& s, std::string_view text) {
                               bool on = true;
                               // A text that can't be read as a bool is refused before SetIsOn is
                               // called, so the switch keeps its state.
                               if (!parseField(text, on)) return false;
                               s.SetIsOn(on);
                               return true;
                           }));
    // Colour, sprite, type and fill method are inherited from Graphic and Image; only
    // "gradationTimes" is its own. The enum fields list the words a template may use, so a new
    // enum value needs an entry here as well.
    Registry::define<ImageFilledGradation>("ImageFilledGradation")
        .field("color", own<ImageFilledGradation>(&Graphic::color))
        .field("sprite", own<ImageFilledGradation>(&Image::spriteName))
        .field("gradationTimes", &ImageFilledGradation::gradationTimes)
        .enumField("type", own<ImageFilledGradation>(&Image::type),
                   {{"Simple", ImageType::Simple},
                    {"Sliced", ImageType::Sliced},
                    {"Filled", ImageType::Filled}})
        .enumField("fillMethod", own<ImageFilledGradation>(&Image::fillMethod),
                   {{"Horizontal", FillMethod::Horizontal},
                    {"Vertical", FillMethod::Vertical},
                    {"Radial360", FillMethod::Radial360}});
    Registry::define<LinkButton>("LinkButton").reference<Text>("linkText", &LinkButton::linkText);
    Registry::define<LineGetSize>("LineGetSize")
        .reference<RectTransform>("LinePoint", &LineGetSize::LinePoint);
    Registry::define<MusicWave>("MusicWave")
        .field("minHeight", &MusicWave::minHeight)
        .field("maxHeight", &MusicWave::maxHeight)
        .field("speed", &MusicWave::speed)
        .field("phaseStep", &MusicWave::phaseStep);
    Registry::define<AutoDrag>("AutoDrag")
        .reference<RectTransform>("MaxSizeTransform", &AutoDrag::MaxSizeTransform)
        .reference<RectTransform>("selfSize", &AutoDrag::selfSize);
    Registry::define<UIDragByVintrel>("UIDragByVintrel")
        .field("m_isPrecision", &UIDragByVintrel::m_isPrecision);
    Registry::define<UI3DHelper>("UI3DHelper")
        .reference<Camera>("mCamera", &UI3DHelper::mCamera)
        .reference<RawImage>("mRawImage", &UI3DHelper::mRawImage)
        .reference("objPos", &UI3DHelper::objPos);
    // The words for the layers are listed by hand, so a layer added to ESortingLayer can't be
    // named in a template until it is added here.
    Registry::define<ParticleSystemDepth>("ParticleSystemDepth")
        .enumField("layer", &ParticleSystemDepth::layer,
                   {{"Default", ESortingLayer::Default},
                    {"SubWindow", ESortingLayer::SubWindow},
                    {"Popup", ESortingLayer::Popup},
                    {"MessageBox", ESortingLayer::MessageBox},
                    {"Common", ESortingLayer::Common},
                    {"Guide", ESortingLayer::Guide}})
        .field("sortingOrder", &ParticleSystemDepth::sortingOrder);
    Registry::define<ParticleSystemDepthAuto>("ParticleSystemDepthAuto");
    // Four single references come first, then seven slot lists are added to the same builder.
    auto stars = Registry::define<UIStarList>("UIStarList");
    stars.reference("Stars", &UIStarList::Stars)
        .reference("Crowns", &UIStarList::Crowns)
        .reference("Cups", &UIStarList::Cups)
        .reference("CDs", &UIStarList::CDs);
    // These lists hold object ids instead of Refs, so idOf is the picker. With no filter given,
    // any object fits a slot. The on and off lists are filled separately, and nothing here makes
    // their lengths agree.
    referenceSlots(stars, "star", &UIStarList::mStarList, idOf);
    referenceSlots(stars, "crownOn", &UIStarList::mCrownListOn, idOf);
    referenceSlots(stars, "crownOff", &UIStarList::mCrownListOff, idOf);
    referenceSlots(stars, "cupOn", &UIStarList::mCupListOn, idOf);
    referenceSlots(stars, "cupOff", &UIStarList::mCupListOff, idOf);
    referenceSlots(stars, "cdOn", &UIStarList::mCDListOn, idOf);
    referenceSlots(stars, "cdOff", &UIStarList::mCDListOff, idOf);
    Registry::define<AutoClose>("AutoClose");
}

void registerLayout() {
    Registry::define<OppositeSafeArea>("OppositeSafeArea");
    Registry::define<ipadScaler>("ipadScaler")
        .field("ispad", &ipadScaler::ispad)
        .field("padPos", &ipadScaler::padPos)
        .field("padScale", &ipadScaler::padScale);
    Registry::define<UISizeAutoChange>("UISizeAutoChange")
        .reference<Graphic>("target", &UISizeAutoChange::target)
        .field("top", &UISizeAutoChange::top)
        .field("bottom", &UISizeAutoChange::bottom)
        .field("left", &UISizeAutoChange::left)
        .field("right", &UISizeAutoChange::right);
    Registry::define<TestScreenSize>("TestScreenSize").reference("quadTF", &TestScreenSize::quadTF);
    Registry::define<TestSize>("TestSize");
    // Named for the same reason as the pager: the item slots are added after the chained fields.
    auto orvek = Registry::define<UIOrvek>("UIOrvek");
    orvek.field("UIId", &UIOrvek::UIId)
        .field("type", std::function<bool(UIOrvek&, std::string_view)>(
                           [](UIOrvek& o, std::string_view text) {
                               // An unknown language name is refused and leaves the type as it
                               // was; a known one is stored as the enum value.
                               auto lang = langFromName(text);
                               if (!lang) return false;
                               o.type = *lang;
                               return true;
                           }));
    // The slot takes an object and keeps its RectTransform. The null check must come first,
    // because the lookup dereferences the target.
    referenceSlots(orvek, "item", &UIOrvek::mItems, [](Object* target) {
        return Ref<RectTransform>(target ? &RectTransform::of(*target) : nullptr);
    });
}

}  // namespace

void registerWidgetComponents() {
    static bool done = false;
    if (done) return;
    // Set before the groups run, so a repeated or nested call returns early and no component is
    // defined twice.
    done = true;
    registerLists();
    registerWidgets();
    registerLayout();
    registerWidgetsShowcase();
}

}  // namespace qv::game
