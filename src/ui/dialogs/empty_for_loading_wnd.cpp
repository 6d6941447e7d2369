/*
 * Opens an overlay in front of its siblings and keeps its percentage hidden until a wait reports
 * progress above zero. The background and progress text are looked up on opening, so Progress does
 * nothing before that.
 */
#include "ui/dialogs/empty_for_loading_wnd.h"

#include <fmt/format.h>

#include "core/game_context.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {
namespace {

struct CloseCount {
    int mCount = 0;  // every close counts down; nothing reads it
};

}  // namespace

bool EmptyForLoadingWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    Object* bg = Control("Bg");
    mBg = bg ? bg->id() : ObjectId{};
    Object* progress = Control("Progress");
    mProgressText = dialog::textOf(progress);
    if (progress) progress->setActive(false);
    if (Object* w = WndObject()) w->setAsLastSibling();
    return WindowBase::OnOpen();
}

bool EmptyForLoadingWnd::OnClose() {
    --GameContext::current().statics<CloseCount>(typeid(CloseCount)).mCount;
    return WindowBase::OnClose();
}

void EmptyForLoadingWnd::Show(bool /*showbg*/) {
    WindowBase::Show();
}

void EmptyForLoadingWnd::Open(bool /*showbg*/) {
    WindowBase::Open();
}

void EmptyForLoadingWnd::Progress(int value) {
    Text* t = mProgressText.get();
    if (!t) return;
    // Zero or less hides the label, though its text is still written: 0 gives a hidden "0%", 35 a
    // visible "35%".
    t->object().setActive(value > 0);
    t->text = fmt::format("{}%", value);
}

}  // namespace qv::game
