/*
 * Passes sign-in, leaderboard screens and score reports on to the game-services backend, with
 * m_IsLogin as the shared gate. DoLogin sets the flag on success and DoLeaderboard goes through
 * DoLogin, while ReportScore only reads the flag and never starts a sign-in itself.
 */
#include "services/leaderboard.h"

#include "core/game_log.h"
#include "data/constant_data.h"
#include "platform/base/log.h"
#include "services/sdk/service_backends.h"

namespace qv::game {

void Leaderboard::onStart() {
    ServiceBackends::Instance().gameServices().activate(true);
}

void Leaderboard::DoLogin(std::function<void(bool)> callback) {
    if (m_IsLogin) {
        if (callback) callback(true);
        return;
    }
    // The answer can arrive after this component is gone, so the callback holds a checked Ref
    // instead of this.
    Ref<Leaderboard> self(this);
    GameServicesSdk& platform = ServiceBackends::Instance().gameServices();
    platform.authenticate([self, callback = std::move(callback)](bool success) {
        Leaderboard* board = self.get();
        if (!board) return;
        if (!success) {
            log::info("Authentication failed");
            return;
        }
        log::info("Authentication successful");
        const GameServicesUser user = ServiceBackends::Instance().gameServices().localUser();
        log::info("Username: {}\nUser ID: {}\nIsUnderage: {}", user.userName, user.userId,
                  user.underage);
        // Set before the callback runs, so a score reported from inside the callback already
        // passes the check in ReportScore.
        board->m_IsLogin = true;
        ServiceBackends::Instance().gameServices().setPopupsAtBottom();
        if (callback) callback(true);
    });
}

void Leaderboard::DoLeaderboard(std::string_view boardId) {
    // The id is copied into a string because the caller's view may no longer be valid when sign-in
    // ends.
    DoLogin([id = std::string(boardId)](bool) {
        log::info("Show Leaderboard");
        ServiceBackends::Instance().gameServices().showLeaderboard(id);
    });
}

void Leaderboard::ShowTotalLeaderboard() {
    ServiceBackends::Instance().gameServices().showLeaderboards();
}

void Leaderboard::ReportScore(std::string_view boardId, std::int64_t score) {
    const Leaderboard* board = existing();
    if (!board || !board->m_IsLogin) {
        GameLog::Debug("leaderboard: not signed in, score {} not reported", score);
        return;
    }
    ServiceBackends::Instance().gameServices().reportScore(boardId, score, [](bool success) {
        if (success) log::info("Report Score Successs");
    });
}

void Leaderboard::ReportScore(std::int64_t score) {
    ReportScore(ConstantData::Rank_String_Android(), score);
}

void Leaderboard::DidLoadLeaderboard(bool /*result*/) {
    log::info("Received {} scores", m_Leaderboard.scores.size());
    for (std::int64_t score : m_Leaderboard.scores) log::info("{}", score);
}

std::unique_ptr<Component> Leaderboard::clone() const {
    return std::make_unique<Leaderboard>();
}

}  // namespace qv::game
