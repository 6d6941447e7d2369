#pragma once
// A small game for the level driver's tests: a package folder with the scene
// table, a data folder with preferences, a seeded random stream and the song
// that plays, over a world.

#include <memory>
#include <string>

#include "../../resources/package_game.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "level/run/note_data.h"
#include "level/run/register_run_components.h"
#include "platform/anim/anim_components.h"

namespace qv::game::test {

// Scene 2001 judges 1.5 units before a note and 0.8 after it.
inline constexpr const char* kSceneTable =
    "Level scenes\n"
    "Id\tName\tGroupIcon\tObstacleNames\tMinFireworkTime\tMaxFireworkTime\tRoadWidth\t"
    "PerfectAreaX\tPerfectAreaRate\tPerfectAreaRateView\tFrontDistance\tBehindDistance\t"
    "SceneDelay\n"
    "2001\tForestMorning\ticon\tNote\t8000\t15000\t-1\t-1\t-1\t-1\t1500\t800\t0\n";

// The level object as the game's template has it.
inline constexpr const char* kLevelTemplate =
    "<template><object name=\"GameLevel\"><GameScene/>"
    "<object name=\"RunPath\"><SplinePath/><RunPathController/></object>"
    "</object></template>";

struct RunGame : PackageGame {
    RunGame() {
        write(package / "Tables" / "SceneData_NewPd.txt", kSceneTable);
        write(package / "Temp" / "GameLevel.xml", kLevelTemplate);
        registerAnimComponents();
        registerRunComponents();
        templates = std::make_unique<TemplateLibrary>(package);
        makeContext();
        auto song = std::make_shared<SongData>();
        song->SongId = 1001;
        song->Name = "First Light";
        song->Scene = 2001;
        song->RunSpeed = 20;
        DataManager::PlaySong() = song;
        DataManager::SetNeedTutorial(0);
    }
    ~RunGame() { DataManager::PlaySong().reset(); }
    void setMode(int mode) { DataManager::PlaySong()->SetModeType(mode); }
};

// A row as the chart file gives it, run through Init.
inline NoteData chartRow(int line, float startMs, float endMs = 0, std::string item = {},
                         std::string action = {}) {
    NoteData row;
    row.Line = line;
    row.StartTime = startMs;
    row.EndTime = endMs;
    row.Item = std::move(item);
    row.Action = std::move(action);
    row.Init();
    return row;
}

}  // namespace qv::game::test
