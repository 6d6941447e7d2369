/*
 * Brings the tables up in two stages: Begin reads the package list and preloads each text it
 * names, then Finish makes the managers, whose constructors parse the rows. The preload answers
 * count down a State shared with the callbacks. The first fault is kept as a value and later ones
 * do not replace it, so a caller polls Done() and then takes a single error from Finish().
 */
#include "data/table_loading.h"

#include <nlohmann/json.hpp>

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
#include "data/song_data_manager.h"
#include "data/task_data.h"
#include "data/text_asset_manager.h"
#include "data/tutorial_data.h"
#include "data/weapon_data.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace qv::game {
namespace {

[[noreturn]] void failList(std::string file, std::string reason) {
    TableErrorInfo info;
    info.file = std::move(file);
    info.reason = std::move(reason);
    throw TableError(std::move(info));
}

// Makes the manager, so its table is parsed now; a failure comes back.
template <class Manager>
std::optional<TableErrorInfo> build() {
    try {
        // Called only for its side effect of constructing the manager. Exceptions other than
        // TableError pass through to the caller.
        Manager::Instance();
        return std::nullopt;
    } catch (const TableError& error) {
        return error.info();
    }
}

}  // namespace

std::vector<std::string> ReadPackageNameList(std::string_view resourcePath) {
    std::string found;
    const auto text = TextAssetManager::Instance().ReadPackageText(resourcePath, &found);
    // Errors name the file actually found, or else the requested path with its extension, such as
    // "LocalData/Tables.json".
    const std::string file = found.empty() ? std::string(resourcePath) + ".json" : found;
    if (!text) failList(file, "missing from the package");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        failList(file, fmt::format("not valid JSON (at byte {})", error.byte));
    }
    if (!json.is_array()) failList(file, "not a JSON array of names");
    std::vector<std::string> names;
    names.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Entries are counted from 1 in the message: a bad json[0] is reported as entry 1.
        if (!json[i].is_string()) failList(file, fmt::format("entry {} is not a text", i + 1));
        names.push_back(json[i].get<std::string>());
    }
    return names;
}

std::optional<TableErrorInfo> LoadAllTables() {
    // Every table of the game, each built once here so a bad table stops
    // start-up with its error instead of failing later in play.
    for (auto builder : {
             &build<SongDataManager>,
             &build<SongConfigManager>,
             &build<WeaponDataManager>,
             &build<ShopSkinDataManager>,
             &build<shopDataManager>,
             &build<GiftDataManager>,
             &build<RewardDataManager>,
             &build<ActorDataManager>,
             &build<SceneDataManager>,
             &build<SceneryDataManager>,
             &build<GroupThemeDataManager>,
             &build<TaskDataManager>,
             &build<RemoteDataManager>,
             &build<BuffDataManager>,
             &build<TutorialDataManager>,
         }) {
        // Stops at the first failure, so the managers after it in the list are not built by this
        // call.
        if (auto error = builder()) return error;
    }
    // Start-up copies the camera shake from this row.
    RemoteDataManager& remote = RemoteDataManager::Instance();
    // Stands after the loop because it needs the remote table parsed.
    if (!remote.GetItem(RemoteDataManager::kShakeRow)) {
        TableErrorInfo info;
        info.file = TextAssetManager::Instance().Origin(remote.TableName());
        info.reason = fmt::format("no row with Id {}", RemoteDataManager::kShakeRow);
        return info;
    }
    return std::nullopt;
}

struct TableLoading::State {
    std::vector<std::string> tables;
    int pending = 0;
    std::optional<TableErrorInfo> error;
    // Tells "not started" from "nothing left to wait for", since pending is 0 in both cases.
    bool begun = false;
};

TableLoading::TableLoading() : state_(std::make_shared<State>()) {}
TableLoading::~TableLoading() = default;

void TableLoading::Begin(std::string_view listPath) {
    State& state = *state_;
    state.begun = true;
    try {
        state.tables = ReadPackageNameList(listPath);
    } catch (const TableError& error) {
        // With pending still 0 and the error set, Done() is true at once and Finish() returns this
        // error.
        state.error = error.info();
        log::error("{}", error.what());
        return;
    }
    // Set to the full count before the first request, so a text that answers during Preload is
    // counted down correctly. An empty list leaves 0, and Done() is true right away.
    state.pending = static_cast<int>(state.tables.size());
    // An answer may come after the TableLoading is gone; the weak pointer then fails to lock and
    // the callback does nothing.
    std::weak_ptr<State> weak = state_;
    // One entry at a time, so a missing text's answer (-1) still names its table.
    for (const std::string& name : state.tables) {
        TextAssetManager::Instance().Preload({name}, [weak, name](int index) {
            const auto s = weak.lock();
            if (!s) return;
            // Counted before the error test, so failed and late answers also bring pending down.
            --s->pending;
            if (index >= 0 || s->error) return;
            TableErrorInfo info;
            // Drops the 7 characters of "tables/" so the prefix is not doubled: "WeaponData" and
            // "tables/WeaponData.txt" are both reported as "Tables/WeaponData.txt".
            std::string fileName = startsWithIgnoreCase(name, "tables/") ? name.substr(7) : name;
            if (!endsWithIgnoreCase(fileName, ".txt")) fileName += ".txt";
            info.file = "Tables/" + fileName;
            info.reason = "missing from the package and the downloaded resources";
            s->error = std::move(info);
        });
    }
}

// An error ends the wait even while other texts are pending.
bool TableLoading::Done() const {
    return state_->begun && (state_->pending <= 0 || state_->error.has_value());
}

int TableLoading::Pending() const {
    return state_->pending;
}

const std::optional<TableErrorInfo>& TableLoading::Error() const {
    return state_->error;
}

// Parsing is skipped when the list or a text has already failed, so that earlier cause is the one
// reported. After a success no error is stored, and another call goes through LoadAllTables again.
std::optional<TableErrorInfo> TableLoading::Finish() {
    if (!state_->error) state_->error = LoadAllTables();
    if (state_->error) log::error("Tables failed to load: {}", state_->error->message());
    return state_->error;
}

// Empty before Begin and when the list could not be read.
const std::vector<std::string>& TableLoading::Tables() const {
    return state_->tables;
}

}  // namespace qv::game
