#pragma once
// Reward flyers to the currency bar: a burst of small glowing effects that
// fly from a point on screen to the counter that receives them (gems and
// snowflakes to the bar's gem icon, revive coins to its revive-coin icon,
// snowflakes to the results window's own total while it is open), an
// arrival flash at the counter, and an end action once the burst is over.
// The flight itself is the level's TrackMover on each pooled flyer.
//
// While flyers head for a bar counter, that counter counts up as they land
// (UIResourceItem); flyers removed on the way hand their share back.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/mono_singleton.h"
#include "level/hud/track_mover.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

namespace qv {
class Camera;
}

namespace qv::game {

// A flight's own turn rate and start speed; 0 keeps the template's.
struct FlyerCourse {
    float turnRate = 0;  // degrees a second
    float velocity = 0;  // start speed, reference pixels a second
};

class ResourceTrackMoverManager : public MonoSingleton<ResourceTrackMoverManager> {
  public:
    // Flyer kinds; any other value flies gems.
    static constexpr int kGem = 0;
    static constexpr int kReviveCoin = 1;
    static constexpr int kSnowflake = 2;
    static constexpr float kSpacing = 0.15f;   // seconds between two flyers of a burst
    static constexpr int kBurstSize = 4;       // what every caller passes
    static constexpr float kStartAngle = 270;  // degrees, what every caller passes

    void Init() override { InitData(); }
    void InitData();

    // Starts a burst of num flyers of that type from the world point start;
    // endAction (may be empty) runs once the last has arrived or the burst
    // was stopped. A course above 0 replaces the flyer template's turn rate
    // and start speed: a slower turn for the same speed carries a flyer
    // that starts sideways in a wide arc, round what lies between it and its
    // counter.
    using Course = FlyerCourse;
    void CreateDiamondOrReviveCoinTrackMover(int type, int num, glm::vec3 start,
                                             std::function<void()> endAction,
                                             float startAngle = kStartAngle, Course course = {});
    // Stops every burst and removes the flyers in flight (no arrival flash).
    void ClearAllTrackMover();

    // One flyer; isLast marks the burst's last.
    void CreateDiamondTrackMover(int type, glm::vec3 start, bool isLast, float startAngle,
                                 Course course = {});
    // Places and launches a flyer made from prefab toward endTF; arrive runs
    // on landing. Gives the flyer, or none when it landed at once.
    Object* CreateTrackMover(Camera* camera, glm::vec3 start, ObjectId endTF, float startAngle,
                             EndType endType, const std::shared_ptr<const Template>& prefab,
                             std::function<void()> arrive);

    bool isOver = false;
    bool isStop = false;
    std::shared_ptr<const Template> diamondObj, reviveCoin, snowflakeObj, OverObj;
    ObjectId diamondOverEffect;

    // Flyers in flight.
    std::size_t FlyersInFlight() const { return allTrackObj.size(); }

    void onDestroy() override;

  private:
    struct Flight {
        ObjectId flyer;
        int barFlag = 0;  // the bar counter it lands on, 0 for none
    };

    Routine CreateMutipleDiamondTrackMover(int type, int num, glm::vec3 start,
                                           std::function<void()> endAction, float startAngle,
                                           Course course);
    void arrived(ObjectId end, bool isLast);
    void forget(ObjectId flyer);

    std::vector<Flight> allTrackObj;
};

}  // namespace qv::game
