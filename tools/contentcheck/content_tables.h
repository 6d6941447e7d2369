#pragma once
// Every data table of the package, parsed with the game's own table parser,
// with the file line of each row so that a finding can point at it.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/findings.h"
#include "data/actor_data.h"
#include "data/buff_data.h"
#include "data/gift_data.h"
#include "data/group_theme_data.h"
#include "data/remote_data1.h"
#include "data/reward_data.h"
#include "data/scene_data.h"
#include "data/scenery_data.h"
#include "data/shop_data.h"
#include "data/shop_skin_data.h"
#include "data/song_config.h"
#include "data/song_data.h"
#include "data/task_data.h"
#include "data/tutorial_data.h"
#include "data/weapon_data.h"

namespace qv::contentcheck {

template <class T>
struct TableRows {
    std::string file;                  // "Tables/WeaponData.txt"
    std::vector<T> rows;               // empty when the table could not be read
    std::vector<int> lines;            // the file line of each row
    std::vector<std::string> columns;  // the field-name line

    // The file line of the first row for which pred holds, else 0.
    template <class P>
    int lineOf(P pred) const {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (pred(rows[i])) return lines[i];
        return 0;
    }
};

struct ContentTables {
    TableRows<game::SongData> songs;  // the English catalogue, the one the others follow
    // The catalogues of the system languages with their own table.
    std::vector<TableRows<game::SongData>> songVariants;
    TableRows<game::SongConfig> songConfig;
    TableRows<game::WeaponData> weapons;
    TableRows<game::ShopSkinData> outfits;
    TableRows<game::ShopData> shop;
    TableRows<game::GiftData> gifts;
    TableRows<game::RewardData> rewards;
    TableRows<game::ActorData> actors;
    TableRows<game::SceneData> scenes;
    TableRows<game::SceneryData> scenery;
    TableRows<game::GroupThemeData> groupThemes;
    TableRows<game::TaskData> tasks;
    TableRows<game::RemoteData1> remote;
    TableRows<game::BuffData> buffs;
    TableRows<game::TutorialData> tutorial;

    const game::SongData* song(int id) const;
    const game::SceneData* scene(int id) const;
    const game::WeaponData* weapon(int id) const;
    const game::ShopSkinData* outfit(int productID) const;
};

// Reads the table list and every table it names. A table that is missing,
// empty or has a cell that does not fit its field is a finding; so is an
// empty cell where the game reads a value, and a field of the row type that
// has no column.
ContentTables loadTables(const ContentFiles& files, Findings& findings);

}  // namespace qv::contentcheck
