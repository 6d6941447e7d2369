#pragma once
// The profile window, opened from the currency bar's avatar: the player's
// name and five progress bars (stars, crowns, cups, songs, equipment), each
// a count over its maximum. It changes nothing but the name on first sight
// and, while they were never counted, the totals and their maxima.

#include <string>

#include "ui/window.h"

namespace qv {
class Random;
}

namespace qv::game {

class ProfileWnd : public Window<ProfileWnd> {
  public:
    // One bar's label and fill: the count shown is at most the maximum.
    struct Bar {
        int shown = 0;
        std::string label;  // "(shown/max)"
        float share = 0;    // of the track, 0 to 1
        float width = 0;    // reference pixels
    };
    static Bar BarOf(int count, int max, float trackWidth);
    // A new player's name: six random digits of 0 to 8 read as one number,
    // so leading zeros drop.
    static int GetRandomID(Random& random);
    // The equipment entries of the shop table, and those whose product id is
    // a weapon id (a decimal integer).
    static std::pair<int, int> EquipmentCount();

    int StarMax = 0, crownMax = 0, cupMax = 0, MusicMax = 0;
    int starsCount = 0, crownsCount = 0, cupsCount = 0;

  protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    void Initialize();
    void InitData();
    void fillBar(const char* bar, const char* label, int count, int max);
};

}  // namespace qv::game
