#include "flow/main_script_facts.h"

#include <memory>

#include "core/provided.h"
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
        MainScript* main = MainScript::existing();
        return main && main->IsNoFirstGame();
    }
};

}  // namespace

void ProvideStartUpFacts() {
    provide<StartUpFacts>(std::make_shared<MainScriptFacts>());
}

}  // namespace qv::game
