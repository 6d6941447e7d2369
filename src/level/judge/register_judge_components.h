#pragma once

namespace qv::game {

// Makes the judgement's components known to templates.
void registerJudgeComponents();

}  // namespace qv::game
