/*
 * Keeps one Values struct in the current GameContext, found there by its type, and reads and
 * writes it through static functions. The flag getters answer false when no context exists; the
 * setters and the reference getters go straight to the current one.
 */
#include "data/main_script_values.h"

#include "core/game_context.h"

namespace qv::game {
namespace {

struct Values {
    bool newUser = false;
    bool resultshow = false;
    ClipPtr diyAudio;
    int SelectSpeed = 30;
    int SelectedSceneId = -1;
};

// The reference points into the context's storage, so it must not be kept beyond that context.
Values& values() {
    return GameContext::current().statics<Values>(typeid(Values));
}

}  // namespace

bool MainScriptValues::newUser() {
    return GameContext::exists() && values().newUser;
}
void MainScriptValues::setNewUser(bool value) {
    values().newUser = value;
}
bool MainScriptValues::resultshow() {
    return GameContext::exists() && values().resultshow;
}
void MainScriptValues::setResultshow(bool shown) {
    values().resultshow = shown;
}
ClipPtr& MainScriptValues::diyAudio() {
    return values().diyAudio;
}
int& MainScriptValues::SelectSpeed() {
    return values().SelectSpeed;
}
int& MainScriptValues::SelectedSceneId() {
    return values().SelectedSceneId;
}

}  // namespace qv::game
