/*
 * Keeps an editable UTF-8 string, shows it through a text component and draws a blinking caret
 * over it. Selection by the event system gives and takes focus, and typed text and keys count only
 * while focused. Edits change text_ and caret_, then go through changed, which refreshes the
 * display before listeners hear of it. The caret is counted in characters and turned into a byte
 * offset only for drawing. When the line is wider than its box, just the part around the caret is
 * given to the text component, and viewStart_ records where that part begins.
 */
#include "platform/canvas/input_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/text.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

void InputField::setText(const std::string& text) {
    // Malformed UTF-8 is decoded and encoded again before the limit is applied. A limit of zero or
    // less means no limit.
    std::string clean = isValidUtf8(text) ? text : fromCodePoints(toCodePoints(text));
    if (characterLimit > 0) clean = cutToChars(clean, static_cast<std::size_t>(characterLimit));
    // Setting the same text again sends no event, so a listener that writes back the value it was
    // given does not loop.
    if (clean == text_) return;
    text_ = clean;
    // Shorter text may end before the old caret, and later edits use caret_ as an index without
    // checking it.
    caret_ = std::min(caret_, static_cast<int>(charCount(text_)));
    changed(true);
}

void InputField::setTextWithoutNotify(const std::string& text) {
    text_ = characterLimit > 0 ? cutToChars(text, static_cast<std::size_t>(characterLimit)) : text;
    caret_ = std::min(caret_, static_cast<int>(charCount(text_)));
    changed(false);
}

void InputField::setCaretPosition(int position) {
    // The clamp lets the Left and Right keys pass a position one beyond either end. Restarting the
    // blink shows the caret right after a move.
    caret_ = std::clamp(position, 0, static_cast<int>(charCount(text_)));
    blink_ = 0;
    refreshDisplay();
}

void InputField::changed(bool notify) {
    refreshDisplay();
    if (notify) onValueChanged.invoke(world(), text_);
}

void InputField::refreshDisplay() {
    if (Text* t = textComponent.get()) {
        // What is typed shows as typed: a "<" starts no markup, and the caret's
        // byte offsets stay those of the text.
        t->style.richText = false;
        scrollToCaret(
            *t, contentType == ContentType::Password ? std::string(charCount(text_), '*') : text_);
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
    // Comes last because it needs the text as shown and the viewStart_ that scrollToCaret has just
    // set.
    placeCaret();
}

void InputField::scrollToCaret(Text& t, const std::string& shown) {
    t.style.wrap = false;
    // The whole text is set first so that its full width can be measured; it is replaced by the
    // visible part at the end if it does not fit.
    t.text = shown;
    viewStart_ = 0;
    const TextLayout& whole = t.layout();
    const float boxWidth = t.rectTransform().rect().size.x;
    if (whole.lines.empty() || !(boxWidth > 0) || whole.size.x <= boxWidth) {
        viewLeft_ = 0;
        return;
    }
    // x of each character's start (and of the end) along the whole line: a
    // character without ink (a space) starts where the next one does.
    std::vector<std::size_t> bytes;
    for (std::size_t pos = 0; pos < shown.size();) {
        bytes.push_back(pos);
        decodeUtf8(shown, pos);
    }
    const std::size_t n = bytes.size();
    bytes.push_back(shown.size());
    const TextLine& line = whole.lines.front();
    std::vector<float> x(n + 1, line.left + line.width);
    for (const GlyphQuad& q : whole.quads) {
        // Finds the character whose bytes hold the glyph's source: with starts 0, 1 and 3, source
        // 1 gives index 1. The search leaves out the added end offset, so a glyph never lands past
        // the last character.
        const auto k = static_cast<std::size_t>(
            std::upper_bound(bytes.begin(), bytes.end() - 1, q.source) - bytes.begin() - 1);
        x[k] = std::min(x[k], q.min.x);
    }
    for (std::size_t k = n; k-- > 0;) x[k] = std::min(x[k], x[k + 1]);
    // Right-to-left runs do not grow along the line; such text shows whole.
    if (!std::is_sorted(x.begin(), x.end())) return;
    const float caretX = x[static_cast<std::size_t>(std::clamp(caret_, 0, static_cast<int>(n)))];
    // Moves the view only as far as the caret requires, starting from where it was on the last
    // call. In a box of 100 with the caret at 132, a view at 0 moves to 32.
    viewLeft_ = std::clamp(viewLeft_, caretX - boxWidth, caretX);
    // The line starts left of the box when it is aligned to the right.
    viewLeft_ = std::clamp(viewLeft_, x[0], std::max(x[0], x[n] - boxWidth));
    constexpr float kSlack = 0.5f;  // canvas units of rounding
    // Only whole characters are shown. With 15 characters of 12 units and the view at 32, the
    // first is number 3, at 36, and the part ends before number 11, at 132, where the caret
    // stands.
    std::size_t first = 0;
    while (first < n && x[first] < viewLeft_ - kSlack) ++first;
    std::size_t last = first;
    while (last < n && x[last + 1] - x[first] <= boxWidth + kSlack) ++last;
    viewStart_ = bytes[first];
    t.text = shown.substr(bytes[first], bytes[last] - bytes[first]);
}

Image* InputField::caretImage() {
    if (Image* img = caret_image_.get()) return img;
    Text* t = textComponent.get();
    if (!t) return nullptr;
    // The caret lives beside the text, drawn over it. It is placed from the
    // text as drawn (already right-aligned in a right-to-left UI), so the
    // mirror rule must not move it a second time.
    Object& o = world().create("Caret", &t->object());
    RectTransform::of(o).setMirror(false);
    auto& img = o.addComponent<Image>();
    // Otherwise the caret could be hit by the raycaster in front of the field's own graphics.
    img.raycastTarget = false;
    img.color = caretColor;
    o.setLayer(t->object().layer());
    caret_image_ = &img;
    return &img;
}

void InputField::placeCaret() {
    // The caret object is made on first focus; a field that was never focused goes without one.
    Image* img = focused_ ? caretImage() : caret_image_.get();
    if (!img) return;
    Text* t = textComponent.get();
    // Shown for the first half of each period: at a rate of 2, 0.1 seconds gives 0.2 and shows it,
    // 0.3 gives 0.6 and hides it. Blinking changes only the alpha, so the object stays active
    // while focused.
    bool visible = focused_ && t && std::fmod(blink_ * caretBlinkRate, 1.0f) < 0.5f;
    img->object().setActive(focused_ && t);
    img->color = caretColor.withAlpha(visible ? caretColor.a : 0.0f);
    if (!t || !focused_) return;
    // Offset of the caret in the shown text (stars for passwords are one byte each).
    std::size_t byte = contentType == ContentType::Password
                           ? static_cast<std::size_t>(caret_)
                           : substringChars(text_, 0, static_cast<std::size_t>(caret_)).size();
    // Makes the offset relative to the visible part. Taking the smaller value keeps the unsigned
    // subtraction from wrapping below zero.
    byte -= std::min(byte, viewStart_);
    float lineHeight = 0;
    glm::vec2 at = t->caretPosition(byte, &lineHeight);
    RectTransform& rt = RectTransform::of(img->object());
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot at the top centre makes the caret hang down from the position the text reports.
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({caretWidth, lineHeight});
    // The text's own rectangle is the caret's parent space.
    RectTransform& trt = t->rectTransform();
    glm::vec2 centre = trt.rect().center();
    // Anchored positions count from the anchors, here the middle of the text's rectangle, so its
    // centre is taken off.
    rt.setAnchoredPosition(at - centre);
}

void InputField::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    // Asks only for selection; focus itself is taken in onSelect.
    world().service<EventSystem>().setSelected(&object());
}

void InputField::onSelect(BaseEventData& e) {
    Selectable::onSelect(e);
    if (!isInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(charCount(text_));
    blink_ = 0;
    refreshDisplay();
}

void InputField::onDeselect(BaseEventData& e) {
    Selectable::onDeselect(e);
    // Without focus there is no edit to end, so onEndEdit is not sent, for example after onDisable
    // has already dropped the focus.
    if (!focused_) return;
    focused_ = false;
    placeCaret();
    onEndEdit.invoke(world(), text_);
}

bool InputField::accepts(char32_t c, const std::u32string& before) const {
    // Control characters are refused for every content type, so line breaks and tabs never enter
    // by typing.
    if (c < 0x20 || c == 0x7f) return false;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // `before` is the text left of the caret, so a minus is taken only at the very start.
            return (c >= '0' && c <= '9') || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && before.empty()) ||
                   ((c == '.' || c == ',') && before.find(U'.') == std::u32string::npos &&
                    before.find(U',') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::onTextInput(const std::string& utf8) {
    if (!focused_ || !isInteractable()) return;
    std::u32string cps = toCodePoints(text_);
    bool any = false;
    // Characters are checked one at a time against the text as it grows, so refused ones drop out
    // and the rest stay: typing 1-2 into an empty integer field leaves 12. The whole input causes
    // a single change event.
    for (char32_t c : toCodePoints(utf8)) {
        if (characterLimit > 0 && static_cast<int>(cps.size()) >= characterLimit) break;
        std::u32string before = cps.substr(0, static_cast<std::size_t>(caret_));
        if (!accepts(c, before)) continue;
        cps.insert(cps.begin() + caret_, c);
        ++caret_;
        any = true;
    }
    if (!any) return;
    text_ = fromCodePoints(cps);
    blink_ = 0;
    changed(true);
}

bool InputField::onKey(UiKey key) {
    if (!focused_) return false;
    std::u32string cps = toCodePoints(text_);
    int n = static_cast<int>(cps.size());
    blink_ = 0;
    switch (key) {
        case UiKey::Backspace:
            if (caret_ > 0) {
                cps.erase(cps.begin() + caret_ - 1);
                --caret_;
                text_ = fromCodePoints(cps);
                changed(true);
            }
            // The key counts as handled even at the start of the text, where there is nothing to
            // erase.
            return true;
        case UiKey::Delete:
            if (caret_ < n) {
                cps.erase(cps.begin() + caret_);
                text_ = fromCodePoints(cps);
                changed(true);
            }
            return true;
        case UiKey::Left:
            setCaretPosition(caret_ - 1);
            return true;
        case UiKey::Right:
            setCaretPosition(caret_ + 1);
            return true;
        case UiKey::Home:
            setCaretPosition(0);
            return true;
        case UiKey::End:
            setCaretPosition(n);
            return true;
        case UiKey::Enter:
            // Listeners get the submitted text before the selection is cleared.
            onSubmit.invoke(world(), text_);
            world().service<EventSystem>().setSelected(nullptr);
            return true;
        case UiKey::Escape:
            // Leaves the text as typed; nothing is restored.
            world().service<EventSystem>().setSelected(nullptr);
            return true;
        case UiKey::Up:
        case UiKey::Down:
            return false;
    }
    return false;
}

void InputField::onUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    // Unscaled time keeps the blink rate independent of the game's time scale.
    blink_ += time().unscaledDeltaTime;
    placeCaret();
}

void InputField::onEnable() {
    Selectable::onEnable();
    refreshDisplay();
}

void InputField::onDisable() {
    Selectable::onDisable();
    // Focus still held at this point is dropped without sending onEndEdit.
    if (focused_) {
        focused_ = false;
        if (Image* img = caret_image_.get()) img->object().setActive(false);
    }
}

std::unique_ptr<Component> InputField::clone() const {
    auto c = std::make_unique<InputField>();
    copySelectableFields(*c);
    c->contentType = contentType;
    c->characterLimit = characterLimit;
    c->caretColor = caretColor;
    c->caretWidth = caretWidth;
    c->caretBlinkRate = caretBlinkRate;
    // The text is copied directly, without a change event; focus, caret and view are those of a
    // new field.
    c->text_ = text_;
    return c;
}

}  // namespace qv
