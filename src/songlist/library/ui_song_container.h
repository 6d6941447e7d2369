#pragma once
// The cell of a tab list that mixes songs and weapons (template
// "ui/UISongContainer"): one object holding a song card and a weapon card,
// showing one of them.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class UISongItem;
class UIMonoItem;

class UISongContainer : public Component {
  public:
    // Row kinds of a tab list.
    static constexpr int kSong = 0;
    static constexpr int kNone = 1;
    static constexpr int kWeapon = 2;

    // 0 the song card, 2 the weapon card, 1 neither; other values change nothing.
    void SetType(int type);
    // Closes the weapon card, then the song card, each when present.
    void Close();
    // A container from its template under parent (none when it fails).
    static UISongContainer* Create(Object* parent);

    // The weapon card's item, when the cell carries one.
    UIMonoItem* InsertCard() const;

    // Set by the template; the weapon card is optional.
    Ref<UISongItem> songItem;
    ObjectId insertItem;

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
