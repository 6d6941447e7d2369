/*
 * Launches bursts of reward flyers and keeps the bar's counters in step with them. A burst runs as
 * a routine that releases one flyer at a time, then waits for isOver, which the last flyer's
 * landing sets, or for isStop, which ClearAllTrackMover sets. A flyer aimed at a bar counter is
 * reported to it as launched and later as arrived or lost, so the counter knows how many are still
 * due. allTrackObj holds the flights in progress. InitData has to run before a burst, since it
 * loads the templates the flyers are made from.
 */
#include "meta/currency/resource_track_mover_manager.h"

#include <algorithm>
#include <utility>

#include "meta/currency/ui_resource_bar.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "resources/const.h"
#include "resources/package_template.h"
#include "ui/sound.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

constexpr const char* kFlyerFolder = "ui/Effect";

// Flyers draw on the top canvas, over every window and the bar itself.
Object* flyerLayer(Object& fallback) {
    // Without a UI root or that canvas layer, the flyer goes under the fallback, which callers set
    // to the manager's own object.
    UIRoot* root = UIRoot::Instance();
    Object* layer = root ? root->SafeLayer(ECanvasLayer::Guide) : nullptr;
    return layer ? layer : &fallback;
}

UIResourceBar* bar() {
    UIRoot* root = UIRoot::Instance();
    return root ? UIResourceBar::Current() : nullptr;
}

// Flag 0 marks a flight that lands on no bar counter. It gives none, as a missing bar does, so
// callers test the result before reporting to it.
UIResourceItem* barItem(int flag) {
    UIResourceBar* b = bar();
    return b && flag ? b->Item(flag) : nullptr;
}

}  // namespace

// An empty template pointer is tolerated later: a flyer kind without one is skipped at launch, and
// without OverObj no new arrival flash is made.
void ResourceTrackMoverManager::InitData() {
    diamondObj = loadPackageTemplate(kFlyerFolder, "ReceivedFX1");
    reviveCoin = loadPackageTemplate(kFlyerFolder, "ReceivedReviveCoinFX");
    snowflakeObj = loadPackageTemplate(kFlyerFolder, "ReceivedSnowflakeFX");
    OverObj = loadPackageTemplate(kFlyerFolder, "ReceivedFX2");
    allTrackObj.clear();
}

void ResourceTrackMoverManager::CreateDiamondOrReviveCoinTrackMover(int type, int num,
                                                                    glm::vec3 start,
                                                                    std::function<void()> endAction,
                                                                    float startAngle,
                                                                    Course course) {
    // Clears the stop left by an earlier ClearAllTrackMover; otherwise the routine's loop would
    // end before its first flyer.
    isStop = false;
    startRoutine(*this, CreateMutipleDiamondTrackMover(type, num, start, std::move(endAction),
                                                       startAngle, course));
    GlobalFunc::PlaySound(std::string(Const::Sound_Diamond));
}

Routine ResourceTrackMoverManager::CreateMutipleDiamondTrackMover(int type, int num,
                                                                  glm::vec3 start,
                                                                  std::function<void()> endAction,
                                                                  float startAngle, Course course) {
    // With num 4 the flyers leave at about 0, 0.15, 0.30 and 0.45 seconds, and n == 1 marks the
    // fourth as the last. isStop is read again after each wait, so a stop takes effect before the
    // next launch.
    for (int n = num; n > 0 && !isStop; --n) {
        CreateDiamondTrackMover(type, start, n == 1, startAngle, course);
        co_await waitSeconds(kSpacing);
    }
    while (!isOver && !isStop) co_await nextFrame();
    // Also reached after a stop, so the end action runs whether or not the flyers landed.
    if (endAction) endAction();
}

void ResourceTrackMoverManager::CreateDiamondTrackMover(int type, glm::vec3 start, bool isLast,
                                                        float startAngle, Course course) {
    // Reset only with the last flyer: this burst's routine first reads isOver after launching it,
    // so a true left by an earlier burst is not seen before then.
    if (isLast) isOver = false;
    const std::shared_ptr<const Template>* prefab = &diamondObj;
    ObjectId end{};
    int flag = ResourceOption::Gem;
    UIResourceBar* b = bar();
    if (type == kReviveCoin) {
        prefab = &reviveCoin;
        flag = ResourceOption::ResCoin;
        if (b) end = b->GetReviveTF();
    } else if (type == kSnowflake) {
        prefab = &snowflakeObj;
        // While the results window exists a snowflake aims at it, and without a snow root the end
        // stays empty and no flyer is made. With no such window it flies to the gem icon; flag
        // then stays Gem, so the gem counter counts it like a gem.
        if (SettlementWnd::Exist()) {
            Object* snow = SettlementWnd::Instance()->GetSnowRootTF();
            end = snow ? snow->id() : ObjectId{};
            flag = 0;  // the window counts its own snowflakes
        } else if (b) {
            end = b->GetDiamondTF();
        }
    } else if (b) {
        end = b->GetDiamondTF();
    }
    UIRoot* root = UIRoot::Instance();
    Camera* camera = root ? root->MainUICamera() : nullptr;
    if (!world().get(end) || !camera || !*prefab) {
        // Nowhere to land: the flyer is over before it starts.
        if (isLast) isOver = true;
        return;
    }
    // Reported before the flight is created, because a flyer can land at once inside
    // CreateTrackMover, and its FlyerArrived must find this launch already counted.
    if (UIResourceItem* item = barItem(flag)) item->FlyerLaunched();
    // The landing may come after the manager is gone, so the callback holds a Ref and tests it.
    // The bar item is looked up again on landing for the same reason.
    Ref<ResourceTrackMoverManager> self(this);
    auto arrive = [self, end, isLast, flag] {
        if (ResourceTrackMoverManager* m = self.get()) m->arrived(end, isLast);
        if (UIResourceItem* item = barItem(flag)) item->FlyerArrived();
    };
    Object* flyer = CreateTrackMover(camera, start, end, startAngle, EndType::UI_TF, *prefab,
                                     std::move(arrive));
    // A flyer that landed at once has no entry in the list, so back() would be another flight or
    // nothing.
    if (!flyer) return;
    allTrackObj.back().barFlag = flag;
    // The turn rate is the switch for the whole course: with turnRate 0 a given velocity is
    // ignored, while turnRate 90 with velocity 0 turns at 90 and keeps the mover's own speed.
    if (auto* mover = flyer->getComponent<TrackMover>(); mover && course.turnRate > 0)
        mover->SetCourse(course.turnRate, course.velocity > 0 ? course.velocity : mover->speed());
}

Object* ResourceTrackMoverManager::CreateTrackMover(Camera* camera, glm::vec3 start, ObjectId endTF,
                                                    float startAngle, EndType,
                                                    const std::shared_ptr<const Template>& prefab,
                                                    std::function<void()> arrive) {
    // The flyer's id is known only once it is made; the landing removes it
    // from the list through this cell.
    auto cell = std::make_shared<ObjectId>();
    Ref<ResourceTrackMoverManager> self(this);
    // If the flyer lands inside Fly, the cell still holds a default id and forget finds nothing to
    // erase, which fits, as the flight was not listed yet.
    auto landing = [self, cell, arrive = std::move(arrive)] {
        if (arrive) arrive();
        if (ResourceTrackMoverManager* m = self.get()) m->forget(*cell);
    };
    Object* flyer = TrackMover::Fly(prefab, flyerLayer(object()), camera, camera, start, startAngle,
                                    endTF, landing);
    if (!flyer) return nullptr;
    *cell = flyer->id();
    // Listed with flag 0, no counter; CreateDiamondTrackMover fills in the real flag right after.
    allTrackObj.push_back({flyer->id(), 0});
    return flyer;
}

void ResourceTrackMoverManager::arrived(ObjectId end, bool isLast) {
    // One flash object serves all arrivals. It is made on the first landing, moved to each later
    // target and played again, and made anew if its id no longer resolves.
    Object* burst = world().get(diamondOverEffect);
    if (!burst && OverObj) {
        burst = OverObj->instantiate(world(), flyerLayer(object()));
        if (burst) diamondOverEffect = burst->id();
    }
    Object* target = world().get(end);
    if (burst && target) {
        burst->transform().setPosition(target->transform().position());
        if (auto* ps = burst->getComponentInChildren<ParticleSystem>(true)) ps->play(true);
    }
    // Set even when the flash or its target is gone; otherwise the burst's routine would go on
    // waiting for its last flyer.
    if (isLast) isOver = true;
}

void ResourceTrackMoverManager::forget(ObjectId flyer) {
    std::erase_if(allTrackObj, [flyer](const Flight& f) { return f.flyer == flyer; });
}

void ResourceTrackMoverManager::ClearAllTrackMover() {
    isStop = true;
    // The flights are moved to a local list first, so the loop does not depend on allTrackObj if a
    // callback changes it meanwhile.
    std::vector<Flight> flights = std::move(allTrackObj);
    allTrackObj.clear();
    for (const Flight& f : flights) {
        if (Object* o = world().get(f.flyer)) {
            // A removed flyer does not land: no flash, and its share goes back.
            if (auto* mover = o->getComponent<TrackMover>()) mover->destroyEvent = nullptr;
            world().destroy(*o);
        }
        // Each removed flight lowers its counter's due count. Left out, the count would stay above
        // 0 and the number would keep waiting.
        if (UIResourceItem* item = barItem(f.barFlag)) item->FlyerLost();
    }
}

void ResourceTrackMoverManager::onDestroy() {
    MonoSingleton<ResourceTrackMoverManager>::onDestroy();
    // The bar can outlive this manager, so shares of unfinished flights are handed back here too.
    // The flyers themselves are not destroyed.
    for (const Flight& f : allTrackObj)
        if (UIResourceItem* item = barItem(f.barFlag)) item->FlyerLost();
    allTrackObj.clear();
}

}  // namespace qv::game
