#pragma once
// Sprites and sounds by name, resolved as the game resolves them: a sprite is
// a PNG under "sprites" named by its path without the ending, ignoring case;
// a sound is a file of a sound folder named by its bare name (or
// "sounds/" + name), with the ending .ogg, .wav or .mp3.

#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/findings.h"
#include "contentcheck/name_uses.h"

namespace qv::contentcheck {

void checkSprites(const ContentFiles& files, const std::vector<NameUse>& sprites,
                  Findings& findings);

// False, with nothing checked, while the package holds no built sound effect
// yet (the effects are rendered by their own build step).
bool checkSounds(const ContentFiles& files, const std::vector<NameUse>& sounds, Findings& findings);

}  // namespace qv::contentcheck
