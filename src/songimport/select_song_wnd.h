#pragma once
// The song-import window: lists the audio files of the music folder to chart.
// So far only what the facade hands it.

#include <map>
#include <string>

#include "ui/window.h"

namespace qv::game {

class SelectSongWnd : public Window<SelectSongWnd> {
  public:
    // songs: a file name without extension -> its full path.
    void InitData(const std::map<std::string, std::string>& songs) { songs_ = songs; }
    const std::map<std::string, std::string>& songs() const { return songs_; }

  private:
    std::map<std::string, std::string> songs_;
};

}  // namespace qv::game
