/*
 * Builds a game around the real content folder and a private data folder, with component types
 * registered before a template is made. A test calls makeRunner first, since player(), states()
 * and the tests' rig checks all rely on the unit it creates. After that, time moves only through
 * frame() and stepUntil(). The destructor takes the context down while log lines can still be
 * stored, then detaches the sink and removes the data folder.
 */
#pragma once
// A game with the package's content for the runner's tests: the real runner
// template, its animator, effect rig and weapons, stepped at 60 frames a
// second. Log lines are kept.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../game_parts.h"
#include "core/game_context.h"
#include "level/character/animation_state_controller.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/register_character_components.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "platform/anim/anim_components.h"
#include "platform/anim/animation_library.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/render/register_render_components.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::test {

class CharacterGame : public ::testing::Test, public GameParts {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    CharacterGame() {
        registerRenderComponents();
        registerTextMeshComponents();
        registerAnimComponents();
        registerCharacterComponents();
        // A fixed seed makes random choices, such as the attack variants, repeat from run to run.
        random.reseed(5);
        // The sink holds this fixture's address, so the destructor has to replace it before the
        // members are gone.
        log::setSink([this](log::Level, std::string_view text) { lines.emplace_back(text); });
        // The process id keeps parallel test processes apart, and the serial does so for fixtures
        // within one process.
        static std::atomic<int> serial{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("qv_character_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(dataDir);
        preferences = std::make_unique<Preferences>(dataDir);
        const auto content = std::filesystem::path(QV_SOURCE_DIR) / "content";
        templates = std::make_unique<TemplateLibrary>(content);
        world.service<AnimationLibrary>().setRoot(content);
        makeContext(content, dataDir);
    }
    ~CharacterGame() override {
        context.reset();
        log::setSink({});
        std::error_code ec;
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::filesystem::remove_all(dataDir, ec);
    }

    // The runner of the package with its rig, as the level's set-up makes it.
    UnitInfo& makeRunner(std::string_view model = "Character/CourierBot") {
        // The checks are EXPECT because ASSERT returns no value and can't be used here. The rig
        // goes under the model before SetPlayerEffect, which needs it there to be found.
        auto made = templates->instantiate(model, world);
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().text());
        auto* info = (*made)->getComponent<UnitInfo>();
        auto rig = templates->instantiate("Character/EffectParent", *info->ModelObject());
        EXPECT_TRUE(rig.ok()) << (rig.ok() ? "" : rig.error().text());
        info->SetPlayerEffect();
        frame();
        return *info;
    }
    // Valid only while a player is registered; before makeRunner, or after the runner is
    // destroyed, there is nothing to dereference.
    Player& player() { return *UnitManager::Instance().GetPlayer(); }
    AnimationStateController& states() { return *player().AnimationStates(); }
    PlayerEffect& rig(UnitInfo& info) { return *info.playerEffect; }

    void frame() {
        // The clock moves first and by the same amount, so code reading it during the step sees
        // the time of that step.
        clock.advance(kFrame);
        world.step(kFrame);
    }
    // Steps until `done` holds; false after `seconds`.
    template <class F>
    bool stepUntil(F done, double seconds = 3) {
        // The condition is asked before each step, so one that already holds costs no frame, and
        // once more at the end to count the last frame.
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool logged(std::string_view part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::filesystem::path dataDir;
};

}  // namespace qv::game::test
