#pragma once
// Owns every scene object and runs the frame: time, start callbacks, fixed
// steps, frame steps, services, late steps and deferred destruction. A world is
// a plain value: a whole game can be made and torn down in a test.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/object_id.h"
#include "platform/scene/world_service.h"

namespace qv {

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    Object& create(std::string name, Object* parent = nullptr);
    Object* get(ObjectId id) const;
    // Destruction takes effect at the end of the frame: handlers may close their
    // own window and carry on. The object reads as destroyed at once.
    void destroy(Object& object);
    void destroy(Component& component);
    // Runs the destroy callbacks now; memory is still freed at the frame's end,
    // so a callback in progress never sees its frame vanish.
    void destroyImmediate(Object& object);
    // Root objects in creation order (scene roots first to last).
    std::vector<Object*> roots() const;
    // First object with this name anywhere (active or not), depth first.
    Object* findByName(std::string_view name) const;
    std::size_t objectCount() const { return liveObjects_; }
    // Components made and active whose start has not run yet (one entry each).
    std::size_t pendingStartCount() const { return pendingStart_.size(); }
    // Counts layer changes of any object, so that lists kept by layer know
    // when to look again.
    std::uint64_t layerVersion() const { return layerVersion_; }
    // Scene of objects created at the root (the active scene); children take
    // their parent's.
    int defaultSceneId() const { return defaultSceneId_; }
    void setDefaultSceneId(int sceneId) { defaultSceneId_ = sceneId; }

    // Instantiation brackets: components attached inside get onCreate only
    // when the outermost bracket closes, after all their fields are set.
    void beginInstantiate() { ++instantiateDepth_; }
    void endInstantiate();

    // Frame.
    // Advances by wallDelta seconds of host time and runs one frame.
    void step(double wallDelta);
    const GameTime& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void setFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
    void setMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = seconds; }

    // Application events, broadcast to every live component.
    void broadcastAppPause(bool paused);
    void broadcastAppFocus(bool focused);
    void broadcastQuit();
    // The app is away (paused, in the background): pauses broadcast and not
    // yet resumed, nested (an ad's own activity, and the device over it).
    // Frames may go on meanwhile; countdowns that the player must see hold.
    bool appAway() const { return awayDepth_ > 0; }
    int appAwayDepth() const { return awayDepth_; }

    // Services: one instance of each type per world, made on first use.
    template <class T>
    T& service() {
        auto it = serviceIndex_.find(typeid(T));
        if (it != serviceIndex_.end()) return static_cast<T&>(*services_[it->second]);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        serviceIndex_.emplace(typeid(T), services_.size());
        services_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* findService() const {
        auto it = serviceIndex_.find(typeid(T));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
    }

  private:
    friend class Object;
    friend class Component;

    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };

    void registerComponent(Component& component);
    void activateComponent(Component& component);  // object became active
    void deactivateComponent(Component& component);
    void createComponent(Component& component);
    void runStarts();
    void runDestroyCallbacks(Object& object);
    void runDestroyCallbacks(Component& component);
    void releaseObject(Object& object);
    void collectGarbage();
    void objectActivationChanged(Object& object, bool active);
    void advanceTime(double wallDelta);

    GameTime time_;
    float fixedAccumulator_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Object*> rootObjects_;
    std::size_t liveObjects_ = 0;
    std::uint32_t nextSerial_ = 1;
    int instantiateDepth_ = 0;
    int defaultSceneId_ = 0;

    std::vector<Component*> components_;  // creation order; destroyed ones removed at frame end
    // Per step kind (fixed, frame, late): the components whose step of that
    // kind has not been found empty, in creation order. Most components have
    // no step at all and leave these lists after their first call.
    std::vector<Component*> stepping_[3];
    std::vector<Component*> pendingCreate_;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingDestroyComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    bool componentsDirty_ = false;
    int awayDepth_ = 0;
    std::uint64_t layerVersion_ = 0;

    std::unordered_map<std::type_index, std::size_t> serviceIndex_;
    std::vector<std::unique_ptr<WorldService>> services_;
};

}  // namespace qv
