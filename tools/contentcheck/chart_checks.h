#pragma once
// Every chart of the package, read with the game's chart parser and held to
// the chart rules (tools/score's rules, the ones the music build keeps) with
// the touch window of the level it is played in: the scene's front and behind
// distances (thousandths of a world unit) over the run speed of its mode.

#include "contentcheck/content_files.h"
#include "contentcheck/content_tables.h"
#include "contentcheck/findings.h"

namespace qv::contentcheck {

// Hard charts (and the endless rounds) start at this speed, world units per second.
inline constexpr int kHardRunSpeed = 35;

// The touch window of a note in whole milliseconds: a later note of the same
// lane must start more than this after the earlier one ends.
int touchWindowMs(const game::SceneData& scene, int runSpeed);

void checkCharts(const ContentTables& tables, const ContentFiles& files, Findings& findings);

}  // namespace qv::contentcheck
