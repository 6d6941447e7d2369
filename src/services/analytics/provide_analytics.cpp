/*
 * Joins the GameAnalytics interface to AnalyticHelper's static calls through an adapter without
 * state, so it can be registered before an AnalyticHelper component exists.
 */
#include "services/analytics/provide_analytics.h"

#include <memory>
#include <utility>

#include "core/analytics/game_analytics.h"
#include "core/provided.h"
#include "services/analytic_helper.h"

namespace qv::game {
namespace {

class HelperAnalytics : public GameAnalytics {
  public:
    void FireEvent(std::string_view name, AnalyticParams data, bool paged,
                   bool attribution) override {
        AnalyticHelper::FireEvent(name, std::move(data), paged, attribution);
    }
    void SendEventAttribution(std::string_view name, const AnalyticParams& data) override {
        AnalyticHelper::SendEventAttribution(name, data);
    }
    void FinishLevel(std::string_view level) override { AnalyticHelper::FinishLevel(level); }
};

}  // namespace

// No pointer is kept here: the registration owns the adapter from now on.
void ProvideGameAnalytics() {
    provide<GameAnalytics>(std::make_shared<HelperAnalytics>());
}

}  // namespace qv::game
