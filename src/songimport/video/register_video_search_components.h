#pragma once
// Makes the video search's components known to templates.

namespace qv::game {
void registerVideoSearchComponents();
}
