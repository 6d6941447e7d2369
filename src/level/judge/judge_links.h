#pragma once
// The judgement's calls into the parts of the level that show it: camera
// shake and vibration of the frame loop, the reward flyers, the look of a
// fever, the note objects and the scene-bound camera backdrop. The level
// points them at the real ones when it is set up; an unset link does
// nothing, except the flyer, which without a link arrives at once (an
// effect credited on arrival must never be lost).
//
// One set per game: JudgeLinks::Get().

#include <functional>

#include <glm/vec3.hpp>

namespace qv::game {

class NotePoint;

struct JudgeLinks {
    // Flyer kinds.
    static constexpr int kFlyerPerfect = 0;  // to the fever gauge
    static constexpr int kFlyerStar = 1;     // to the HUD's first unlit star

    // The frame loop's answer to a judged press.
    std::function<void(const NotePoint&)> shakeCamera;
    std::function<void(bool isDouble, bool isBoss)> vibrate;
    // Starts a flyer of `kind` from a world point; calls `arrive` once it lands.
    std::function<void(int kind, glm::vec3 from, std::function<void()> arrive)> createMoveTracker;
    // The first-run tutorial's tip for a note let pass.
    std::function<void()> tutorialMissTip;
    // The look of a fever starting and ending (its clock is the score's).
    std::function<void()> feverStarted;
    std::function<void()> feverEnded;

    // The note object of a note point (when it has one).
    std::function<void(NotePoint&)> objectHit;                                  // "OnHit"
    std::function<void(NotePoint&, glm::vec3 from, glm::vec3 to)> scaleLength;  // a held bar
    std::function<void(NotePoint&, bool follow)> bossFollow;  // carried with the runner, or back
    std::function<void(NotePoint&, int hits, float share)> bossHitReaction;
    std::function<float(const NotePoint&)> modelOffsetX;  // the model's local x on its lane
    std::function<glm::vec3(const NotePoint&)> bossModelPosition;

    // The scene's hexagon backdrop: (false, true) pulses in a loop, (true,
    // false) stops, (false, false) pulses once.
    std::function<void(bool isStop, bool loop)> hexagonScale;
    // Hangs the scene's camera-motion backdrop on the runner.
    std::function<void()> setCameraMotionTransform;

    static JudgeLinks& Get();
};

}  // namespace qv::game
