/*
 * Binds a window's buttons to actions that raise hints, message boxes, tips, the guide and the
 * loading screen, and fills a scrolling list with sample rows. Control starts in the starter,
 * which makes sure a UI root and the languages are there, then opens the window a frame later. The
 * component on that window hooks up its buttons and list when it starts. Steps that happen later
 * go through the world's Timers with the component as owner, and check that their window still
 * exists before touching it.
 */
#include "ui/showcase/widgets_showcase.h"

#include <fmt/format.h>

#include <sstream>

#include "data/languages_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template_library.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "ui/dialogs/guide_wnd.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/dialogs/tips_wnd.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

constexpr int kTallRow = 200;  // units: a row with a second line
constexpr int kShortRow = 148;
constexpr float kLoadingSeconds = 2.5f;
constexpr float kTipSeconds = 3;

// Texts split at "|".
std::function<bool(WidgetsShowcase&, std::string_view)> listField(
    std::vector<std::string> WidgetsShowcase::*member) {
    // The returned setter replaces the whole list and accepts every text. "a||b" gives "a", "" and
    // "b"; an empty text gives one empty entry, not an empty list.
    return [member](WidgetsShowcase& s, std::string_view text) {
        auto& out = s.*member;
        out.clear();
        std::size_t start = 0;
        // The <= lets a closing "|" count: for "a|" start becomes 2, equal to the size, and one
        // more empty entry is added.
        while (start <= text.size()) {
            std::size_t cut = text.find('|', start);
            out.emplace_back(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
            if (cut == std::string_view::npos) break;
            start = cut + 1;
        }
        return true;
    };
}

// Does nothing when the child or its Text is absent, so a row template may leave parts out.
void setChildText(Object& view, const char* child, const std::string& text) {
    if (Object* o = view.find(child))
        if (auto* t = o->getComponent<Text>()) t->text = text;
}

}  // namespace

// Wraps n round the list: with 3 texts, n = 7 gives entry 1. The result is a reference, so an
// empty list is answered with a static string that outlives the call. n is expected to be 0 or
// more.
const std::string& WidgetsShowcase::pick(const std::vector<std::string>& texts, int n) {
    static const std::string none;
    if (texts.empty()) return none;
    return texts[static_cast<std::size_t>(n) % texts.size()];
}

void WidgetsShowcase::onStart() {
    const std::pair<const char*, void (WidgetsShowcase::*)()> buttons[] = {
        {"Buttons/Hint", &WidgetsShowcase::showHint},
        {"Buttons/Message", &WidgetsShowcase::showMessage},
        {"Buttons/Choose", &WidgetsShowcase::showChoose},
        {"Buttons/Toast", &WidgetsShowcase::showToast},
        {"Buttons/Tip", &WidgetsShowcase::showTip},
        {"Buttons/Guide", &WidgetsShowcase::openGuide},
        {"Buttons/Loading", &WidgetsShowcase::showLoading}};
    // A path without an object or a Button is skipped, so the template need not hold every button.
    // The init-capture gives each handler its own copy of the member pointer.
    for (auto [path, action] : buttons)
        if (Object* o = object().find(path))
            if (auto* b = o->getComponent<Button>())
                b->onClick.add(*this, [this, action = action] { (this->*action)(); });
    // The buttons are already bound here, so a window without a list still has working buttons.
    InfiniteScroll* l = list.get();
    if (!l) return;
    // Rows 0, 4, 8 and so on are tall. The test must stay the same as the one for the subtitle in
    // OnFill, or a second line would appear in a short row.
    l->OnHeight = [](int i) { return i % 4 == 0 ? kTallRow : kShortRow; };
    l->OnFill = [this](int i, Object& view) {
        // Row numbers are shown from 1 with at least two digits: row 0 reads "01", row 11 reads
        // "12".
        setChildText(view, "Badge/Number", fmt::format("{:02}", i + 1));
        setChildText(view, "Title", pick(rows, i));
        // Set both on and off, so a view filled for row 4 and then for row 5 does not keep its
        // second line.
        if (Object* sub = view.find("Subtitle")) sub->setActive(i % 4 == 0);
    };
    // Pulling loads nothing here; it only shows a hint, one text for the top and the other for any
    // other direction.
    l->OnPull = [this](InfiniteScroll::Direction d) {
        HintBoxWnd::Show(d == InfiniteScroll::Direction::Top ? refreshed : loadedMore);
    };
    l->InitData(kRows);
}

void WidgetsShowcase::showHint() {
    // The counter goes up after its old value is used, so the first tap shows the first hint.
    HintBoxWnd::Show(pick(hints, hints_++));
}

void WidgetsShowcase::showMessage() {
    MessageBoxShortcuts::MessageBox(message, std::vector<std::string>{});
}

void WidgetsShowcase::showChoose() {
    if (MessageBoxWnd::Exist()) MessageBoxWnd::Instance()->Close();
    // The texts are copied into the callbacks, which therefore do not need this component to be
    // alive when the player answers.
    std::string yes = choseYes, no = choseNo;
    MessageBoxWnd::Instance()->Show(
        chooseTitle, chooseContent, MessageBoxWnd::Style::OK_CANCLE, chooseOk, chooseCancel,
        [yes](Object*) { HintBoxWnd::Show(yes); }, [no](Object*) { HintBoxWnd::Show(no); }, false);
}

void WidgetsShowcase::showToast() {
    MessageBoxShortcuts::MessageBox(MessageBoxWnd::StyleExt::Alpha, toast,
                                    std::vector<std::string>{});
}

void WidgetsShowcase::showTip() {
    TipsWnd::Instance()->SetText(pick(tips, tips_++));
    // The tutorial hides its tip when the step is done; here a few seconds on.
    int shown = tips_;
    // Each timer remembers the count after its own tip. If a second tip comes within 3 seconds,
    // tips_ is 2 while the first timer holds 1, so that timer does nothing and the newer tip gets
    // its full time.
    world().service<Timers>().after(*this, kTipSeconds, [this, shown] {
        if (shown == tips_ && TipsWnd::Exist()) TipsWnd::Instance()->Hide();
    });
}

void WidgetsShowcase::openGuide() {
    GuideWnd::Instance()->Open();
}

void WidgetsShowcase::showLoading() {
    auto loading = LoadingWnd::Instance();
    if (LoadingWnd::Exist())
        loading->Show();
    else
        loading->Open();
    loading->showLoadingTips(0);
    loading->UpdateProgress(37);
    loading->ShowReturn(true);
    // The bar stays at the value set above; the window goes when the time is up, not when progress
    // is complete. It may have been closed by then, hence the check.
    world().service<Timers>().after(*this, kLoadingSeconds, [] {
        if (LoadingWnd::Exist()) LoadingWnd::Instance()->FadeHide();
    });
}

void WidgetsShowcaseStarter::onStart() {
    // In the running game the UI root is there; on its own the showcase
    // brings one.
    if (!UIRoot::Instance()) GameContext::current().templates().instantiate("ui/UIRoot", world());
    // The languages are initialised before the window opens, and only if nothing has loaded them
    // yet.
    if (!LanguagesManager::Instance().loaded()) LanguagesManager::Instance().InitLanguage();
    startRoutine(*this, open());
}

Routine WidgetsShowcaseStarter::open() {
    co_await nextFrame();  // the UI root made above is set up
    WidgetsShowcaseWnd::Instance()->Open();
}

void registerWidgetsShowcase() {
    using S = WidgetsShowcase;
    // The quoted names are the keys that templates use, so renaming one here breaks the templates
    // that set it. The three lists go through listField because a template gives each as a single
    // text.
    ComponentRegistry::define<S>("WidgetsShowcase")
        .reference<InfiniteScroll>("list", &S::list)
        .field("hints", listField(&S::hints))
        .field("tips", listField(&S::tips))
        .field("rows", listField(&S::rows))
        .field("message", &S::message)
        .field("chooseTitle", &S::chooseTitle)
        .field("chooseContent", &S::chooseContent)
        .field("chooseOk", &S::chooseOk)
        .field("chooseCancel", &S::chooseCancel)
        .field("choseYes", &S::choseYes)
        .field("choseNo", &S::choseNo)
        .field("toast", &S::toast)
        .field("refreshed", &S::refreshed)
        .field("loadedMore", &S::loadedMore)
        .action("showHint", &S::showHint)
        .action("showMessage", &S::showMessage)
        .action("showChoose", &S::showChoose)
        .action("showToast", &S::showToast)
        .action("showTip", &S::showTip)
        .action("openGuide", &S::openGuide)
        .action("showLoading", &S::showLoading);
    ComponentRegistry::define<WidgetsShowcaseStarter>("WidgetsShowcaseStarter");
}

}  // namespace qv::game
