#pragma once
// One row of the debug console's song list (template
// "ui/DebugConsoleSongRow"): a song's name, crowns and stars, and a button
// each that adds one crown or one star, up to 3, to the song and to the
// account's total at once.

#include <string>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_item.h"

namespace qv::game {

class SongData;

class songInfo : public UIItem {
  public:
    std::string PrefabName() const override { return "DebugConsoleSongRow"; }

    // Fills the row for a song of the table.
    void Fill(const SongData& song);
    void DoAddCrown();
    void DoAddStar();
    // Drops the button actions and destroys the row object at once.
    void Close() override;

    std::string songName;
    int crownNum = 0, starNum = 0;

  protected:
    bool Initialize() override;
    bool OnUpdate() override { return true; }

  private:
    void showCounts();

    Ref<Text> songNameText, crownNumText, starNumText;
};

}  // namespace qv::game
