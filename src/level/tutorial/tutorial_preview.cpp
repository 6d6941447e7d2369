/*
 * On start, opens the lesson's window unless it already exists, then has the tutorial manager
 * begin the story, which is told over that window.
 */
#include "level/tutorial/tutorial_preview.h"

#include "level/tutorial/in_game_tutorial_wnd.h"
#include "level/tutorial/tutorial_manager.h"

namespace qv::game {

void TutorialPreview::onStart() {
    auto window = InGameTutorialWnd::Instance();
    if (!InGameTutorialWnd::Exist()) window->Open();
    TutorialManager::Instance().StartShowStory();
}

std::unique_ptr<Component> TutorialPreview::clone() const {
    return std::make_unique<TutorialPreview>();
}

}  // namespace qv::game
