#pragma once
// The styles of a song card, as a bit set.

namespace qv::game {

class SongStyle {
  public:
    static constexpr int adUnlock = 1;
    static constexpr int gemUnlock = 2;
    static constexpr int tryPlayUnlock = 4;
    static constexpr int starsUnlock = 8;
    static constexpr int snowUnlock = 16;
    static constexpr int hideIndex = 32;
    static constexpr int hideDiamonds = 64;
    static constexpr int crownsUnlock = 128;
    static constexpr int VIP = 256;

    SongStyle() = default;
    explicit SongStyle(int in_option) : option(in_option) {}

    // True when any bit of in_option is set.
    bool Contains(int in_option) const { return (option & in_option) != 0; }
    bool IsEmpty() const { return option == 0; }
    void Clear() { option = 0; }
    SongStyle operator+(int value) const { return SongStyle(option | value); }
    // Clears the bits of value within the low 28 bits.
    SongStyle operator-(int value) const { return SongStyle(option & (0x0FFFFFFF - value)); }

    int option = 0;
};

}  // namespace qv::game
