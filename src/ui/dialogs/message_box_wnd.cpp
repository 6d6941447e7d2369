/*
 * Shows one box in several forms: a question with buttons, a toast that closes itself, or a box
 * with the ad buttons. Each Show stores its style in statics of the game context, calls Open and
 * only then fills in the texts, because OnOpen reads the style and finds the text objects. A click
 * goes through press, which runs one callback and closes the box. Closing puts the styles back to
 * their defaults, so a style lasts for one box.
 */
#include "ui/dialogs/message_box_wnd.h"

#include "core/game_log.h"
#include "data/languages_manager.h"
#include "data/ui_localization.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/world.h"
#include "ui/dialogs/auto_close.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {
namespace {

constexpr float kUnderlineMargin = 20;  // units beside the ad cancel label

// Kept per game rather than per window, so a style can be set before the box is opened.
struct ClassStyles {
    MessageBoxWnd::Style style = MessageBoxWnd::Style::OK_CANCLE;
    MessageBoxWnd::StyleExt styleExt = MessageBoxWnd::StyleExt::Solid;
};

ClassStyles& styles() {
    return GameContext::current().statics<ClassStyles>(typeid(ClassStyles));
}

void setActive(World& world, ObjectId id, bool active) {
    if (Object* o = world.get(id)) o->setActive(active);
}

}  // namespace

MessageBoxWnd::Style MessageBoxWnd::MsgBoxStyle() {
    return styles().style;
}
void MessageBoxWnd::SetMsgBoxStyle(Style style) {
    styles().style = style;
}
MessageBoxWnd::StyleExt MessageBoxWnd::MsgBoxStyleExt() {
    return styles().styleExt;
}
void MessageBoxWnd::SetMsgBoxStyleExt(StyleExt style) {
    styles().styleExt = style;
}

// Replaces {n} with args[n]: "{0} of {1}" with "3" and "10" gives "3 of 10". Braces that are
// empty, hold anything but digits or name a missing argument are copied as they stand. Inserted
// text is not searched again, so an argument may itself contain "{0}".
std::string MessageBoxWnd::formatArgs(const std::string& text,
                                      const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t close = text.find('}', i);
            // The second test rejects "{}", which would leave no digits to convert.
            if (close != std::string::npos && close > i + 1) {
                std::string_view digits(text.data() + i + 1, close - i - 1);
                bool number = digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (number) {
                    std::size_t n = std::stoul(std::string(digits));
                    if (n < args.size()) {
                        out += args[n];
                        // Jumps to the closing brace; the loop's own increment then steps past it.
                        // In "{0} left", i goes from 0 to 2 and goes on at 3.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

Object* MessageBoxWnd::okButton() const {
    return WndObject() ? WndObject()->world().get(mBtnOK) : nullptr;
}
Object* MessageBoxWnd::cancelButton() const {
    return WndObject() ? WndObject()->world().get(mBtnCancle) : nullptr;
}
Object* MessageBoxWnd::grayFilter() const {
    return WndObject() ? WndObject()->world().get(mGrayFilter) : nullptr;
}

bool MessageBoxWnd::OnOpen() {
    BoxWindow::OnOpen();
    // The order matters: Init finds the buttons that SetWndStyle switches, and SetWndStyleExt
    // comes last because a toast hides them again.
    Init();
    SetWndStyle();
    SetWndStyleExt();
    return true;
}

void MessageBoxWnd::Init() {
    mTitle = dialog::textOf(Control("Title"));
    mContent = dialog::textOf(Control("Content"));
    Object* sure = Control("BtnSure");
    Object* cancel = Control("BtnCancel");
    mBtnOK = sure ? sure->id() : ObjectId{};
    mBtnCancle = cancel ? cancel->id() : ObjectId{};
    // Searched below its own button, since both labels are named "Text".
    mBtnOKText = dialog::textOf(Control("Text", sure));
    mBtnCancleText = dialog::textOf(Control("Text", cancel));
    Object* close = Control("CloseBtn");
    mCloseBtn = close ? close->id() : ObjectId{};
    Object* filter = Control("Alpha");
    mGrayFilter = filter ? filter->id() : ObjectId{};
    bindButtons();
    // The close button counts as cancel. It is bound only here because, unlike the other two, it
    // is not exchanged for an ad button.
    dialog::onClick(close, [this](Object* pressed) { OnClickIbtnCancle(pressed); });
}

// Works on the buttons that mBtnOK and mBtnCancle name at the moment, so it must run again
// whenever those ids change.
void MessageBoxWnd::bindButtons() {
    dialog::onClick(okButton(), [this](Object* pressed) { OnClickIbtnSure(pressed); });
    dialog::onClick(cancelButton(), [this](Object* pressed) { OnClickIbtnCancle(pressed); });
}

void MessageBoxWnd::ChangeWndStyleExt(bool back, bool ok, bool cancel) {
    Object* w = WndObject();
    if (!w) return;
    setActive(w->world(), mGrayFilter, back);
    setActive(w->world(), mBtnOK, ok);
    setActive(w->world(), mBtnCancle, cancel);
}

void MessageBoxWnd::SetWndStyle() {
    switch (styles().style) {
        case Style::OK_CANCLE:
            ChangeWndStyleExt(true, true, true);
            break;
        case Style::OK:
            ChangeWndStyleExt(true, true, false);
            break;
        case Style::CANCLE:
            ChangeWndStyleExt(true, false, true);
            break;
        case Style::NONE:
            ChangeWndStyleExt(false, false, false);
            break;
    }
}

void MessageBoxWnd::SetWndStyleExt() {
    Object* w = WndObject();
    if (!w) return;
    StyleExt ext = styles().styleExt;
    // A solid box keeps the buttons and backdrop that SetWndStyle chose. Any other value makes a
    // toast without them that closes itself, and Alpha also fades it.
    if (ext == StyleExt::Solid) return;
    if (ext == StyleExt::Alpha) {
        auto& tweens = w->world().service<Tweens>();
        CanvasGroup& group = CanvasGroupOf();
        // The box may close before the delayed fade ends, so the tween tests a ref at each use.
        Ref<CanvasGroup> g(&group);
        tweens
            .to([g] { return g ? g->alpha : 0.0f; },
                [g](float a) {
                    if (g) g->alpha = a;
                },
                0.0f, kFadeSeconds)
            .setDelay(kFadeDelay)
            .setTarget(*w);
        if (Text* content = mContent.get()) {
            Ref<Text> t(content);
            tweens
                .to([t] { return t ? t->color.a : 0.0f; },
                    [t](float a) {
                        if (t) t->color.a = a;
                    },
                    0.0f, kFadeSeconds)
                .setDelay(kFadeDelay)
                .setTarget(*w);
        }
    }
    // Added only once, so an object that already has the component does not get a second timer.
    if (!w->getComponent<AutoClose>()) w->addComponent<AutoClose>();
    ChangeWndStyleExt(false, false, false);
}

// Called after the texts are set, because the title's visibility depends on its present text. It
// also makes a content text visible again whose colour alpha has reached zero.
void MessageBoxWnd::settleTexts() {
    if (Text* content = mContent.get(); content && content->color.a <= 0) content->color.a = 1;
    // A box without a title gives its space to the content.
    if (Text* title = mTitle.get()) title->object().setActive(!title->text.empty());
}

// An empty label means the localized default, so callers can give just one of the two.
void MessageBoxWnd::setDefaultLabels(const std::string& ok, const std::string& cancel) {
    dialog::setText(mBtnOKText.get(), ok.empty() ? UILocalization::Name(OKBtnLable) : ok);
    dialog::setText(mBtnCancleText.get(),
                    cancel.empty() ? UILocalization::Name(CancleBtnLable) : cancel);
}

void MessageBoxWnd::Show(const std::string& content, Style styl) {
    Show(content, styl, std::vector<std::string>{});
}

void MessageBoxWnd::Show(const std::string& content, Style styl,
                         const std::vector<std::string>& Args) {
    styles().style = styl;
    Open();
    if (!content.empty()) {
        // Here content is a localization key; the overload with btnOkText and ShowTopLayer show
        // theirs as given. Empty content leaves the present text alone.
        std::string text = UILocalization::Name(content);
        dialog::setText(mContent.get(), Args.empty() ? text : formatArgs(text, Args));
    }
    setDefaultLabels({}, {});
    settleTexts();
}

void MessageBoxWnd::Show(const std::string& content, Style styl, const std::string& btnOkText) {
    styles().style = styl;
    Open();
    if (!content.empty()) dialog::setText(mContent.get(), content);
    setDefaultLabels(btnOkText, {});
    settleTexts();
}

void MessageBoxWnd::Show(const std::string& content, StyleExt styl,
                         const std::vector<std::string>& Args) {
    // Only the extended style is set. Whether buttons show for Solid still depends on the basic
    // style, which is OK_CANCLE after a close.
    styles().styleExt = styl;
    GameLog::Debug("MessageBox:" + content);
    Open();
    if (!content.empty()) {
        std::string text = LanguagesManager::Instance().GetItem(content);
        dialog::setText(mContent.get(), Args.empty() ? text : formatArgs(text, Args));
    }
    setDefaultLabels({}, {});
    settleTexts();
}

void MessageBoxWnd::ShowTopLayer(const std::string& content, Style styl,
                                 const std::string& okBtnLable, const std::string& quitBtnLable) {
    styles().style = styl;
    // The layer is changed only while the window has no object; a box that is already there keeps
    // its own.
    if (!WndObject()) mCanvasLayer = ECanvasLayer::Guide;
    Open();
    if (!content.empty()) dialog::setText(mContent.get(), content);
    setDefaultLabels(okBtnLable, quitBtnLable);
    settleTexts();
}

void MessageBoxWnd::Show(const std::string& title, const std::string& content, Style styl,
                         const std::string& btnOkText, const std::string& btnCancelText,
                         OnClickOK okEvent, OnClickCancle cancelEvent, bool needShowIcon) {
    // Opens the box and localizes content; title and button labels below are used as given, and an
    // empty label stays empty.
    Show(content, styl);
    Object* w = WndObject();
    if (!w) return;
    World& world = w->world();
    // The pair found by Init is hidden before the ids change, or it would stay visible beside the
    // ad buttons. Without the icon the same pair is found and shown again.
    setActive(world, mBtnOK, false);
    setActive(world, mBtnCancle, false);
    Object* ok = Control(needShowIcon ? "BtnAdOk" : "BtnSure");
    Object* cancel = Control(needShowIcon ? "BtnAdCancel" : "BtnCancel");
    mBtnOK = ok ? ok->id() : ObjectId{};
    mBtnCancle = cancel ? cancel->id() : ObjectId{};
    mBtnOKText = dialog::textOf(Control("Text", ok));
    mBtnCancleText = dialog::textOf(Control("Text", cancel));
    // Both buttons are shown here, whatever styl says.
    setActive(world, mBtnOK, true);
    setActive(world, mBtnCancle, true);
    // The ids may now name the ad buttons, which Init did not bind.
    bindButtons();
    dialog::setText(mTitle.get(), title);
    dialog::setText(mBtnOKText.get(), btnOkText);
    dialog::setText(mBtnCancleText.get(), btnCancelText);
    // Only for the ad pair, and after the label is set, since the line follows its width: 80 units
    // of text give 100.
    if (needShowIcon) dialog::fitUnderline(cancel, mBtnCancleText.get(), kUnderlineMargin);
    OnClickedOk = std::move(okEvent);
    OnClickedCancle = std::move(cancelEvent);
    settleTexts();
}

void MessageBoxWnd::SetTitle(const std::string& text) {
    BoxTexts::SetTitle(text);
    // Run again because an empty title hides its object and a new one must bring it back.
    settleTexts();
}
std::string MessageBoxWnd::BtnOKContent() const {
    return dialog::textValue(mBtnOKText.get());
}
void MessageBoxWnd::SetBtnOKContent(const std::string& text) {
    dialog::setText(mBtnOKText.get(), text);
}
std::string MessageBoxWnd::BtnCancleContent() const {
    return dialog::textValue(mBtnCancleText.get());
}
void MessageBoxWnd::SetBtnCancleContent(const std::string& text) {
    dialog::setText(mBtnCancleText.get(), text);
}

void MessageBoxWnd::OnClickIbtnSure(Object* pressed) {
    press(true, pressed);
}

void MessageBoxWnd::OnClickIbtnCancle(Object* pressed) {
    press(false, pressed);
}

void MessageBoxWnd::press(bool ok, Object* pressed) {
    // The callback runs while the box is still open; Close follows and runs OnCloseEvent, so both
    // can fire for one click.
    dialog::pressOnce(ok ? OnClickedOk : OnClickedCancle, ok ? OnClickedCancle : OnClickedOk,
                      pressed);
    Close();
}

bool MessageBoxWnd::OnClose() {
    // Reset before the base runs OnCloseEvent: a box opened from that callback starts from the
    // defaults, and the style it sets is not overwritten here.
    styles().style = Style::OK_CANCLE;
    styles().styleExt = StyleExt::Solid;
    return BoxWindow::OnClose();
}

}  // namespace qv::game
