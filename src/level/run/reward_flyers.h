#pragma once
// The run's reward flyers: a Perfect's spark flies from the hit to the fever
// gauge, a collected star to its mark on the progress bar. The level driver
// sends them as it reads the run's PerfectSparkFlown and StarCollected events.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

namespace qv {
class Template;
}

namespace qv::game {

class GameScene;

namespace RewardFlyers {

// Flyer kinds.
constexpr int kPerfect = 0;  // to the fever gauge
constexpr int kStar = 1;     // to the HUD's first unlit star

// Start angles of a flyer about its x axis, degrees, both ends included:
// it sets off sideways and curls up toward the HUD.
constexpr int kStartAngleLow = 240;
constexpr int kStartAngleHigh = 299;

// The flyer template of a collected star: the song's reward look (a CD for a
// video song, headphones for an imported one, else star, crown or cup by mode).
const std::shared_ptr<const Template>& StarFlyerPrefab(const GameScene& level);

// Sends a flyer of `kind` (kPerfect or kStar) from the
// world point `from` to its HUD target; `arrive` runs once it lands, and at
// once when the flight cannot be made. Other kinds arrive at once.
void Fly(GameScene& level, int kind, glm::vec3 from, std::function<void()> arrive);

}  // namespace RewardFlyers
}  // namespace qv::game
