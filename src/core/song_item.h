#pragma once
// A song card that shows whether its song is the one playing. Cards register
// with GlobalFunc::AddISong while they are on screen.

namespace qv::game {

class ISongItem {
  public:
    virtual ~ISongItem() = default;
    // Shows or hides the card's music-note mark.
    virtual void OnSongBehavior() = 0;
};

}  // namespace qv::game
