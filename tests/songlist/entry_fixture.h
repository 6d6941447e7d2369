#pragma once
// A whole game with the package's UI root and window templates, the
// account, and a song to enter or finish, for the windows around a run.

#include <any>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "data/song_data.h"
#include "flow/global_func.h"
#include "level/judge/score_controller.h"
#include "platform/anim/animation_library.h"
#include "ui/widgets_fixture.h"

namespace qv::game::test {

class EntryGame : public WidgetsGame {
  protected:
    EntryGame() {
        world.service<AnimationLibrary>().setRoot(std::filesystem::path(QV_SOURCE_DIR) / "content");
        makeRoot(false);
        LanguagesManager::Instance().InitLanguage();
        DataManager::InitAllData();
        DataManager::SetNeedTutorial(0);
        preferences->setString("OtherChannel", "default2");  // the test bucket, drawn once
        song = std::make_shared<SongData>();
        song->SongId = 1001;
        song->Name = "Morning Lanes";
        song->Reward = 20;
        song->ExistHardLevel = 1;
        DataManager::PlaySong() = song;
    }
    ~EntryGame() override { DataManager::PlaySong() = nullptr; }

    Account& account() { return *DataManager::mAccount(); }
    ScoreController& score() { return ScoreController::Instance(); }

    // Records the data of every "Level" message of a type from now on.
    std::vector<std::any>& heard(std::string_view type) {
        auto& list = heardLists.emplace_back();
        GlobalFunc::addListener(
            type, kFilterLevel, &list, [&list](const Message& m) { list.push_back(m.data); },
            ListenerTiming::Immediate);
        return list;
    }

    std::shared_ptr<SongData> song;
    std::deque<std::vector<std::any>> heardLists;
};

}  // namespace qv::game::test
