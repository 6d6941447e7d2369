#pragma once
// The controller of "Game", a level: builds the level of the song to play,
// then hands over to the base set-up, which hides the loading screen.

#include <string>
#include <vector>

#include "flow/scenes/base_scene.h"
#include "level/run/note_data.h"
#include "level/run/scene_init_data.h"

namespace qv::game {

class LevelScene : public BaseScene {
  public:
    // Seconds a failure hint stays before "Home" loads.
    static constexpr float kFailHintSeconds = 2;

    // The controller of the current (or last) level scene.
    static LevelScene* Instance();
    // The first-run tutorial's level could not be built in this game: the
    // home scene then opens the library instead of trying again at once.
    static bool TutorialBuildFailed();

    bool isDIY = false;  // the song is one the player imported

    std::string SceneName() const override { return "GameScene"; }
    void Initialize() override;
    Routine StartSetup() override;
    // Seconds the build waits for the song's charts and audio.
    static constexpr float kLoadTimeoutSeconds = 60;
    // Seconds into the wait at which the loading screen offers its way back.
    static constexpr float kShowReturnSeconds = 5;
    // The chart of the first-run lesson.
    static constexpr const char* kTutorialNote = "tavro_new_player";

    // Builds the level of DataManager::PlaySong: loads its charts and audio,
    // loads its scenery scene beside this one, parses and checks the charts,
    // preloads the run's templates and hands everything to the level
    // runtime, then waits for the level's set-up. Any failure shows a hint,
    // waits 2 s and loads "Home".
    Routine BuildLevel();
    // The rows of one chart, with a bomb row on the other lane after every
    // "B" row. Throws TableError for a chart cell that does not convert.
    static std::vector<NoteData> GetNoteDataList(const std::string& notes, bool isDIY);
    // The note decorations and the fever effect, by name; an entry holds
    // none when the package lacks its template.
    static void PreLoadPrefabs(SceneInitData& initData);
    // The package templates that PreLoadPrefabs loads ("Effect/FeverParticles", ...).
    static std::vector<std::string> PreloadedPrefabPaths();

    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    // The main camera draws nothing and clears to transparent black.
    void HideSceneryForStory();
    Routine Fail(std::string hintKey);
};

}  // namespace qv::game
