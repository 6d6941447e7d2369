/*
 * Adapts the message box to the AskBox service, so a question becomes an OK/Cancel box whose OK
 * runs the caller's callback.
 */
#include "ui/dialogs/ask_box_provider.h"

#include <memory>

#include "core/provided.h"
#include "services/ask_box.h"
#include "ui/dialogs/message_box_wnd.h"

namespace qv::game {
namespace {

class MessageBoxAsk : public AskBox {
  public:
    void Ask(const std::string& text, std::function<void()> onOk) override {
        if (MessageBoxWnd::Exist()) MessageBoxWnd::Instance()->Close();  // a clean box
        MessageBoxWnd::Instance()->Show(text, MessageBoxWnd::Style::OK_CANCLE);
        // Set after Show, once the new box is open. onOk must hold a function, as it is called
        // untested.
        MessageBoxWnd::Instance()->OnClickedOk = [onOk = std::move(onOk)](Object*) { onOk(); };
    }
};

}  // namespace

void ProvideAskBox() {
    provide<AskBox>(std::make_shared<MessageBoxAsk>());
}

}  // namespace qv::game
