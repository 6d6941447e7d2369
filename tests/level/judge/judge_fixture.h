#pragma once
// A game for the judgement tests: the package's tables, a level driver at
// speed 30 with front 4500 and behind 3000 (a window of 0.15 s before and
// 0.1 s after a note), a song without a scene row (Perfect range 1.5), no
// tutorial, and every "Level" message recorded. Touches and frames go
// through the level's run model, the calls the frame loop makes; the level
// answers the run's events as it steps, and the fixture keeps a copy.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "../../game_parts.h"
#include "../run_state_probe.h"
#include "core/game_context.h"
#include "core/messages.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "level/hud/level_payloads.h"
#include "level/judge/note_judge.h"
#include "level/judge/run_model.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/note_point.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::test {

struct Sent {
    std::string type;
    std::string text;  // string data as sent; numbers printed
};

class JudgeGame : public ::testing::Test, public GameParts {
  public:
    static constexpr float kSpeed = 30;
    static constexpr float kFront = 4.5f / kSpeed;   // s
    static constexpr float kBehind = 3.0f / kSpeed;  // s
    static constexpr float kFrame = 1.0f / 60;

    JudgeGame() {
        log::setSink([](log::Level, std::string_view) {});
        static std::atomic<int> serial{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("qv_judge_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(dataDir);
        preferences = std::make_unique<Preferences>(dataDir);
        const auto content = std::filesystem::path(QV_SOURCE_DIR) / "content";
        templates = std::make_unique<TemplateLibrary>(content);
        makeContext(content, dataDir);
        DataManager::SetNeedTutorial(0);
        song = std::make_shared<SongData>();
        song->SongId = 1001;
        song->HP = 3;
        DataManager::PlaySong() = song;
        newLevel();
        for (auto type : {"LevelUpdateText", "BuffAddScore", "LevelReduceHp", "BuffMissToNormal",
                          "LevelFeverRate", "LevelPopText", "LevelGameMiss", "LevelStarActive",
                          "LevelPopBossSurplusText", "BuffNormalToPerfect"})
            messages.add(
                type, kFilterLevel, this,
                [this](const Message& m) {
                    sent.push_back({std::string(m.type), textOf(m)});
                },
                MessageDispatcher::Timing::Immediate);
        scores().ResetData();
    }
    ~JudgeGame() override {
        notes.clear();
        context.reset();
        log::setSink({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static std::string textOf(const Message& m) {
        if (const auto* s = m.get<std::string>()) return *s;
        if (const auto* i = m.get<int>()) return std::to_string(*i);
        if (const auto* b = m.get<bool>()) return *b ? "true" : "false";
        if (const auto* f = m.get<float>()) return std::to_string(static_cast<int>(*f));
        if (const auto* out = m.get<LivesOut>()) return out->bomb ? "true" : "false";
        if (const auto* pop = m.get<PopText>()) return pop->text;
        if (const auto* boss = m.get<BossTapsText>()) return boss->text;
        if (const auto* added = m.get<AddedPoints>()) return added->text;
        if (const auto* lives = m.get<LivesText>()) return lives->text;
        if (const auto* now = m.get<ScoreNow>()) return std::to_string(now->score);
        if (const auto* gauge = m.get<FeverGaugeNow>())
            return std::to_string(static_cast<int>(gauge->percent));
        return {};
    }

    ScoreController& scores() { return ScoreController::Instance(); }
    // A fever running long past the test's end.
    void stageFever() { scene->run().fever().stageRunning(100); }

    // A level of its own for the next run: a run that lost its lives has
    // ended, and its level hears no later "LevelGameMiss".
    void newLevel() {
        if (scene) world.destroyImmediate(scene->object());
        scene = &world.create("GameLevel").addComponent<GameScene>();
        RunStateProbe::of(*scene).mRunSpeed = kSpeed;
        scene->hardSpeed = 35;
        scene->run().setNotes(&notes);
    }

    // A note as the run path makes it at this fixture's speed and distances.
    // Its index in `notes` (add every note before holding references).
    std::size_t add(NotePointType type, float begin, float end = -1, int line = 1,
                    int bossTaps = 0) {
        NotePoint note;
        note.mType = type;
        note.beginTime = begin;
        note.endTime = end < 0 ? begin : end;
        note.line = line;
        note.bossTargetNum = bossTaps;
        note.offsetTime = kFront;
        note.offsetTimeEnd = kBehind;
        note.position = {0, 0, begin * kSpeed};
        note.endPosition = {0, 0, note.endTime * kSpeed};
        notes.push_back(note);
        return notes.size() - 1;
    }
    std::size_t tap(float begin, int line = 1) {
        return add(NotePointType::Normal, begin, -1, line);
    }

    // The frame loop at 60 frames a second from `from` to `to` s; `press`
    // runs before each frame's judgement with that frame's time.
    template <class F>
    void play(float from, float to, F press) {
        for (float t = from; t <= to + 1e-4f; t += kFrame) {
            passed = t;
            RunStateProbe::of(*scene).mPassedTime = t;
            press(t);
            run().advance(t);
            keepEvents();
            world.step(kFrame);
        }
    }
    void play(float from, float to) {
        play(from, to, [](float) {});
    }
    RunModel& run() { return scene->run(); }
    void touch(int line, float t) { run().touch(line, NotePoint::kPhaseBegan, t); }
    void release(int line, float t) { run().touch(line, NotePoint::kPhaseEnded, t); }
    // Copies the run's events not seen yet into `events`.
    void keepEvents() {
        RunEvent e;
        while (run().next(seen, e)) events.push_back(e);
    }
    template <class E>
    int count() const {
        int n = 0;
        for (const RunEvent& e : events) n += std::holds_alternative<E>(e);
        return n;
    }
    std::vector<std::string> texts(std::string_view type) const {
        std::vector<std::string> out;
        for (const Sent& s : sent)
            if (s.type == type) out.push_back(s.text);
        return out;
    }

    std::filesystem::path dataDir;
    std::shared_ptr<SongData> song;
    GameScene* scene = nullptr;
    std::vector<NotePoint> notes;
    std::vector<Sent> sent;
    std::vector<RunEvent> events;
    RunModel::Cursor seen;
    float passed = 0;
};

}  // namespace qv::game::test
