#pragma once
// A label: rich text (colour, bold and size tags) laid out in the object's
// rectangle with the font library, wrapped, aligned and fitted (truncated or
// shrunk to the best size). Its preferred size is valid the moment the text is
// set, so code can size a bubble to a message in the same frame; owners that
// follow the text's size listen to onLayoutChanged, raised at the frame's
// layout pass after the text, its style or its box changed.
//
// The colour is the graphic's colour; tag colours replace its rgb.

#include <memory>
#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_provider.h"
#include "platform/render/font/text_layout.h"
#include "platform/render/font/text_style.h"

namespace qv {

class FontLibrary;

class Text : public Graphic, public LayoutProvider {
  public:
    std::string text;
    TextStyle style;
    // In a right-to-left UI a left-aligned text aligns right and a
    // right-aligned one left; off for a text whose start is held by something
    // else (a count that begins with blanks for the icon drawn over them).
    bool mirror = true;

    UiEvent<> onLayoutChanged;

    // The layout in the current rectangle.
    const TextLayout& layout();
    // Device pixels per canvas unit of the canvas above (1 without one).
    float pixelScale() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    // Local position (top of the line, x) of the caret before the character
    // at this byte offset of `text`, and the line height.
    glm::vec2 caretPosition(std::size_t byteOffset, float* lineHeight = nullptr);

    std::shared_ptr<Texture> mainTexture() const override;
    const char* shaderName() const override { return "text"; }
    std::unique_ptr<Component> clone() const override;

  protected:
    void populateMesh(UiMesh& mesh) override;
    bool layoutInputsChanged() override;

  private:
    FontLibrary& library() const;
    TextStyle layoutStyle() const;
    HAlign drawnAlign() const;
    glm::vec2 box() const;

    std::shared_ptr<const TextLayout> layout_;
    std::string lastText_;
    TextStyle lastStyle_;
    HAlign lastAlign_ = HAlign::Left;  // as drawn: the UI's direction may turn it
    glm::vec2 lastBox_{-1};
    float lastScale_ = 0;
    bool polledOnce_ = false;
};

}  // namespace qv
