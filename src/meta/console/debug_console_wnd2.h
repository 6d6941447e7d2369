#pragma once
// The hidden debug console of the home screen, opened by more than 7 quick
// taps on the currency bar's counters. One text field and a run button: the
// typed text runs against the console's commands. A second mode word
// reveals, for good, a list of every song with buttons that add stars and
// crowns. A hidden console keeps its instance and is shown again by the next
// taps, which rebuilds its song list.

#include <memory>
#include <string>
#include <vector>

#include "meta/console/console_command.h"
#include "meta/console/song_info.h"
#include "ui/window.h"

namespace qv::game {

class DebugConsoleWnd2 : public Window<DebugConsoleWnd2> {
  public:
    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }

    // Runs the typed text.
    void ConsoleClick();
    // Runs a text as if typed and run.
    void RunText(const std::string& text);
    void BackClick();
    void SwitchLang();
    void DoView();
    void DoAddStarsAll();
    void DoAddCrownsAll();
    const std::vector<std::shared_ptr<songInfo>>& songList() const { return mSongList; }

  protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

  private:
    void InitConsoleOriginal();
    void InitSongs();
    void CloseSongs();
    void ShowLists();
    void Apply(const ConsoleOutcome& outcome);

    ECanvasLayer mCanvasLayer = ECanvasLayer::Guide;
    std::string scene;  // the active scene at opening (kept, not read)
    std::vector<ConsoleCommand> mCommands;
    std::vector<std::shared_ptr<songInfo>> mSongList;
};

// The text typed into a console's field "InputField", which is emptied.
std::string TakeTypedText(const WindowBase& console);

// Applies a console's outcome to its window: hidden, closed, or left as it is.
template <class W>
void ApplyConsoleOutcome(W& window, const ConsoleOutcome& outcome) {
    if (outcome.then == ConsoleThen::Close)
        window.Close();
    else if (outcome.then == ConsoleThen::Hide)
        window.Hide();
}

}  // namespace qv::game
