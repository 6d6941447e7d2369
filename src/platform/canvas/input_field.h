#pragma once
// A single-line text box. A tap selects it and puts the caret at the end;
// while selected, typed text from the host (EventSystem::textInput) is
// inserted at the caret and editing keys move it or delete. Enter submits and
// lets go; the placeholder shows while the text is empty. The text stays on
// one line: when it is wider than its box, the box shows the stretch around
// the caret, so the caret never leaves it.

#include <string>

#include "platform/canvas/selectable.h"
#include "platform/canvas/ui_event.h"

namespace qv {

class Image;
class Text;

class InputField : public Selectable,
                   public PointerClickHandler,
                   public TextInputHandler,
                   public UpdateSelectedHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    InputField() { transition = Transition::ColorTint; }

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0: none
    Color caretColor{0.2f, 0.2f, 0.25f, 1};
    float caretWidth = 4;          // canvas units
    float caretBlinkRate = 0.85f;  // blinks a second

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    // Caret position in code points from the start.
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);

    void onPointerClick(PointerEventData& e) override;
    void onSelect(BaseEventData& e) override;
    void onDeselect(BaseEventData& e) override;
    void onTextInput(const std::string& utf8) override;
    bool onKey(UiKey key) override;
    void onUpdateSelected(BaseEventData& e) override;
    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    bool accepts(char32_t c, const std::u32string& before) const;
    void changed(bool notify);
    void refreshDisplay();
    void scrollToCaret(Text& t, const std::string& shown);
    void placeCaret();
    Image* caretImage();

    std::string text_;
    int caret_ = 0;
    // The stretch of the shown text in view: where it starts (bytes of the
    // shown text) and its left edge in the whole line (text box units).
    std::size_t viewStart_ = 0;
    float viewLeft_ = 0;
    bool focused_ = false;
    float blink_ = 0;
    Ref<Image> caret_image_;
};

}  // namespace qv
