#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/input_field.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/canvas/ui_direction.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

class WidgetsTest : public UiFixture {
  protected:
    Toggle& toggle(const char* name, glm::vec2 at, ToggleGroup* group = nullptr) {
        Toggle& t = image(name, at, {150, 150}).object().addComponent<Toggle>();
        t.setGroup(group);
        t.onValueChanged.add(*root, [this, name](bool on) {
            changes.push_back(std::string(name) + (on ? "+" : "-"));
        });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(WidgetsTest, ToggleRaisesOnlyRealChanges) {
    Toggle& t = toggle("t", {0, 0});
    t.setIsOn(true);
    t.setIsOn(true);
    t.setIsOnWithoutNotify(false);
    tap({0, 0});
    tap({0, 0});
    EXPECT_EQ(changes, (std::vector<std::string>{"t+", "t+", "t-"}));
    t.setInteractable(false);
    tap({0, 0});
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WidgetsTest, GroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    auto& group = world.create("tabs", root).addComponent<ToggleGroup>();
    Toggle& a = toggle("a", {-200, 0}, &group);
    Toggle& b = toggle("b", {200, 0}, &group);
    frame();  // the group's first frame turns the first toggle on
    EXPECT_TRUE(a.isOn());
    changes.clear();

    tap({200, 0});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    changes.clear();
    tap({200, 0});     // the one on cannot be tapped off
    b.setIsOn(false);  // nor turned off from code
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(changes.empty());
    a.setIsOn(true);  // from code, the others follow
    EXPECT_EQ(changes, (std::vector<std::string>{"b-", "a+"}));

    group.allowSwitchOff = true;
    changes.clear();
    tap({-200, 0});
    EXPECT_FALSE(group.anyTogglesOn());
    EXPECT_EQ(changes, std::vector<std::string>{"a-"});
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragAlongItsTrack) {
    RectTransform& track = rect("slider", {0, 0}, {400, 60});
    Slider& slider = track.object().addComponent<Slider>();
    track.object().addComponent<Image>();
    RectTransform& fill = rect("fill", {0, 0}, {0, 0}, &track.object());
    fill.stretchToParent();
    RectTransform& handle = rect("handle", {0, 0}, {40, 40}, &track.object());
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    std::vector<float> values;
    slider.onValueChanged.add(*root, [&](float v) { values.push_back(v); });

    press({-100, 0});  // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    moveTo({100, 10});
    moveTo({900, 0});  // past the end: clamped
    release();
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1}));
    frame();
    EXPECT_EQ(fill.rect().size.x, 400);
    EXPECT_EQ(handle.worldCorners()[0].x, 200 - 20);

    slider.maxValue = 10;
    slider.wholeNumbers = true;
    tap({-200 + 400 * 0.33f, 0});
    EXPECT_EQ(slider.value(), 3);
    frame();
    EXPECT_FLOAT_EQ(fill.rect().size.x, 400 * 0.3f);
}

TEST_F(WidgetsTest, InputFieldEditsTypedTextAtTheCaret) {
    InputField& field = image("field", {0, 0}, {600, 120}).object().addComponent<InputField>();
    Text& text = rect("text", {0, 0}, {560, 100}, &field.object()).object().addComponent<Text>();
    Text& hint = rect("hint", {0, 0}, {560, 100}, &field.object()).object().addComponent<Text>();
    hint.text = "Your name";
    field.textComponent = &text;
    field.placeholder = &hint;
    field.characterLimit = 6;
    std::vector<std::string> submitted;
    field.onSubmit.add(*root, [&](const std::string& s) { submitted.push_back(s); });

    events->textInput("ignored");  // nothing selected yet
    tap({0, 0});
    ASSERT_TRUE(field.isFocused());
    events->textInput("héllo");
    events->keyDown(UiKey::Left);
    events->keyDown(UiKey::Backspace);  // removes the second l
    events->textInput("wor");           // only two fit the limit
    EXPECT_EQ(field.text(), "hélwoo");
    EXPECT_EQ(text.text, "hélwoo");
    EXPECT_FALSE(hint.enabled());
    events->keyDown(UiKey::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"hélwoo"});
    EXPECT_FALSE(field.isFocused());

    field.setText("");
    field.contentType = InputField::ContentType::IntegerNumber;
    EXPECT_TRUE(hint.enabled());
    tap({0, 0});
    events->textInput("-4a2.5");
    EXPECT_EQ(field.text(), "-425");

    // Typed markup is shown as typed, each character where the caret counts it.
    field.setText("");
    field.contentType = InputField::ContentType::Standard;
    field.characterLimit = 40;
    text.style.richText = true;
    events->textInput("<size=300>x");
    EXPECT_EQ(text.text, "<size=300>x");
    EXPECT_FALSE(text.style.richText);
}

TEST_F(WidgetsTest, LongInputKeepsTheCaretInItsBox) {
    InputField& field = image("field", {0, 0}, {600, 120}).object().addComponent<InputField>();
    Text& text = rect("text", {0, 0}, {560, 100}, &field.object()).object().addComponent<Text>();
    field.textComponent = &text;
    tap({0, 0});
    std::string typed;
    for (int i = 0; i < 600; ++i) typed += static_cast<char>('a' + i % 26);
    events->textInput(typed);
    frame();
    EXPECT_EQ(field.text(), typed);
    EXPECT_EQ(text.layout().lineCount(), 1);
    const UiRect box = text.rectTransform().rect();
    // The caret is the text's one child, anchored at the text box's centre.
    const auto caretInBox = [&] {
        ASSERT_EQ(text.object().children().size(), 1u);
        const float x = RectTransform::of(*text.object().children().front()).anchoredPosition().x +
                        box.center().x;
        EXPECT_GE(x, box.min.x - 1);
        EXPECT_LE(x, box.max().x + 1);
    };
    // At the end: the box shows the last characters, as wide as fits.
    caretInBox();
    EXPECT_LT(text.text.size(), typed.size());
    EXPECT_TRUE(typed.ends_with(text.text)) << text.text;
    EXPECT_LE(text.layout().size.x, box.size.x + 0.5f);
    EXPECT_GT(text.layout().size.x, box.size.x * 0.8f);
    // Home brings back the start; moving right a little does not scroll.
    events->keyDown(UiKey::Home);
    caretInBox();
    EXPECT_TRUE(typed.starts_with(text.text));
    const std::string start = text.text;
    events->keyDown(UiKey::Right);
    EXPECT_EQ(text.text, start);
    // Deleting back to a short text shows it whole.
    field.setText("short");
    EXPECT_EQ(text.text, "short");
    caretInBox();
    // A right-aligned field scrolls the same way.
    text.style.hAlign = HAlign::Right;
    field.setText(typed);
    events->keyDown(UiKey::End);
    caretInBox();
    EXPECT_TRUE(typed.ends_with(text.text));
    events->keyDown(UiKey::Home);
    caretInBox();
    EXPECT_TRUE(typed.starts_with(text.text)) << text.text;
}

TEST_F(WidgetsTest, RightToLeftCaretStandsAtTheEndOfTheTextAsDrawn) {
    InputField& field = image("field", {0, 0}, {600, 120}).object().addComponent<InputField>();
    Text& text = rect("text", {0, 0}, {560, 100}, &field.object()).object().addComponent<Text>();
    field.textComponent = &text;
    world.service<UiDirection>().setRightToLeft(true);
    frame();
    tap({0, 0});
    events->textInput("light");
    frame();
    ASSERT_EQ(text.object().children().size(), 1u);
    const auto centreX = [](const RectTransform& rt) {
        const auto c = rt.worldCorners();
        return (c[0].x + c[2].x) / 2;
    };
    // The line is drawn against the right edge; the caret follows its last
    // letter rather than the mirror image of that place.
    const TextLine& line = text.layout().lines.front();
    const float inkEnd = text.rectTransform().worldCorners()[0].x + line.left + line.width;
    EXPECT_GT(line.left, 300);
    EXPECT_NEAR(centreX(RectTransform::of(*text.object().children().front())), inkEnd, 3);
    // Back at the start the caret stands before the first letter.
    events->keyDown(UiKey::Home);
    frame();
    EXPECT_NEAR(centreX(RectTransform::of(*text.object().children().front())), inkEnd - line.width,
                3);
}

}  // namespace
}  // namespace qv
