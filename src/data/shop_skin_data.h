#pragma once
// An outfit of the runner (a row of "ShopSkinData"), found by its productID.
// The player's state lives in the preferences under "Skin_<id>_...".

#include <string>
#include <string_view>

#include "data/table_fields.h"
#include "data/table_manager.h"
#include "platform/base/clock.h"

namespace qv::game {

class ShopSkinData : public ITableItem {
  public:
    int id = 0;         // row key; prefix of the saved keys
    int productID = 0;  // the outfit number the game finds the row by
    std::string Title;  // localization key
    std::string imageName;
    int islimited = 0;
    int unlockType = 0;
    int cost = 0;            // gems
    int canTry = 0;          // 1: can be tried for a time
    int tryTime = 0;         // minutes
    std::string desc;        // localization key
    int actorId = 0;         // ActorData id of the runner model worn with it
    int position = 0;        // outfit slot
    std::string prefabName;  // template under "Character/"

    static const TableFields<ShopSkinData>& Fields();
    int Key() const override { return id; }

    // A trial outfit whose trial has more than 1 s left.
    bool IsTrying() const;

    bool IsUnlock() const { return true; }  // every outfit is unlocked
    void SetIsUnlock(bool value) const;
    int IsOwn() const;
    void SetIsOwn(int value) const;
    WallTime tryPlayTime() const;  // start of the trial; the smallest date when never
    void SettryPlayTime(WallTime value) const;

    std::string SavedKey(std::string_view suffix) const;  // "Skin_<id>" + suffix
};

class ShopSkinDataManager : public TableManager<ShopSkinData, ShopSkinDataManager> {
  public:
    ShopSkinDataManager() : TableManager("ShopSkinData") {}

    // The first row whose productID is `key` (rows are never found by id), or null.
    const ShopSkinData* GetItem(int key) const;
};

}  // namespace qv::game
