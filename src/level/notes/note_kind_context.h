#pragma once
// What a note object needs to know of the level it lies in to pick and dress
// its kind object: the preloaded kind templates, the scene and song, the
// language, the root note objects hang under and the runner a boss rides
// with. The level fills it at set-up (NoteObjects); a preview fills its own.
//
// One per game: NoteKindContext::Get().

#include <functional>
#include <string>

#include "level/run/note_data.h"
#include "level/run/scene_init_data.h"
#include "platform/scene/object_id.h"

namespace qv::game {

struct NoteKindContext {
    static constexpr int kInkWashScene = 2012;
    static constexpr int kVideoScene = 2013;
    static constexpr int kNormalMode = 0;
    static constexpr int kHardMode = 1;
    static constexpr int kEndlessMode = 2;

    const PrefabDic* prefabs = nullptr;  // kind templates by name; none: no kind objects
    int sceneId = 0;
    int songId = 0;  // below 0 for an imported song
    int mode = kNormalMode;
    bool thai = false;               // the system language is Thai
    ObjectId obstacleRoot{};         // "RootNode": note objects hang under it
    ObjectId runnerModel{};          // a boss rides under it; none: the player's model
    int needLag = 0;                 // load-test copies per note (tuning switch)
    bool christmas = false;          // during the Christmas season
    std::function<int()> starCount;  // stars collected in the run so far

    bool inkWash() const { return sceneId == kInkWashScene; }
    // The kind template a note of this kind takes, or "" for none.
    std::string KindTemplateName(NotePointType type) const;
    // The star's look by song kind: CD, headphones, star, crown or cup.
    std::string StarTemplateName() const;
    // The kind template by name from the table; none when it lacks one.
    std::shared_ptr<const Template> KindTemplate(NotePointType type) const;

    // The live level's facts: the playing song, the level driver's table,
    // the language and the tuning switches.
    void FromLevel();

    static NoteKindContext& Get();
};

}  // namespace qv::game
