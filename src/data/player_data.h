#pragma once
// The player's online profile and its holder. The game has no online profile
// yet: nothing fills or reads these.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/singleton.h"

namespace qv::game {

struct PlayerData {
    std::string authId;
    std::string gpId;
    std::string fbId;
    std::string nickName;
    std::string createdData;
    std::string lastLoginData;
    std::string gameData;
    std::string profileKey;
    std::map<std::string, int> scores;
    std::map<std::string, int> ranks;

    void UserData() {}
    void SaveData() {}
};

class PlayerDataManager : public Singleton<PlayerDataManager> {
  public:
    std::optional<PlayerData> Data;

    void OnPlayerData(PlayerData data) { Data = std::move(data); }
    void ClearAll() { Data.reset(); }
};

}  // namespace qv::game
