#pragma once
// What the lesson reads of the level it runs in and asks of it. The level
// driver installs its answer while it lives; the lesson's preview and tests
// tell the story with no level at all. Every installation has its own
// number, so a story can tell that the level it began in has gone even when
// a new level already stands in its place.

namespace qv {
class Transform;
}

namespace qv::game {

class LessonLevel {
  public:
    virtual ~LessonLevel() = default;
    // The run's song time, seconds.
    virtual float PassedTime() const = 0;
    // The level's staged set-up is finished.
    virtual bool IsBuilt() const = 0;
    // Sets the level up (held back until the story is told).
    virtual void Initialize() = 0;
    // Where the runner stands on the road, or none without a runner.
    virtual const Transform* Runner() const = 0;
};

namespace Lesson {
// The live level, or none.
LessonLevel* Current();
// The number of the live level's installation; 0 while none is installed.
unsigned Serial();
void Install(LessonLevel& level);
void Uninstall(const LessonLevel& level);
}  // namespace Lesson

}  // namespace qv::game
