#pragma once
// The running game's shared pieces: the world, the player's preferences, the
// settings, templates, messages, HTTP, device facts, clocks and random
// numbers, and every game-wide singleton. There is one context per game;
// destroying it tears the whole game down (singletons newest first), so a
// game can be made and thrown away inside a test.

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace qv {

class Clock;
class DeviceFacts;
class HttpClient;
class MessageDispatcher;
class Preferences;
class Random;
class Settings;
class TemplateLibrary;
class World;

struct GameServices {
    World* world = nullptr;
    Preferences* preferences = nullptr;
    Settings* settings = nullptr;
    TemplateLibrary* templates = nullptr;
    MessageDispatcher* messages = nullptr;
    HttpClient* http = nullptr;
    const DeviceFacts* device = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    std::filesystem::path contentRoot;  // the package: tables, templates, sounds
    std::filesystem::path dataDir;      // the persistent folder: downloads, saves
};

namespace game {

class GameContext {
  public:
    explicit GameContext(GameServices services);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context of the running game. Exactly one exists while a game runs.
    static GameContext& current();
    static bool exists();

    World& world() const { return *services_.world; }
    Preferences& preferences() const { return *services_.preferences; }
    Settings& settings() const { return *services_.settings; }
    TemplateLibrary& templates() const { return *services_.templates; }
    MessageDispatcher& messages() const { return *services_.messages; }
    HttpClient& http() const { return *services_.http; }
    const DeviceFacts& device() const { return *services_.device; }
    Clock& clock() const { return *services_.clock; }
    Random& random() const { return *services_.random; }
    const std::filesystem::path& contentRoot() const { return services_.contentRoot; }
    const std::filesystem::path& dataDir() const { return services_.dataDir; }

    // A plain game-wide object, made on first use with T's default
    // constructor and destroyed with the context.
    template <class T>
    T& singleton() {
        auto it = singletons_.find(typeid(T));
        if (it != singletons_.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::shared_ptr<T>(new T());
        T& ref = *owned;
        singletons_.emplace(typeid(T), owned);
        order_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* findSingleton() const {
        auto it = singletons_.find(typeid(T));
        return it == singletons_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void dropSingleton() {
        auto it = singletons_.find(typeid(T));
        if (it == singletons_.end()) return;
        std::shared_ptr<void> held = it->second;
        singletons_.erase(it);
        std::erase(order_, held);
    }

    // Per-class statics of the game (a window class's instance, a component
    // singleton's instance) live here, so no state outlives its game.
    template <class T>
    T& statics(std::type_index key) {
        auto& slot = statics_[key];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

  private:
    GameServices services_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
    std::vector<std::shared_ptr<void>> order_;  // creation order, destroyed in reverse
    std::unordered_map<std::type_index, std::any> statics_;
};

}  // namespace game
}  // namespace qv
