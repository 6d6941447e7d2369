#pragma once
// A plain game-wide object, made with its parameterless constructor on the
// first read of Instance() and kept until the game is torn down (it lives in
// the GameContext, never in a C++ static). Init() is a hook for classes that
// want a set-up step; the base never calls it.
//
//   class LanguagesManager : public Singleton<LanguagesManager> { ... };
//   LanguagesManager::Instance().Name("key");
//
// The derived class's default constructor must be public (or GameContext a friend).

#include "core/game_context.h"

namespace qv::game {

template <class T>
class Singleton {
  public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return GameContext::current().singleton<T>(); }
    // The instance when one was made, else none (never makes one).
    static T* existing() {
        return GameContext::exists() ? GameContext::current().findSingleton<T>() : nullptr;
    }

    virtual void Init() {}

  protected:
    Singleton() = default;
};

}  // namespace qv::game
