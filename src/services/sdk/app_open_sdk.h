#pragma once
// The device's app-open ad layer: asked to show an ad when it has one loaded,
// it calls back by name when one should show and after it showed one.
// LocalAppOpenAds is the local backend. With the setting ads_app_open = fill
// it has an ad loaded at every request: the game's own full-screen card, shown
// on the next frame as a trip out of the app and back, and it reports once,
// a second after the game starts, that an ad should show. With nofill (the
// default) the layer never has an ad.

#include <functional>
#include <string>

#include "platform/scene/lifetime.h"

namespace qv::game {

class AppOpenAdSdk {
  public:
    using IndexFn = std::function<void(const std::string& index)>;
    virtual ~AppOpenAdSdk() = default;
    virtual void showAdIfAvailable() = 0;
    // shouldShow: the layer reports that an ad should show; shown: after one showed.
    virtual void setCallbacks(IndexFn shouldShow, IndexFn shown) = 0;
};

class LocalAppOpenAds final : public AppOpenAdSdk {
  public:
    void showAdIfAvailable() override;
    void setCallbacks(IndexFn shouldShow, IndexFn shown) override;
    // Requests answered with an ad.
    int shownCount() const { return shown_count_; }

    static constexpr float kLoadSeconds = 1;  // from start until the ad is loaded

  private:
    static bool hasFill();
    void show();

    IndexFn shouldShow_, shown_;
    int shown_count_ = 0;
    bool reported_ = false;  // the start-up report is made once a run
    Lifetime lifetime_;
};

}  // namespace qv::game
