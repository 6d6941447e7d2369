#pragma once
// Message-box shortcuts shared by windows and UI items: each closes the
// message box when one is open and shows a fresh one. The dialog type is a
// template parameter so that this header does not need the dialog's; callers
// include the dialog's header where they use a shortcut.
//
//   MessageBox("net_connection_failed", args);            // style OK
//   MessageBox(MessageBoxWnd::Style::OKCancel, "quit_game", args);
//   MessageBox(MessageBoxWnd::Style::OK, "reward_got", "ok");

#include <string>
#include <utility>

namespace qv::game {

class MessageBoxWnd;

template <class W>
class Window;

struct MessageBoxShortcuts {
    // (content, Args): the box with style OK.
    template <class M = MessageBoxWnd, class A>
    static void MessageBox(const std::string& content, A&& Args) {
        freshBox<M>()->Show(content, M::Style::OK, std::forward<A>(Args));
    }
    // (ButtonStyle or BorderStyle, content, Args or btnOkText).
    template <class M = MessageBoxWnd, class S, class A>
    static void MessageBox(S style, const std::string& content, A&& third) {
        freshBox<M>()->Show(content, style, std::forward<A>(third));
    }

  private:
    template <class M>
    static auto freshBox() {
        if (Window<M>::Exist()) Window<M>::Instance()->Close();
        return Window<M>::Instance();
    }
};

}  // namespace qv::game
