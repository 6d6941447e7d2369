#pragma once
// Lets the note objects be looked at alone: it lays a short chart with every
// note kind on a strip of road, runs a stand-in runner down it with the
// camera chasing as in a level, and answers each note as a well-played run
// would: taps and diamonds are struck (their objects go back to the pool at
// once, as a Perfect does), holds shorten while held, stars are collected,
// the bomb is left alone, the checkpoints are passed and the bosses ride
// along and are tapped eight times. The last checkpoint is the Thai one and
// the last boss the ink-wash scene's. Then the strip is laid again from the
// pool.

#include <memory>
#include <vector>

#include "level/run/note_point.h"
#include "level/run/scene_init_data.h"
#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class NoteObjects;

class NotePreview : public Component {
  public:
    float speed = 12;        // world units per second
    float holdStill = 1.5f;  // seconds before the runner sets off
    float loopAfter = 20;    // run seconds after which the strip is laid again
    ObjectId runner{};       // moves down the road; a boss rides on it
    ObjectId camera{};       // chases the runner
    ObjectId root{};         // the note objects hang under it

    // Camera place behind the runner, as the level's chase camera has it.
    static constexpr float kCameraHeight = 5.6f;
    static constexpr float kCameraBack = 9;
    static constexpr float kCameraPitch = 14;  // degrees, looking down
    static constexpr int kBossTaps = 8;
    static constexpr float kBossTapEvery = 0.22f;  // seconds between taps

    void onStart() override;
    void onStep() override;
    void onLateStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    struct Note {
        int line;
        float begin, end;  // s
        NotePointType type;
        int mode = 0, songId = 1001, sceneId = 2001;  // the song kind a star shows
        bool thai = false;                            // the checkpoint's language
    };
    void Lay();
    void Play(float t);
    void Answer(NotePoint& point, float t);
    void Burst(const NotePoint& point) const;
    NoteObjects* Placer() const;

    std::vector<Note> chart_;
    std::vector<NotePoint> points_;
    std::vector<int> bossTaps_;
    PrefabDic prefabs_;
    float clock_ = 0;  // s since the preview started
    float runStart_ = 0;
};

}  // namespace qv::game
