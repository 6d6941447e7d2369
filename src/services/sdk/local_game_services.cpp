/*
 * Keeps the player's best score for each board in one JSON file and signs in a local player
 * without asking any outside service. Scores are not held in memory: the show calls and
 * reportScore read the file afresh through readBoards, and only reportScore writes it. A score is
 * accepted only while signedIn_ is true, which authenticate sets, so sign-in comes before
 * reporting. Both show calls log what is kept and then open the same window.
 */
#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "services/sdk/game_services_sdk.h"
#include "services/sdk/leaderboard_window.h"

namespace qv::game {
namespace {

std::filesystem::path boardsFile() {
    return GameContext::current().dataDir() / LocalGameServices::kFileName;
}

// The kept boards: {"board id": best score, ...}; a damaged file reads as
// empty and is replaced at the next report.
nlohmann::json readBoards() {
    const auto text = readFileText(boardsFile());
    if (!text) return nlohmann::json::object();
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which is not an object and so ends in the check below.
    nlohmann::json boards = nlohmann::json::parse(*text, nullptr, false);
    if (!boards.is_object()) {
        GameLog::Warn("leaderboard: {} is not a JSON object; starting afresh",
                      boardsFile().string());
        return nlohmann::json::object();
    }
    return boards;
}

void openLeaderboardWindow() {
    if (LeaderboardWindow* window = provided<LeaderboardWindow>("LocalGameServices"))
        window->Open();
}

}  // namespace

void LocalGameServices::activate(bool debugLog) {
    if (debugLog) GameLog::Debug("game services: local platform active");
}

void LocalGameServices::authenticate(std::function<void(bool)> done) {
    // Set before done runs, so that a callback which reports a score straight away is not turned
    // down.
    signedIn_ = true;  // the local player is always there
    if (done) done(true);
}

GameServicesUser LocalGameServices::localUser() const {
    GameServicesUser user;
    const Account* account = DataManager::mAccount();
    user.userName = account ? account->Name() : "You";
    user.userId = "local";
    return user;
}

void LocalGameServices::showLeaderboards() {
    const nlohmann::json boards = readBoards();
    log::info("Leaderboards: {}", boards.size());
    for (const auto& [id, best] : boards.items()) log::info("  {}: {}", id, best.dump());
    openLeaderboardWindow();
}

void LocalGameServices::showLeaderboard(std::string_view boardId) {
    const nlohmann::json boards = readBoards();
    auto it = boards.find(boardId);
    log::info("Leaderboard {}: {}", boardId, it == boards.end() ? "no score yet" : it->dump());
    // There is no one else on a local board: the player's own bests stand for it.
    openLeaderboardWindow();
}

void LocalGameServices::reportScore(std::string_view boardId, std::int64_t score,
                                    std::function<void(bool)> done) {
    if (!signedIn_ || boardId.empty()) {
        if (done) done(false);
        return;
    }
    nlohmann::json boards = readBoards();
    const std::string id(boardId);
    // A kept value that is not an integer counts as no score and is replaced. With 120 kept, 150
    // replaces it, while 120 or 90 leaves the file untouched.
    const bool better = !boards.contains(id) || !boards[id].is_number_integer() ||
                        boards[id].get<std::int64_t>() < score;
    if (better) boards[id] = score;
    // A score that is no better skips the write and still counts as success; false from here on
    // means that the file could not be written.
    const bool written = !better || writeFileAtomic(boardsFile(), boards.dump(2) + "\n");
    if (!written) GameLog::Warn("leaderboard: cannot write {}", boardsFile().string());
    if (done) done(written);
}

}  // namespace qv::game
