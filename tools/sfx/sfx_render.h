#pragma once
// Renders a sound effect recipe to stereo samples at the songs' rate.

#include "score/pcm.h"
#include "sfx/sfx_recipe.h"

namespace qv::sfx {

// Mixes the voices, adds the echo, brings the loudest sample to the recipe's
// peak and fades the last few milliseconds so that the clip ends without a
// click. The same recipe always gives the same samples.
score::StereoPcm renderRecipe(const Recipe& recipe);

}  // namespace qv::sfx
