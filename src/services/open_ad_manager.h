#pragma once
// App-open ads: for now only the flag that a game-caused trip out of the app
// sets, so that the return from it shows no app-open ad.

#include "core/game_context.h"

namespace qv::game {

class OpenAdManager {
  public:
    struct Flags {
        bool pauseOnOther = false;  // the next move to the background is the game's own doing
    };
    static bool& pauseOnOther() { return flags().pauseOnOther; }

  private:
    static Flags& flags() { return GameContext::current().statics<Flags>(typeid(Flags)); }
};

}  // namespace qv::game
