#pragma once
// A 3D object shown inside the UI through a UI3DHelper on the item's object.

#include <functional>

#include "platform/scene/object_id.h"
#include "ui/ui_item.h"

namespace qv::game {

class UI3DItem : public UIItem {
  public:
    static constexpr float kDefaultSize = 30;
    static constexpr int kUiLayerOfModels = 5;

    std::string PrefabName() const override { return "UI3DItem"; }

    // Shows obj at `size` (the raw image scales by size / defaultSize).
    using UIItem::SetObject;
    void SetObject(Object* obj, float size);
    void AddClickListener(std::function<void()> action);
    Object* shown() const;

  protected:
    bool Initialize() override;
    bool OnClose() override;

  private:
    ObjectId mObj;
    float defaultSize = kDefaultSize;
};

}  // namespace qv::game
