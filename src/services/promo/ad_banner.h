#pragma once
// The game's own cross-promotion banners. The list of promoted apps comes
// from the remote key game_banner, else from the packaged "banner" list; a
// weighted pick chooses an app and one of its GIFs, which is downloaded over
// HTTP, decoded on a worker thread (a large GIF costs no long frame) and
// queued on the frame thread. The library and the results take banners from the
// queue. A GIF source that is not an http or https address is joined to the
// setting promo_url; without that setting it is never fetched.

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/sdk/gif_decoder.h"
#include "services/ad_banner_item.h"
#include "services/promo/ad_banner_data.h"

namespace qv::game {

struct AdGifData {
    std::vector<std::uint8_t> data;
    std::vector<std::shared_ptr<Texture>> gifTextures;
    std::vector<int> delaysMs;
    int loop = 0;
    int width = 0;
    int height = 0;
};

class AdBanner : public Component {
  public:
    // The scene's AdBanner, looked up once; none (and an error) when there is none.
    static AdBanner* Instance();

    std::optional<std::vector<AdBannerData>> bannerData;
    std::vector<AdBannerCache> bannerCache;  // oldest first
    std::set<std::string> downloadList;      // downloads or decodings under way
    // URL to its decoded GIF; none while decoding or after it failed.
    std::map<std::string, std::optional<AdGifData>> downloadedList;

    void InitData(const std::string& text);
    void CacheBanner();
    int Choose(const std::vector<AdBannerData>& list) const;
    bool IsAvailable() const;
    std::optional<AdBannerCache> PopBanner();
    void ShowBanner(Object*) {}

    // The address a source is fetched from; empty when it may not be fetched.
    static std::string SourceAddress(const std::string& source);

    void onStart() override;
    // Takes the finished decodings on the frame thread.
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    // A downloaded GIF on its way through the worker.
    struct Decoding {
        std::string url, appName, appUrl;
        std::vector<std::uint8_t> bytes;  // kept for the cache; the worker reads its own copy
        std::future<sdk::GifFrames> frames;
    };

    void Download(const std::string& url, const std::string& appName, const std::string& appUrl);
    void Decode(const std::string& url, std::vector<std::uint8_t> bytes, const std::string& appName,
                const std::string& appUrl);
    void Decoded(Decoding& done, const sdk::GifFrames& gif);

    std::vector<Decoding> decoding_;

    std::shared_ptr<char> alive_ = std::make_shared<char>();  // owns the downloads' callbacks
};

}  // namespace qv::game
