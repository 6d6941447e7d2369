#pragma once
// A development aid: an object with this component starts the level of
// `songId` on its first frame, as a song card would, then goes away. Opened
// from a template (content/level/run/quick_play.xml) to look at a level
// without going through the song library. A `sceneId` other than 0 plays
// the song on that scenery instead of its own (a scenery row's Id), and a
// `palette` of 1 to 3 starts it in that colour set instead of the song's.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class LevelQuickPlay : public Component {
  public:
    int songId = 1001;
    int sceneId = 0;
    int palette = 0;

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
