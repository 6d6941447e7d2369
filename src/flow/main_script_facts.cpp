/*
 * Answers the play-time and started-before questions and passes the render, low-end and mute
 * switches on to the MainScript instance. Its adapters look the instance up through existing() at
 * each call and keep no pointer, so they can be registered before the driver is made and never
 * make one themselves. Without an instance the questions get 0 and false.
 */
#include "flow/main_script_facts.h"

#include <memory>

#include "core/provided.h"
#include "core/render_quality.h"
#include "core/sound_pause.h"
#include "data/start_up_facts.h"
#include "flow/main_script.h"

namespace qv::game {
namespace {

class MainScriptFacts : public StartUpFacts {
  public:
    float PlayDuration() const override {
        const MainScript* main = MainScript::existing();
        return main ? main->PlayDuration() : 0.0f;
    }
    bool IsNoFirstGame() const override {
        // False also means that there is no driver yet. The pointer is not const, unlike the one
        // above, because MainScript::IsNoFirstGame() is not a const method.
        MainScript* main = MainScript::existing();
        return main && main->IsNoFirstGame();
    }
};

// Before start-up made the driver, and in a game without one, there is
// nothing to switch.
class MainScriptRenderQuality : public RenderQuality {
  public:
    void SetLowResolution() override {
        if (MainScript* main = MainScript::existing()) main->SetLowResolution();
    }
    void ResetResolution() override {
        if (MainScript* main = MainScript::existing()) main->ResetResolution();
    }
    void ApplyLowState() override {
        if (MainScript* main = MainScript::existing()) main->ApplyLowState();
    }
};

class MainScriptSoundPause : public SoundPause {
  public:
    void PauseOverride(bool pause) override {
        if (MainScript* main = MainScript::existing()) main->PauseOverride(pause);
    }
};

}  // namespace

void ProvideStartUpFacts() {
    provide<StartUpFacts>(std::make_shared<MainScriptFacts>());
}

void ProvideMainScriptServices() {
    provide<RenderQuality>(std::make_shared<MainScriptRenderQuality>());
    provide<SoundPause>(std::make_shared<MainScriptSoundPause>());
}

}  // namespace qv::game
