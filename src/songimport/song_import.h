#pragma once
// The entry for a song the system's own picker hands over (a phone whose
// songs the game cannot list itself): the picker calls onSongExportFinish
// on the object "SongImportBehaviour", and the import window opens with
// that one file chosen.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class BasicController;

class SongImport : public Component {
  public:
    // The component on "SongImportBehaviour", made on first use.
    static Ref<SongImport>& Instance();
    // The library window's chart generator, taken by Initialize.
    static Ref<BasicController>& controll();

    // Finds "SongImportBehaviour" or makes it with this component.
    static void Initialize();
    static void Import() { Initialize(); }

    // The picker's answer: the full path of the chosen song.
    void onSongExportFinish(const std::string& filePath);

    std::unique_ptr<Component> clone() const override { return std::make_unique<SongImport>(); }
};

}  // namespace qv::game
