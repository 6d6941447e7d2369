#pragma once
// The ad network adapter that AdsManager talks to: rewarded videos and the
// bottom banner with its status. The base does nothing (and reports videos as
// ready); AdMediationNetwork is the game's adapter.

#include <string_view>

#include "platform/scene/component.h"

namespace qv::game {

class AdNetwork : public Component {
  public:
    enum class BANNER_STATUS { LOADING = 0, LOADED = 1, SHOWED = 2, HIDE = 3, FAILED = 4 };

    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;
    bool initialized = false;

    bool isInitialized() const { return initialized; }
    virtual void init() {}
    virtual bool isAdVideoAvailable() { return true; }
    virtual void cacheAdVideo() {}
    virtual void showAdVideo() {}
    virtual void cacheAdVideo(std::string_view /*placement*/) {}
    virtual bool isAdVideoAvailable(std::string_view /*placement*/) { return true; }
    virtual void showAdVideo(std::string_view /*placement*/) {}
    virtual void loadBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void showDebugView() {}
    virtual void DestroyBanner() {}
};

std::string_view bannerStatusName(AdNetwork::BANNER_STATUS status);

}  // namespace qv::game
