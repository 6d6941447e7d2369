#pragma once
// The UI root's touch mask: while it is on, no tap reaches the windows under it.

namespace qv::game::card {

void setTouchMask(bool on);

}  // namespace qv::game::card
