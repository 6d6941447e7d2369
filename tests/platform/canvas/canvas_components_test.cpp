/*
 * Builds canvas components by type name through the registry and fills their fields from text, the
 * way a template would, then reads the typed members to see what arrived. Fields that refer to
 * other components are resolved from a target object instead of text.
 */
#include "platform/canvas/canvas_components.h"

#include <gtest/gtest.h>

#include "platform/canvas/image.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// False can mean an unknown field, a field with no text setter, or text the setter refuses.
bool set(const ComponentType& type, Component& c, const char* field, const char* text) {
    const FieldInfo* f = type.field(field);
    return f && f->set && f->set(c, text);
}

TEST(CanvasComponentsTest, TemplatesMakeComponentsAndSetTheirFieldsByName) {
    // Registration has to come before the lookups, which return null for unknown names.
    registerCanvasComponents();
    const ComponentType* image = ComponentRegistry::find("Image");
    ASSERT_NE(image, nullptr);
    auto made = image->make();
    auto& img = dynamic_cast<Image&>(*made);
    EXPECT_TRUE(set(*image, img, "type", "Filled"));
    // Out-of-range text is accepted but clamped, so 1.5 reads back as 1 below.
    EXPECT_TRUE(set(*image, img, "fillAmount", "1.5"));
    // The last two digits are alpha: 0x80 is 128 / 255, about 0.502, hence the tolerance.
    EXPECT_TRUE(set(*image, img, "color", "#ff000080"));
    // A refused value leaves the earlier Filled in place.
    EXPECT_FALSE(set(*image, img, "type", "Wobbly"));
    EXPECT_EQ(img.type, ImageType::Filled);
    EXPECT_EQ(img.fillAmount(), 1);
    EXPECT_NEAR(img.color.a, 0.5f, 0.01f);

    const ComponentType* text = ComponentRegistry::find("Text");
    ASSERT_NE(text, nullptr);
    auto t = text->make();
    auto& label = dynamic_cast<Text&>(*t);
    // One text value sets both the horizontal and the vertical alignment.
    EXPECT_TRUE(set(*text, label, "alignment", "LowerRight"));
    EXPECT_TRUE(set(*text, label, "overflow", "Shrink"));
    EXPECT_TRUE(set(*text, label, "fontSize", "56"));
    EXPECT_EQ(label.style.hAlign, HAlign::Right);
    EXPECT_EQ(label.style.vAlign, VAlign::Bottom);
    EXPECT_EQ(label.style.overflow, TextOverflow::Shrink);
    EXPECT_EQ(label.style.size, 56);

    // Reference fields resolve to components of the target object.
    World world;
    Object& view = world.create("view");
    Object& content = world.create("content", &view);
    auto& scroll = view.addComponent<ScrollRect>();
    const ComponentType* scrollType = ComponentRegistry::find("ScrollRect");
    ASSERT_NE(scrollType, nullptr);
    // The field is handed an Object and picks out its RectTransform.
    scrollType->field("content")->resolve(scroll, &content);
    EXPECT_EQ(scroll.content.get(), content.getComponent<RectTransform>());

    for (const char* name :
         {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "RawImage",
          "UIGradient", "RectMask", "LayoutElement", "HorizontalLayoutGroup", "VerticalLayoutGroup",
          "GridLayoutGroup", "ContentSizeFitter", "Button", "Toggle", "ToggleGroup", "Slider",
          "InputField"})
        EXPECT_NE(ComponentRegistry::find(name), nullptr) << name;
}

}  // namespace
}  // namespace qv
