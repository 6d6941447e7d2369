/*
 * Runs typed text against a command list built at opening and keeps a songInfo row for each song
 * of the table. The commands call back into the window through two hooks that hold a bare this, so
 * they may run only while the window lives. The open, show, close and back paths share mSongList:
 * each showing rebuilds it, and rows are closed before the list is cleared.
 */
#include "meta/console/debug_console_wnd2.h"

#include "core/game_context.h"
#include "core/scene_loading.h"
#include "data/song_data_manager.h"
#include "meta/console/debug_console_commands.h"
#include "meta/settings/ui_quolm.h"
#include "platform/base/preferences.h"
#include "platform/canvas/input_field.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/ui_root.h"

namespace qv::game {

bool DebugConsoleWnd2::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::IgnoreBlur;
    scene = GlobalFunc::ActiveSceneName();
    InitConsoleOriginal();
    dialog::onClick(Control("BtnView"), [this](Object*) { DoView(); });
    dialog::onClick(Control("AddStarsAll"), [this](Object*) { DoAddStarsAll(); });
    dialog::onClick(Control("AddCrownsAll"), [this](Object*) { DoAddCrownsAll(); });
    // Only a stored 1 reveals the list area and its button. Both are set either way, so the
    // template's own active state does not matter.
    const bool revealed = GameContext::current().preferences().getInt(kConsoleListsKey) == 1;
    if (Object* list = Control("scrollView")) list->setActive(revealed);
    if (Object* view = Control("BtnView")) view->setActive(revealed);
    InitSongs();
    return WindowBase::OnOpen();
}

void DebugConsoleWnd2::InitConsoleOriginal() {
    mCommands = DebugConsoleCommands({[this] { ShowLists(); }, [this] { SwitchLang(); }});
    dialog::onClick(Control("Button"), [this](Object*) { ConsoleClick(); });
    dialog::onClick(Control("Button1"), [this](Object*) { BackClick(); });
    dialog::onClick(Control("ButtonL"), [this](Object*) { SwitchLang(); });
}

bool DebugConsoleWnd2::OnShow() {
    // Dropping the old rows first keeps a song from appearing twice, since OnOpen fills the list
    // as well.
    CloseSongs();
    InitSongs();
    return WindowBase::OnShow();
}

bool DebugConsoleWnd2::OnClose() {
    CloseSongs();
    return WindowBase::OnClose();
}

void DebugConsoleWnd2::InitSongs() {
    Object* root = Control("content");
    if (!root) {
        GameLog::Error("(DebugConsoleWnd2)the template has no content");
        return;
    }
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
        auto row = UIItem::Make<songInfo>(root, "songInfo");
        row->Fill(song);
        mSongList.push_back(std::move(row));
    }
}

void DebugConsoleWnd2::CloseSongs() {
    // Closing destroys the row's object; clearing the vector alone would only release this
    // window's references.
    for (auto& row : mSongList) row->Close();
    mSongList.clear();
}

// Only switches the objects on; the saved flag that OnOpen reads is not written here.
void DebugConsoleWnd2::ShowLists() {
    if (Object* list = Control("scrollView")) list->setActive(true);
    if (Object* view = Control("BtnView")) view->setActive(true);
}

void DebugConsoleWnd2::DoView() {
    dialog::playClick();
    Object* root = Control("content");
    if (!root) return;
    // Only content is flipped; SongAll takes the same value, so the two cannot drift apart.
    const bool shown = !root->activeSelf();
    root->setActive(shown);
    if (Object* all = Control("SongAll")) all->setActive(shown);
}

void DebugConsoleWnd2::DoAddStarsAll() {
    // A row already at 3 stays as it is, so one press adds at most one star per song.
    for (auto& row : mSongList) row->DoAddStar();
}

void DebugConsoleWnd2::DoAddCrownsAll() {
    for (auto& row : mSongList) row->DoAddCrown();
}

void DebugConsoleWnd2::BackClick() {
    dialog::playClick();
    Hide();
    // OnClose may repeat this without harm, as the list is empty by then.
    CloseSongs();
}

void DebugConsoleWnd2::SwitchLang() {
    UIRoot* root = UIRoot::Instance();
    UIItem* quolm = root ? root->Quolm() : nullptr;
    if (!quolm) return;
    quolm->SetActive(quolm->NeedShow());
}

void DebugConsoleWnd2::ConsoleClick() {
    dialog::playClick();
    RunText(TakeTypedText(*this));
}

std::string TakeTypedText(const WindowBase& console) {
    Object* field = console.Control("InputField");
    InputField* input = field ? field->getComponent<InputField>() : nullptr;
    if (!input) return {};
    // The line is taken: the field is ready for the next one.
    std::string text = input->text();
    input->setTextWithoutNotify("");
    return text;
}

void DebugConsoleWnd2::RunText(const std::string& text) {
    // The list keeps this window alive while a command closes it.
    const auto self = shared_from_this();
    // The run uses its own copy, so a command that leads to mCommands being replaced does not
    // destroy the function it is running in.
    const std::vector<ConsoleCommand> commands = mCommands;
    ApplyConsoleOutcome(*this, RunConsoleText(commands, text));
}

}  // namespace qv::game
