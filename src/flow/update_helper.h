#pragma once
// The start-up resource update: before the tables load, the files of the
// resource group "game-141" that the remote storage holds in a newer version
// are downloaded into the download cache, where the loaders find them when
// the package lacks a file. Start-up waits for this at most 5 s of frame
// time; downloads that are not done by then go on in the background.
//
// UpdateHelper also ticks the resource kit's scheduler every frame for the
// whole game.

#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/scene/routine.h"

namespace qv::game {

class UpdateHelper : public MonoSingleton<UpdateHelper> {
  public:
    // Starts the update and returns. checkUpdate false: the remote storage
    // is not asked and start-up goes on within a frame or two.
    void BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount,
                     bool checkUpdate);
    // The update is done or timed out: start-up goes on.
    void DownLoadFinish();

    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Routine _BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount,
                         bool checkUpdate);
};

}  // namespace qv::game
