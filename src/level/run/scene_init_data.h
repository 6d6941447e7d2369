#pragma once
// What the level build hands to the level runtime: the song's scenery, its
// speeds, the object templates it preloaded and its parsed charts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/run/note_data.h"
#include "platform/scene/template.h"

namespace qv::game {

// Object templates by name; an entry may hold none (a template the package lacks).
using PrefabDic = std::map<std::string, std::shared_ptr<const Template>>;

struct SceneInitData {
    std::string sceneName;     // the scenery scene: the scene row's Name
    std::string musicName;     // the song's audio file
    std::string obstacleName;  // package path of the note object template
    float playerSpeed = 0;     // the song's run speed, world units per second
    float groundSpeed = 0;     // speed of the ground's own runner, world units per second
    PrefabDic prefabDic;
    std::vector<NoteData> noteDataList;      // the normal chart
    std::vector<NoteData> hardNoteDataList;  // the hard chart; empty without one
};

}  // namespace qv::game
