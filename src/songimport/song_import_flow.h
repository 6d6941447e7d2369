#pragma once
// The way from a chosen audio file to its level: the file is loaded, handed
// to the library's chart generator, and once its chart is written the song
// is recorded and "Game" starts. A refused or failed import shows its hint,
// closes the loading screen and records nothing. The routine runs on
// MainScript, so it outlives the import window.

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/routine.h"

namespace qv::game {

class BasicController;

class SongImportFlow {
  public:
    static constexpr float kRecordDelay = 0.15f;  // s between the record and the scene change
    // The hints of a chosen file that is no longer there, and of one that is
    // there but holds nothing the game can play.
    static constexpr const char* kGoneHint = "diy_delete";
    static constexpr const char* kUnreadableHint = "diy_unreadable";

    // The chart generator on the library window's child "mmmm"; none while
    // the library is not open.
    static BasicController* GetDIYController();
    // Starts the import of the file at `path` (a plain path, opened as it
    // is) with the chosen scene and run speed.
    static void Start(std::string path, int sceneId, int speed);
    // Fades the library out into the level of DataManager::PlaySong().
    static void EnterLevel();
    // The song's name: the file name without folder and extension, made
    // fit for its chart's file name (ChartNameOf).
    static std::string SongNameOf(const std::string& path);
    // The saved audio path of an imported file: "file://" + its full path.
    static std::string AudioPathOf(const std::string& path) { return "file://" + path; }

  private:
    static Routine loadSong(std::string path, int sceneId, int speed);
    static void fail(const std::string& hint);
};

}  // namespace qv::game
