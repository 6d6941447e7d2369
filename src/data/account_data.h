#pragma once
// The defaults of a fresh install's account, read from the package file
// "LocalData/Account.json": a JSON object with the members below (numbers are
// integers). Members that are missing keep the values given here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::game {

struct AccountData {
    std::string Name;
    std::string AvatarUrl;  // read, not used
    int Gem = 0;
    int CostGem = 0;
    int TotalGem = 0;
    int TotalStar = 0;
    int ResCoin = 0;
    int CostResCoin = 0;
    int TotalResCoin = 0;

    // Reads the JSON text; nullopt (with the reason in *error) when it is not
    // a JSON object or a member has the wrong type.
    static std::optional<AccountData> fromJson(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const AccountData&, const AccountData&) = default;
};

}  // namespace qv::game
