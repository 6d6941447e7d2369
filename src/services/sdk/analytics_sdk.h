#pragma once
// The analytics service the game reports to: plain events, events with text
// parameters, page timing and the game-analytics calls. LocalAnalyticsSdk is
// its local backend; tests put their own in ServiceBackends.

#include <string>
#include <string_view>

#include "services/sdk/event_log.h"

namespace qv::game {

class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;

    // appKey identifies the game to the service; channel names the test bucket.
    virtual void start(std::string_view appKey, std::string_view channel) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void event(std::string_view name) = 0;
    virtual void event(std::string_view name, const TextParams& params) = 0;
    virtual void pageStart(std::string_view page) = 0;
    virtual void pageEnd(std::string_view page) = 0;
    // Game analytics.
    virtual void levelStart(std::string_view level) = 0;
    virtual void levelFail(std::string_view level) = 0;
    virtual void levelFinish(std::string_view level) = 0;
    virtual void setPlayerLevel(int level) = 0;
    virtual void cost(std::string_view item, int amount, int value) = 0;
    virtual void use(std::string_view item, int amount, int value) = 0;
    virtual void bonus(std::string_view item, int amount, int value, int source) = 0;
    virtual void profileSignIn(std::string_view id) = 0;
};

// Writes every call to events.jsonl: events under "analytics", the
// game-analytics calls under "game_analytics" (event "level_start" with
// "level", "cost" with "item", "amount" and "value", ...) and page timing
// under "pages" (event "page_end" with "page" and "seconds" of game-clock
// time since its start). It records from the first call, started or not:
// events sent before the analytics component exists are kept too.
class LocalAnalyticsSdk final : public AnalyticsSdk {
  public:
    void start(std::string_view appKey, std::string_view channel) override;
    void setLogEnabled(bool enabled) override { logEnabled_ = enabled; }
    void event(std::string_view name) override;
    void event(std::string_view name, const TextParams& params) override;
    void pageStart(std::string_view page) override;
    void pageEnd(std::string_view page) override;
    void levelStart(std::string_view level) override;
    void levelFail(std::string_view level) override;
    void levelFinish(std::string_view level) override;
    void setPlayerLevel(int level) override;
    void cost(std::string_view item, int amount, int value) override;
    void use(std::string_view item, int amount, int value) override;
    void bonus(std::string_view item, int amount, int value, int source) override;
    void profileSignIn(std::string_view id) override;

    bool started() const { return started_; }
    const std::string& channel() const { return channel_; }

  private:
    void record(std::string_view service, std::string_view name, const TextParams& params);

    bool started_ = false;
    bool logEnabled_ = false;
    std::string channel_;
    std::vector<std::pair<std::string, double>> openPages_;  // page, start seconds
};

}  // namespace qv::game
