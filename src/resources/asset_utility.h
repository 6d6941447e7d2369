#pragma once
// Counts the answers of preloads started through the asset managers and
// calls back once all of them have answered and the resource kit is idle.
//
//   auto& preload = AssetUtility::Create();
//   preload.PreloadSong({"1001"});
//   preload.WaitForFinish([] { startLevel(); });

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qv::game {

class AssetUtility : public Component {
  public:
    // The first AssetUtility of the running game's world, else one on a new
    // object "AssetUtility"; its counts start again from 0.
    static AssetUtility& Create();

    // Several callbacks may wait; they run in the order given, once.
    void WaitForFinish(std::function<void()> finish);

    void PreloadSong(const std::vector<std::string>& songs);
    void PreloadNote(const std::vector<std::string>& notes);
    // The characters of the units (duplicates dropped), their effects and sounds.
    void PreloadUnits(const std::vector<std::string>& charIDs);
    void PreloadPlayer() { PreloadUnits({"1001"}); }
    void PreloadCommonEffects();
    void PreloadCommonSounds() {}

    bool Completed() const { return mCompleted; }

    void onStep() override;

    std::function<void()> onFinish;
    int TotalCount = 0;  // answers expected
    int LoadCount = 0;   // answers received

  private:
    // An answer counter that does nothing once this component is gone.
    std::function<void(int)> counter(std::string what, int total, bool info);

    bool mCompleted = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace qv::game
