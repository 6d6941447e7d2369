#pragma once
// The short form of text lookups used throughout the game.

#include <string>
#include <string_view>

#include "data/languages_manager.h"

namespace qv::game {

class UILocalization {
  public:
    UILocalization() = delete;
    static std::string Name(std::string_view key) { return LanguagesManager::Instance().Name(key); }
    template <class A, class... Rest>
    static std::string Name(std::string_view key, const A& first, const Rest&... rest) {
        return LanguagesManager::Instance().Name(key, first, rest...);
    }
};

}  // namespace qv::game
