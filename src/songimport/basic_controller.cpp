/*
 * Turns an audio clip into a written chart file, with a ChartJob that tells the caller how it
 * went. SetAudioClip checks the clip and starts the analyzer; OnReadyToPlay then starts the
 * CreatePoint routine, which builds the notes over several frames and writes them.
 * OnAnalysisFailed, Cancel or a newer clip ends the job instead. The current job and clip are
 * shared by all these steps, and each announcement is checked against them before it is acted on.
 */
#include "songimport/basic_controller.h"

#include "analysis/song_analyzer.h"
#include "core/game_context.h"
#include "core/game_log.h"
#include "data/shared_values.h"
#include "platform/scene/object.h"
#include "songimport/chart_generator.h"
#include "songimport/diy_notes_writer.h"
#include "songimport/music_scan.h"

namespace qv::game {
void BasicController::onCreate() {
    songAnalyzer = object().getComponent<SongAnalyzer>();
}

std::filesystem::path BasicController::ChartFolder() const {
    if (!txtpath.empty()) return txtpath;
    return GameContext::current().dataDir() / "DIYNotes";
}

std::shared_ptr<ChartJob> BasicController::SetAudioClip(ClipPtr clip) {
    // The earlier job is closed before job_ is replaced, so whoever still holds it sees Cancelled
    // rather than waiting on a job that nothing will finish.
    if (job_ && !job_->done()) finish(*job_, ChartJob::State::Cancelled);
    generation_.stop();
    job_ = std::make_shared<ChartJob>();
    audioClip_ = std::move(clip);
    if (audioClip_) job_->noteName = audioClip_->name();
    if (auto refusal = ChartGenerator::CheckClip(audioClip_.get())) {
        GameLog::Info("no chart for {0}: {1}", job_->noteName, refusal->reason);
        // The analyzer is not told about a refused clip and may still announce an earlier one; the
        // done() test in the handlers turns that away.
        finish(*job_, ChartJob::State::Refused, refusal->hint);
        return job_;
    }
    if (!songAnalyzer) songAnalyzer = object().getComponent<SongAnalyzer>();
    SongAnalyzer* analyzer = songAnalyzer.get();
    if (!analyzer) {
        GameLog::Error("BasicController: no SongAnalyzer beside it");
        finish(*job_, ChartJob::State::Refused, "diy_delete");
        return job_;
    }
    // Comes last because the handlers compare the analyzer's clip with audioClip_ and need an open
    // job_.
    analyzer->NewSong(audioClip_);
    return job_;
}

void BasicController::Cancel() {
    generation_.stop();
    if (SongAnalyzer* analyzer = songAnalyzer.get()) analyzer->Cancel();
    if (job_ && !job_->done()) finish(*job_, ChartJob::State::Cancelled);
}

void BasicController::OnReadyToPlay() {
    if (!job_ || job_->done() || !audioClip_) return;
    SongAnalyzer* analyzer = songAnalyzer.get();
    // The analysis announced may be of an earlier clip.
    if (!analyzer || analyzer->clip() != audioClip_) return;
    generation_ = startRoutine(*this, CreatePoint(audioClip_, job_));
}

void BasicController::OnAnalysisFailed() {
    if (!job_ || job_->done()) return;
    SongAnalyzer* analyzer = songAnalyzer.get();
    if (!analyzer || analyzer->clip() != audioClip_) return;
    GameLog::Warn("no chart for {0}: not enough memory for its analysis", job_->noteName);
    finish(*job_, ChartJob::State::Refused, "diy_nomemory");
}

void BasicController::GetScanningFromAndroid(const std::string& /*text*/) {
    if (!GlobalFunc::isYTB()) GlobalFunc::ScanningSongs();
}

// Clip and job are taken by value so that the routine's frame keeps both alive across its waits,
// even after SetAudioClip has moved on to another pair.
Routine BasicController::CreatePoint(ClipPtr clip, std::shared_ptr<ChartJob> job) {
    const ChartGenerator::Clip input = ChartGenerator::Of(*clip);
    co_await waitUntil([this] { return songAnalyzer && songAnalyzer->songLoaded(); });
    // A fresh list for every generation.
    timePointConfigList_ = ChartGenerator::NotesFromOnsets(songAnalyzer->analysis(), input);
    // Checked before check points and stars are added, so the verdict rests on the notes from the
    // onsets alone.
    if (auto refusal = ChartGenerator::CheckNotes(timePointConfigList_)) {
        GameLog::Info("no chart for {0}: {1}", clip->name(), refusal->reason);
        timePointConfigList_.clear();
        finish(*job, ChartJob::State::Refused, refusal->hint);
        co_return;
    }
    co_await nextFrame();
    ChartGenerator::AddCheckPoints(timePointConfigList_, input.length);
    co_await nextFrame();
    ChartGenerator::AddStars(timePointConfigList_, input.length);
    co_await nextFrame();
    // The job may have been closed during the waits; a closed one must not leave a chart file
    // behind.
    if (job->done()) co_return;
    if (!DIYNotesWriter::write(clip->name() + ".txt", timePointConfigList_, ChartFolder())) {
        finish(*job, ChartJob::State::Refused, "diy_writefail");
        co_return;
    }
    for (const noteStruct& note : timePointConfigList_)
        GameLog::Debug("chart {0}: {1} {2} {3}", clip->name(), note.Line, note.StartTime,
                       note.Item);
    // Set before the state becomes Written, so that a finished job already carries its row count.
    job->rows = timePointConfigList_.size();
    finish(*job, ChartJob::State::Written);
}

// Overwrites whatever state the job had, so callers that may meet a closed job test done() first.
// Without a hint argument the hint becomes empty.
void BasicController::finish(ChartJob& job, ChartJob::State state, std::string hint) {
    job.state = state;
    job.hint = std::move(hint);
}

std::unique_ptr<Component> BasicController::clone() const {
    return std::make_unique<BasicController>();
}

}  // namespace qv::game
