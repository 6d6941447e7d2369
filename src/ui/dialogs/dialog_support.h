#pragma once
// What the dialogs share: the click sound, finding texts of a window's
// template by name, the title and content of a box, its placement, button
// wiring and run-once callbacks, and showing a window that exists or opening
// it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "ui/window_style.h"

namespace qv::game::dialog {

inline constexpr const char* kClickSound = "ui_common_click";

void playClick();
// The text on the object or, failing that, on its first descendant with one.
Text* textOf(Object* o);
// The window's text shown now ("" without it).
std::string textValue(const Text* t);
// Sets a text (nothing without it).
void setText(Text* t, const std::string& value);
// Sets a text that came from outside the game (a file or video title, an
// artist, a player's name, what the player typed): shown as it is, its tags
// never read as colour or size markup.
void setPlainText(Text* t, const std::string& value);
// The group alpha of o (1 without a group).
float alphaOf(Object* o);
void setAlpha(Object* o, float alpha);

// A box's callback: the pressed object (none when run on close).
using Callback = std::function<void(Object*)>;

// The title and content texts of a box, found when it opens.
class BoxTexts {
  public:
    std::string Title() const { return textValue(mTitle.get()); }
    void SetTitle(const std::string& text) { setText(mTitle.get(), text); }
    std::string Content() const { return textValue(mContent.get()); }
    void SetContent(const std::string& text) { setText(mContent.get(), text); }

  protected:
    Ref<Text> mTitle, mContent;
};

inline constexpr float kBoxLocalZ = -150;
// A box stands over the dim backdrop, with the currency bar and menu kept as
// they are, and in front of its canvas.
void placeAsBox(WindowStyle& style, Object* window);
// A click on button runs handler with the pressed object.
void onClick(Object* button, Callback handler);
// The click sound, then `chosen` once: both callbacks are cleared before it
// runs, so a callback that opens another box (or closes this one) never sees
// them again.
void pressOnce(Callback& chosen, Callback& other, Object* pressed);
// The "underLine" image under button takes the label's width plus margin.
void fitUnderline(Object* button, const Text* label, float margin);

// Shows the class's window when it is open, else opens it.
template <class W>
std::shared_ptr<W> openOrShow() {
    auto w = W::Instance();
    if (W::Exist())
        w->Show();
    else
        w->Open();
    return w;
}

}  // namespace qv::game::dialog
