#pragma once
// The device's app-open ad layer: asked to show an ad when it has one loaded,
// it calls back by name when one should show and after it showed one.
// LocalAppOpenAds is the local backend: with the setting ads_app_open = fill
// every request is answered as an ad shown; with nofill (the default) the
// layer never has an ad.

#include <functional>
#include <string>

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
    int shownCount() const { return shown_count_; }

  private:
    IndexFn shouldShow_, shown_;
    int shown_count_ = 0;
};

}  // namespace qv::game
