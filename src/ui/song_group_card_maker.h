#pragma once
// Makes a song-group card of the library for the UI root's pool of parked
// cards when the pool is empty. The card belongs to the song list above the
// UI, which registers the maker at start-up (core/provided.h).

namespace qv {
class Object;
}

namespace qv::game {

class SongGroupCardMaker {
  public:
    static constexpr const char* kName = "SongGroupCardMaker";
    virtual ~SongGroupCardMaker() = default;
    // A new card's object under pool, or none.
    virtual Object* MakeCard(Object* pool) = 0;
};

}  // namespace qv::game
