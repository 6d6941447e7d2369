#pragma once
// Where the level driver meets the windows and pieces around a run: it
// points the judgement's and the HUD's calls at itself when the level is set
// up, opens the pre-level window after each reset and shows the lesson's end
// dialog.

#include <functional>

namespace qv::game {

class GameScene;

namespace LevelLinks {

// Opens the pre-level window (difficulty and weapon), set by the window's
// owner. Without one, the level takes the song's saved mode and starts as
// soon as its set-up is ready.
std::function<void()>& PlayGameWndOpener();
void OpenPlayGameWnd(GameScene& level);
// Points the judgement, the HUD and the lesson at this level.
void Wire(GameScene& level);
// The first-run lesson's end: play it again, or go on.
void TutorialEnd(GameScene& level);

}  // namespace LevelLinks
}  // namespace qv::game
