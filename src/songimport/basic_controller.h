#pragma once
// The chart generator of imported songs. It sits beside a SongAnalyzer (on
// the library window's child "mmmm"), hands it a clip and, once the analysis
// is ready, writes the clip's chart over the next frames: the notes in the
// ready frame, then the checkpoints, the stars and the file one frame apart.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/song_analysis_receiver.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"
#include "songimport/chart_job.h"
#include "songimport/note_struct.h"

namespace qv::game {

class SongAnalyzer;

class BasicController : public Component, public SongAnalysisReceiver {
  public:
    static constexpr int frameSpacing = 1470;  // analysis frame length in samples

    // Charts `clip`; any generation still pending ends as cancelled. A clip
    // that is too short, damaged or empty is refused at once.
    std::shared_ptr<ChartJob> SetAudioClip(ClipPtr clip);
    // Ends a pending generation (the import was left) and stops its analysis.
    void Cancel();

    void OnReadyToPlay() override;
    // The analysis ran out of memory: the import is refused with its hint.
    void OnAnalysisFailed() override;
    // The system's answer once the player allowed the music folder to be
    // read: the device import goes on with the scan. The video search asks
    // for the same permission and goes its own way, so then nothing happens.
    // The text is not used.
    void GetScanningFromAndroid(const std::string& text);

    // The chart folder: "<data folder>/DIYNotes" unless one was set.
    std::filesystem::path ChartFolder() const;
    void setChartFolder(std::filesystem::path folder) { txtpath = std::move(folder); }

    const ClipPtr& audioClip() const { return audioClip_; }
    const std::vector<noteStruct>& timePointConfigList() const { return timePointConfigList_; }

    void onCreate() override;
    // Leaving the library ends a pending generation: its import gives up.
    void onDisable() override { Cancel(); }
    void onDestroy() override { Cancel(); }
    std::unique_ptr<Component> clone() const override;

  private:
    Routine CreatePoint(ClipPtr clip, std::shared_ptr<ChartJob> job);
    void finish(ChartJob& job, ChartJob::State state, std::string hint = {});

    Ref<SongAnalyzer> songAnalyzer;
    ClipPtr audioClip_;
    std::shared_ptr<ChartJob> job_;
    std::vector<noteStruct> timePointConfigList_;
    RoutineHandle generation_;
    std::filesystem::path txtpath;
};

}  // namespace qv::game
