#pragma once
// Reads the text score format (docs/scores.md). Errors throw ScoreError with
// "file:line: what" so that a composer finds the spot at once.

#include <string>
#include <string_view>

#include "score/score.h"

namespace qv::score {

Score parseScore(std::string_view text, const std::string& fileName);
Score loadScore(const std::string& path);

// General MIDI program number (0-based) of an instrument name such as
// "grand_piano" or "square_lead"; -1 when unknown.
int instrumentProgram(std::string_view name);
// Kit key of a drum name such as "kick" or "hat"; -1 when unknown.
int drumKey(std::string_view name);

}  // namespace qv::score
