#pragma once
// Lets the song card be looked at alone: over the theme backdrop a column of
// cards shows the states a card can take (open with stars and best score, a
// favourite, a preview playing, a preview loading, a video song, an imported
// song with headphones, the pop and ink backgrounds, a seasonal try card).
// The first card is the real first song: its enter button really enters it.

#include <memory>
#include <string>
#include <vector>

#include "data/song_data.h"
#include "platform/scene/component.h"

namespace qv::game {

class UISongItem;

class SongCardPreview : public Component {
  public:
    static constexpr int kShowcaseIdBase = 990000;  // ids of the stand-in songs
    // The column sits between the currency bar and the bottom menu.
    static constexpr float kScale = 0.76f;
    static constexpr float kPitch = 196;  // reference pixels between card centres
    static constexpr float kTop = 720;    // the first card's centre above the middle

    void onStart() override;
    // Goes once a card has taken its song into the level (a new scene).
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    std::string scene_;  // the scene the preview was opened over
    UISongItem* place(int row, const SongData& song);
};

}  // namespace qv::game
