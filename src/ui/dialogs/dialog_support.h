#pragma once
// What the dialogs share: the click sound, finding texts of a window's
// template by name, and showing a window that exists or opening it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game::dialog {

inline constexpr const char* kClickSound = "ui_common_click";

void playClick();
// The text on the object or, failing that, on its first descendant with one.
Text* textOf(Object* o);
// The window's text shown now ("" without it).
std::string textValue(const Text* t);
// Sets a text (nothing without it).
void setText(Text* t, const std::string& value);
// The group alpha of o (1 without a group).
float alphaOf(Object* o);
void setAlpha(Object* o, float alpha);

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
