#pragma once

namespace qv::game {

// Registers VideoPlayerWnd as the video window of video levels
// (LevelVideos); the game's start-up calls this once.
void ProvideLevelVideos();

}  // namespace qv::game
