/*
 * Turns text from a template into values on UI components: each component type is defined with
 * field names, and each name is tied to a member pointer or to a small function that parses the
 * text and stores the result. registerCanvasComponents runs five functions, one for each family of
 * components, and helper templates add the fields that related components have in common. A field
 * function returns false to refuse its text, for example when it does not parse or names nothing
 * known. The quoted names are what templates spell, so changing one breaks the templates that use
 * it, while renaming a C++ member does not.
 */
#include "platform/canvas/canvas_components.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/sorting_layers.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/canvas/ui_gradient.h"
#include "platform/canvas/vertical_layout_group.h"
#include "platform/render/camera.h"
#include "platform/render/texture_loader.h"
#include "platform/scene/component_registry.h"

namespace qv {

namespace {

using Registry = ComponentRegistry;

// Read in two ways: as the name table of a layout group's childAlignment, and by the loop behind
// Text's alignment. The vector is filled during static initialisation, so registration must not be
// started from another file's static initialiser, where the table could still be empty.
const std::vector<std::pair<std::string, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// A setter field of a vector value.
template <class T, class V>
std::function<bool(T&, std::string_view)> via(void (T::*set)(V)) {
    // The text is parsed into a local first, so refused text never reaches the setter and leaves
    // the component as it was. decay_t strips const and the reference from V, which lets a setter
    // that takes a const reference still have a plain value to parse into. The member pointer is
    // captured by value because the returned function outlives this call.
    return [set](T& c, std::string_view text) {
        std::decay_t<V> v{};
        if (!parseField(text, v)) return false;
        (c.*set)(v);
        return true;
    };
}

// The same pattern for RectTransform's glm::vec2 setters. T must be RectTransform or derive from
// it, or the call through the member pointer does not compile.
template <class T>
std::function<bool(T&, std::string_view)> viaRect(void (RectTransform::*set)(glm::vec2)) {
    // v starts with no value, which is fine only because it is read after parseField has
    // succeeded; keep the early return ahead of the setter.
    return [set](T& c, std::string_view text) {
        glm::vec2 v;
        if (!parseField(text, v)) return false;
        (c.*set)(v);
        return true;
    };
}

// Adds what Image, RawImage and Text have in common. The value types are written out because a
// pointer to an inherited member has the base class's type: it converts to a pointer to a member
// of T, but template deduction would not make that conversion by itself.
template <class T>
void graphicFields(Registry::Builder<T>& b) {
    b.template field<Color>("color", &T::color)
        .template field<bool>("raycastTarget", &T::raycastTarget);
}

// Adds the interaction, transition and colour fields of Button, Toggle, Slider and InputField.
// interactable goes through setInteractable and not straight to a member, so whatever the setter
// does on a change also happens when a template is applied.
template <class T>
void selectableFields(Registry::Builder<T>& b) {
    b.field("interactable",
            std::function<bool(T&, std::string_view)>([](T& s, std::string_view text) {
                bool v = true;
                if (!parseField(text, v)) return false;
                s.setInteractable(v);
                return true;
            }))
        .template enumField<Selectable::Transition>(
            "transition", &T::transition,
            {{"None", Selectable::Transition::None},
             {"ColorTint", Selectable::Transition::ColorTint},
             {"Scale", Selectable::Transition::Scale},
             {"ColorTintAndScale", Selectable::Transition::ColorTintAndScale}})
        .template field<float>("pressedScale", &T::pressedScale)
        .template field<float>("scaleDuration", &T::scaleDuration)
        .template reference<Graphic>("targetGraphic", &T::targetGraphic);
    // The colours sit one level down, in s.colors, where a pointer to a member of T cannot reach.
    // This helper takes a pointer to a member of Colors and returns a function that steps into
    // s.colors first, so normalColor ends up parsing into s.colors.normal.
    auto color = [](Color Selectable::Colors::*member) {
        return std::function<bool(T&, std::string_view)>(
            [member](T& s, std::string_view text) { return parseField(text, s.colors.*member); });
    };
    b.field("normalColor", color(&Selectable::Colors::normal))
        .field("highlightedColor", color(&Selectable::Colors::highlighted))
        .field("pressedColor", color(&Selectable::Colors::pressed))
        .field("selectedColor", color(&Selectable::Colors::selected))
        .field("disabledColor", color(&Selectable::Colors::disabled))
        .field("fadeDuration",
               std::function<bool(T&, std::string_view)>([](T& s, std::string_view text) {
                   // The helper above accepts only Color members, so the duration, which lives in
                   // the same struct, needs a function of its own.
                   return parseField(text, s.colors.fadeDuration);
               }));
}

// The base set for all three layout groups: the grid calls this directly, the horizontal and
// vertical groups get it through boxGroupFields.
template <class T>
void layoutGroupFields(Registry::Builder<T>& b) {
    b.field("padding", std::function<bool(T&, std::string_view)>([](T& g, std::string_view text) {
                glm::vec4 v;  // left right top bottom
                if (!parseField(text, v)) return false;
                // Filled by position, so the order of the four numbers has to match the order of
                // padding's members. The values 10, 20, 5, 0 mean 10 on the left, 20 on the right,
                // 5 at the top and 0 at the bottom.
                g.padding = {v.x, v.y, v.z, v.w};
                return true;
            }))
        .template enumField<TextAnchor>("childAlignment", &T::childAlignment, kAnchors);
}

// The horizontal and vertical groups take exactly the same fields, so a field added here reaches
// both. One that only a single direction needs belongs after the call in registerLayout.
template <class T>
void boxGroupFields(Registry::Builder<T>& b) {
    layoutGroupFields(b);
    b.template field<float>("spacing", &T::spacing)
        .template field<bool>("childControlWidth", &T::childControlWidth)
        .template field<bool>("childControlHeight", &T::childControlHeight)
        .template field<bool>("childForceExpandWidth", &T::childForceExpandWidth)
        .template field<bool>("childForceExpandHeight", &T::childForceExpandHeight)
        .template field<bool>("reverseArrangement", &T::reverseArrangement);
}

// Every field here goes through a RectTransform method, none writes a member directly. A new field
// should do the same, so that the transform hears of each change.
void registerRect() {
    Registry::define<RectTransform>("RectTransform")
        .field("anchorMin", viaRect<RectTransform>(&RectTransform::setAnchorMin))
        .field("anchorMax", viaRect<RectTransform>(&RectTransform::setAnchorMax))
        .field("pivot", viaRect<RectTransform>(&RectTransform::setPivot))
        .field("anchoredPosition", viaRect<RectTransform>(&RectTransform::setAnchoredPosition))
        .field("sizeDelta", viaRect<RectTransform>(&RectTransform::setSizeDelta))
        .field("offsetMin", viaRect<RectTransform>(&RectTransform::setOffsetMin))
        .field("offsetMax", viaRect<RectTransform>(&RectTransform::setOffsetMax))
        .field("anchoredPosition3D", via(&RectTransform::setAnchoredPosition3D))
        .field("mirror", std::function<bool(RectTransform&, std::string_view)>(
                             [](RectTransform& r, std::string_view text) {
                                 // The starting value never shows: text that does not parse is
                                 // refused before setMirror is called.
                                 bool v = true;
                                 if (!parseField(text, v)) return false;
                                 r.setMirror(v);
                                 return true;
                             }))
        .field("stretch", std::function<bool(RectTransform&, std::string_view)>(
                              [](RectTransform& r, std::string_view text) {
                                  bool v = false;
                                  if (!parseField(text, v)) return false;
                                  // Works as a command more than as a stored value. True calls
                                  // stretchToParent once; false is accepted but changes nothing,
                                  // so it cannot undo an earlier stretch.
                                  if (v) r.stretchToParent();
                                  return true;
                              }));
}

// Covers the canvas and the components that scale, fade, hit-test or clip what it draws.
// sortingOrder spells out its int because Canvas inherits that member from Renderable, the same
// deduction limit as in graphicFields.
void registerCanvas() {
    Registry::define<Canvas>("Canvas")
        .enumField("renderMode", &Canvas::renderMode,
                   {{"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                    {"WorldSpace", RenderMode::WorldSpace}})
        .reference<Camera>("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("sortingLayer",
               std::function<bool(Canvas&, std::string_view)>([](Canvas& c, std::string_view t) {
                   // idOf gives a negative number for a layer name it does not know. Checking
                   // before the setter means a misspelt layer is reported as a refused field and
                   // the canvas keeps the layer it had.
                   if (sorting_layers::idOf(t) < 0) return false;
                   c.setSortingLayerName(t);
                   return true;
               }))
        .field<int>("sortingOrder", &Canvas::sortingOrder);
    // The scaler's scaleFactor is a setting read from the template, distinct from
    // Canvas::scaleFactor(), which reports the root's resulting scale and cannot be set from here.
    Registry::define<CanvasScaler>("CanvasScaler")
        .enumField("scaleMode", &CanvasScaler::scaleMode,
                   {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}})
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("scaleFactor", &CanvasScaler::scaleFactor);
    Registry::define<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Defined without fields: the definition alone makes the name known, so a template can add the
    // component but has nothing to set on it through this table.
    Registry::define<GraphicRaycaster>("GraphicRaycaster");
    Registry::define<RectMask>("RectMask").field("padding", &RectMask::padding);
}

void registerGraphics() {
    // The builder is kept in a named variable because graphicFields takes it by non-const
    // reference, which a temporary cannot bind to. The component's own fields are then added to
    // the same builder. The other components that use a shared helper follow the same steps.
    auto image = Registry::define<Image>("Image");
    graphicFields(image);
    // sprite stores only the name as text; nothing is loaded at this point, so a wrong sprite name
    // is not refused here. RawImage's texture behaves differently.
    image.field("sprite", &Image::spriteName)
        .enumField("type", &Image::type,
                   {{"Simple", ImageType::Simple},
                    {"Sliced", ImageType::Sliced},
                    {"Tiled", ImageType::Tiled},
                    {"Filled", ImageType::Filled}})
        .field("preserveAspect", &Image::preserveAspect)
        .field("fillCenter", &Image::fillCenter)
        .enumField("fillMethod", &Image::fillMethod,
                   {{"Horizontal", FillMethod::Horizontal},
                    {"Vertical", FillMethod::Vertical},
                    {"Radial360", FillMethod::Radial360}})
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", via(&Image::setFillAmount))
        .field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .field("flipWithDirection", &Image::flipWithDirection);

    auto raw = Registry::define<RawImage>("RawImage");
    graphicFields(raw);
    raw.field("uvRect", &RawImage::uvRect)
        .field("texture", std::function<bool(RawImage&, std::string_view)>(
                              [](RawImage& r, std::string_view path) {
                                  // The texture is loaded while the field is being applied. When
                                  // the load gives null the field is refused, but the assignment
                                  // has already happened, so the component is left with no texture
                                  // and not with its previous one.
                                  r.texture = loadTexture(std::string(path));
                                  return r.texture != nullptr;
                              }));

    auto text = Registry::define<Text>("Text");
    graphicFields(text);
    // An action and not a field: its function returns nothing, so it has no way to refuse a value,
    // and any string, the empty one included, replaces the text. The string is copied because a
    // string_view does not own its characters.
    text.action("setText",
                std::function<void(Text&, std::string_view)>(
                    [](Text& t, std::string_view value) { t.text = std::string(value); }));
    using TextSetter = std::function<bool(Text&, std::string_view)>;
    // Reaches into t.style as the colour helper reaches into s.colors. The parameter is auto
    // because the style members differ in type; each call creates a lambda for that type, and
    // wrapping it in TextSetter gives them all one common type to register.
    auto styleField = [](auto member) {
        return TextSetter(
            [member](Text& t, std::string_view v) { return parseField(v, t.style.*member); });
    };
    text.field("text", &Text::text)
        .field("mirror", &Text::mirror)
        .field("family", styleField(&TextStyle::family))
        .field("bold", styleField(&TextStyle::bold))
        .field("fontSize", styleField(&TextStyle::size))
        .field("minSize", styleField(&TextStyle::minSize))
        .field("maxSize", styleField(&TextStyle::maxSize))
        .field("lineSpacing", styleField(&TextStyle::lineSpacing))
        .field("wrap", styleField(&TextStyle::wrap))
        .field("richText", styleField(&TextStyle::richText))
        .field("alignment", TextSetter([](Text& t, std::string_view v) {
                   // The names are compared exactly, case included. An unknown name falls out of
                   // the loop and is refused with both alignments untouched.
                   for (auto& [name, a] : kAnchors)
                       if (name == v) {
                           // Splits one anchor into column and row, which works only while
                           // TextAnchor counts from 0 in the order of kAnchors, three to a row,
                           // and HAlign and VAlign count left to right and top to bottom.
                           // LowerCenter is then 7: 7 % 3 = 1 is the centre column and 7 / 3 = 2
                           // is the bottom row. Reordering any of these enums breaks the split
                           // without a compile error.
                           int i = static_cast<int>(a);
                           t.style.hAlign = static_cast<HAlign>(i % 3);
                           t.style.vAlign = static_cast<VAlign>(i / 3);
                           return true;
                       }
                   return false;
               }))
        .field("overflow", TextSetter([](Text& t, std::string_view v) {
                   // Matched by hand because overflow lies inside t.style, not on the component
                   // itself. A new TextOverflow value needs its own branch here, or templates that
                   // name it are refused.
                   if (v == "Overflow")
                       t.style.overflow = TextOverflow::Overflow;
                   else if (v == "Truncate")
                       t.style.overflow = TextOverflow::Truncate;
                   else if (v == "Shrink")
                       t.style.overflow = TextOverflow::Shrink;
                   else
                       return false;
                   return true;
               }));

    Registry::define<UIGradient>("UIGradient")
        .enumField("direction", &UIGradient::direction,
                   {{"Vertical", UIGradient::Direction::Vertical},
                    {"Horizontal", UIGradient::Direction::Horizontal}})
        .field("from", &UIGradient::from)
        .field("to", &UIGradient::to)
        .field("useMiddle", &UIGradient::useMiddle)
        .field("middle", &UIGradient::middle)
        .field("middlePosition", &UIGradient::middlePosition);
}

// Registers the per-element sizes, the three layout groups and the size fitter.
void registerLayout() {
    using Setter = std::function<bool(LayoutElement&, std::string_view)>;
    // Wraps a float setter of LayoutElement as a field. f is uninitialised until parseField
    // succeeds, so the early return must stay before the call.
    auto size = [](void (LayoutElement::*set)(float)) {
        return Setter([set](LayoutElement& e, std::string_view v) {
            float f;
            if (!parseField(v, f)) return false;
            (e.*set)(f);
            return true;
        });
    };
    Registry::define<LayoutElement>("LayoutElement")
        .field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", size(&LayoutElement::setMinWidth))
        .field("minHeight", size(&LayoutElement::setMinHeight))
        .field("preferredWidth", size(&LayoutElement::setPreferredWidth))
        .field("preferredHeight", size(&LayoutElement::setPreferredHeight))
        .field("flexibleWidth", size(&LayoutElement::setFlexibleWidth))
        .field("flexibleHeight", size(&LayoutElement::setFlexibleHeight))
        .field("layoutPriority", via(&LayoutElement::setLayoutPriority));

    // h and v are separate builders for separate types; the shared helper is instantiated once for
    // each of them.
    auto h = Registry::define<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    boxGroupFields(h);
    auto v = Registry::define<VerticalLayoutGroup>("VerticalLayoutGroup");
    boxGroupFields(v);
    // Takes only padding and childAlignment from the shared helpers and registers its own spacing.
    // boxGroupFields would not fit, since it also expects the childControl and childForceExpand
    // members and a float spacing.
    auto grid = Registry::define<GridLayoutGroup>("GridLayoutGroup");
    layoutGroupFields(grid);
    grid.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .enumField("startCorner", &GridLayoutGroup::startCorner,
                   {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                    {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                    {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                    {"LowerRight", GridLayoutGroup::Corner::LowerRight}})
        .enumField("startAxis", &GridLayoutGroup::startAxis,
                   {{"Horizontal", GridLayoutGroup::StartAxis::Horizontal},
                    {"Vertical", GridLayoutGroup::StartAxis::Vertical}})
        .enumField("constraint", &GridLayoutGroup::constraint,
                   {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
        .field("constraintCount", &GridLayoutGroup::constraintCount);

    // One name table serves both axes, so horizontalFit and verticalFit accept the same three
    // words.
    std::vector<std::pair<std::string, ContentSizeFitter::FitMode>> fits = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    Registry::define<ContentSizeFitter>("ContentSizeFitter")
        .enumField("horizontalFit", &ContentSizeFitter::horizontalFit, fits)
        .enumField("verticalFit", &ContentSizeFitter::verticalFit, fits);
}

// Registers the widgets a player operates. The four that call selectableFields accept its names as
// well as their own; ToggleGroup and ScrollRect do not, so a name such as interactable is not
// registered for them here.
void registerWidgets() {
    auto button = Registry::define<Button>("Button");
    selectableFields(button);
    // The text describes calls, which parseCalls writes into b.clickCalls; its result decides
    // whether the field is accepted.
    button.field("onClick", std::function<bool(Button&, std::string_view)>(
                                [](Button& b, std::string_view calls) {
                                    return parseCalls(calls, b.clickCalls);
                                }));

    auto toggle = Registry::define<Toggle>("Toggle");
    selectableFields(toggle);
    toggle.reference<Graphic>("graphic", &Toggle::graphic)
        .field("graphicFadeDuration", &Toggle::graphicFadeDuration)
        .field("isOn",
               std::function<bool(Toggle&, std::string_view)>([](Toggle& t, std::string_view v) {
                   // Toggle's state, like Slider's value and InputField's text, is set through a
                   // WithoutNotify setter. Keep it so, or applying a template could be taken for a
                   // change made by the player.
                   bool on = false;
                   if (!parseField(v, on)) return false;
                   t.setIsOnWithoutNotify(on);
                   return true;
               }))
        .reference(
            "group", std::function<void(Toggle&, Object*)>([](Toggle& t, Object* target) {
                // The reference arrives as an object, so the group component is looked up on it. A
                // null target clears the group, and the test keeps getComponent from being called
                // through a null pointer.
                t.setGroup(target ? target->getComponent<ToggleGroup>() : nullptr);
            }),
            [](const Toggle& t) -> Object* {
                // The reverse of the setter: it returns the object that holds the group, or null
                // without one, so what is read here can be passed back to the setter and give the
                // same group.
                ToggleGroup* group = t.group();
                return group ? &group->object() : nullptr;
            },
            &isComponentOf<ToggleGroup>);
    Registry::define<ToggleGroup>("ToggleGroup")
        .field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    auto slider = Registry::define<Slider>("Slider");
    selectableFields(slider);
    // The range is written straight to its members, while value goes through a setter. A value
    // applied before its range therefore reaches the setter while the earlier range is still in
    // place.
    slider.reference<RectTransform>("fillRect", &Slider::fillRect)
        .reference<RectTransform>("handleRect", &Slider::handleRect)
        .enumField("direction", &Slider::direction,
                   {{"LeftToRight", Slider::Direction::LeftToRight},
                    {"RightToLeft", Slider::Direction::RightToLeft},
                    {"BottomToTop", Slider::Direction::BottomToTop},
                    {"TopToBottom", Slider::Direction::TopToBottom}})
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", via(&Slider::setValueWithoutNotify));

    auto input = Registry::define<InputField>("InputField");
    selectableFields(input);
    input.reference<Text>("textComponent", &InputField::textComponent)
        .reference<Graphic>("placeholder", &InputField::placeholder)
        .enumField("contentType", &InputField::contentType,
                   {{"Standard", InputField::ContentType::Standard},
                    {"IntegerNumber", InputField::ContentType::IntegerNumber},
                    {"DecimalNumber", InputField::ContentType::DecimalNumber},
                    {"Alphanumeric", InputField::ContentType::Alphanumeric},
                    {"Password", InputField::ContentType::Password}})
        .field("characterLimit", &InputField::characterLimit)
        .field("caretColor", &InputField::caretColor)
        .field("text", std::function<bool(InputField&, std::string_view)>(
                           [](InputField& f, std::string_view v) {
                               // Any string is accepted, so this field never fails. The text is
                               // handed on whole, and nothing here checks it against contentType
                               // or characterLimit.
                               f.setTextWithoutNotify(std::string(v));
                               return true;
                           }));

    // The two references name RectTransforms; the rest are plain settings written directly, with
    // no setter in between.
    Registry::define<ScrollRect>("ScrollRect")
        .reference<RectTransform>("content", &ScrollRect::content)
        .reference<RectTransform>("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .enumField("movementType", &ScrollRect::movementType,
                   {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                    {"Elastic", ScrollRect::MovementType::Elastic},
                    {"Clamped", ScrollRect::MovementType::Clamped}})
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("handOverCrossDrags", &ScrollRect::handOverCrossDrags);
}

}  // namespace

// A new UI component becomes available to templates once its define is added to one of these five
// functions, or to a new one called from here.
void registerCanvasComponents() {
    registerRect();
    registerCanvas();
    registerGraphics();
    registerLayout();
    registerWidgets();
}

}  // namespace qv
