#pragma once
// Short floating one-line hints that rise from below the middle of the
// screen, stay 1.5 s and fade. Hints that come faster than one per 0.3 s wait
// in a short queue (at most 3 accepted, the oldest dropped beyond 2). Every
// subsystem reports failures, rewards and refusals with HintBoxWnd::Show(msg);
// callers localize msg first.

#include <deque>
#include <string>
#include <vector>

#include "platform/anim/tween_handle.h"
#include "platform/scene/object_id.h"
#include "ui/window.h"

namespace qv::game {

class HintBoxWnd : public Window<HintBoxWnd> {
  public:
    static constexpr float delay = 0.3f;           // seconds between two spawns
    static constexpr std::size_t MaxMessages = 2;  // waiting hints kept at a step
    static constexpr float kRise = 50;             // units each move up
    static constexpr float kMoveSeconds = 0.15f;   // rise and fade-in
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeOutSeconds = 0.15f;
    static constexpr float kPushOutSeconds = 0.3f;  // fade of a line pushed out early
    static constexpr float kSpawnY = -250;          // local y of a new line

    using WindowBase::Show;
    static void Show(const std::string& msg);
    void ShowMessage(const std::string& msg);

    std::size_t waiting() const { return mMessageQueue.size(); }
    // The lines on screen, newest first.
    std::vector<Object*> lines() const;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

  protected:
    bool OnOpen() override;

  private:
    void step();
    void pushLines();
    void spawn(const std::string& msg);
    void removeLine(ObjectId line);

    ObjectId mMessagePrefab;
    std::deque<std::string> mMessageQueue;
    std::vector<ObjectId> mLines;         // newest first
    std::vector<SequenceHandle> mTweens;  // in step with mLines
    float mTimer = 0;
};

}  // namespace qv::game
