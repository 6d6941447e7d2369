#pragma once
// A scene cell of the scenery carousel: the scene's picture and a selection
// mark shown while its scene is the selected one.

#include <string_view>

#include "platform/canvas/image.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class ComScene : public Component {
  public:
    Ref<Image> img;
    Ref<Image> imgSelected;

    int Id() const { return id; }
    // From a scene row: its id and the sprite named by its group icon (the
    // image keeps its sprite when none is found).
    template <class SceneRow>
    void Init(const SceneRow& sd) {
        Init(sd.Id, sd.GroupIcon);
    }
    void Init(int sceneId, std::string_view groupIcon);
    void SetSelectedFlagOn(int index);

    std::unique_ptr<Component> clone() const override;

  private:
    int id = 0;
};

}  // namespace qv::game
