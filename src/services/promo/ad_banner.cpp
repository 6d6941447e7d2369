/*
 * Turns the cross-promotion list into a queue of decoded banners. onStart loads the list;
 * CacheBanner picks an entry and one of its images, Download fetches it, and Decode hands the
 * bytes to a worker. onStep collects finished frames, and Decoded puts the banner into the queue
 * that PopBanner empties from the front. downloadList holds the URLs under way and downloadedList
 * the finished images for reuse, so a URL must leave downloadList on success and on failure, or it
 * could never be fetched again.
 */
#include "services/promo/ad_banner.h"

#include <chrono>
#include <system_error>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/device_links.h"
#include "services/analytic_helper.h"
#include "services/remote_data.h"

namespace qv::game {
namespace {

struct Statics {
    Ref<AdBanner> instance;
    bool lookedUp = false;
};

Statics& statics() {
    return GameContext::current().statics<Statics>(typeid(Statics));
}

// Depth first, with the object itself before its children, so a banner on a parent wins over one
// further down.
AdBanner* findIn(Object& object) {
    if (auto* banner = object.getComponent<AdBanner>()) return banner;
    for (Object* child : object.children())
        if (AdBanner* found = findIn(*child)) return found;
    return nullptr;
}

std::vector<std::shared_ptr<Texture>> texturesOf(const sdk::GifFrames& gif) {
    std::vector<std::shared_ptr<Texture>> out;
    for (const auto& pixels : gif.frames) {
        auto texture = std::make_shared<Texture>(gif.width, gif.height);
        texture->pixels() = pixels;
        texture->filter = TextureFilter::Nearest;
        texture->wrap = TextureWrap::Clamp;
        texture->name = "promo banner frame";
        texture->touch();
        out.push_back(std::move(texture));
    }
    return out;
}

}  // namespace

AdBanner* AdBanner::Instance() {
    Statics& s = statics();
    // Once the remembered component is gone, the search through the roots runs again. Callers must
    // expect null when no scene object carries a banner.
    if (AdBanner* live = s.instance.get()) return live;
    for (Object* root : GameContext::current().world().roots())
        if (AdBanner* found = findIn(*root)) {
            s.instance = Ref<AdBanner>(found);
            return found;
        }
    GameLog::Error("Ad Banner Instance Is Null ");
    return nullptr;
}

void AdBanner::InitData(const std::string& text) {
    // Empty text leaves the current list in place.
    if (text.empty()) return;
    log::info("Adbanner Data {}", text);
    auto list = ParseAdBannerList(text);
    if (!list) {
        GameLog::Error("the cross-promotion list is not a JSON array; kept as it was");
        return;
    }
    bannerData = std::move(list);
}

// Gives the address to fetch, or an empty string when the source must not be fetched or promo_url
// is not a web address.
std::string AdBanner::SourceAddress(const std::string& source) {
    if (sdk::isWebAddress(source)) return source;
    // Only a relative path is joined to the promotion storage; any other
    // scheme (file:, javascript:, ...) is never fetched.
    const std::size_t colon = source.find(':');
    // A colon counts as a scheme only before the first slash: "file:/a" is refused, "img/a:b.gif"
    // is a path. With no slash, find gives npos, so "a:b.gif" is refused too.
    if (source.empty() || (colon != std::string::npos && colon < source.find('/'))) return {};
    std::string base = GameContext::current().settings().getString("promo_url");
    if (!sdk::isWebAddress(base)) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Slashes are cut from both sides of the join, so a base ending in "/" and a source
    // "/img/a.gif" still meet in exactly one.
    std::string path = source;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return base + "/" + path;
}

int AdBanner::Choose(const std::vector<AdBannerData>& list) const {
    return ChooseAdBanner(list, GameContext::current().random().float01());
}

void AdBanner::CacheBanner() {
    if (!bannerData) return;
    const int index = Choose(*bannerData);
    log::info("Adbanner Random Index Is {}", index);
    // An index outside the list, negative ones included, means no banner this time.
    if (index < 0 || index >= static_cast<int>(bannerData->size())) return;
    const AdBannerData& entry = (*bannerData)[static_cast<std::size_t>(index)];
    if (entry.ad_source.empty()) return;
    const int pick =
        GameContext::current().random().range(0, static_cast<int>(entry.ad_source.size()));
    Download(entry.ad_source[static_cast<std::size_t>(pick)], entry.app_name, entry.app_url);
}

void AdBanner::Download(const std::string& url, const std::string& appName,
                        const std::string& appUrl) {
    // The image is already on its way; this request is dropped, and the one under way queues a
    // single banner under its own app name.
    if (downloadList.contains(url)) return;
    // An entry without a value is still decoding or could not be decoded, so only one with a value
    // is reused.
    if (auto it = downloadedList.find(url); it != downloadedList.end() && it->second) {
        const AdGifData& gif = *it->second;
        // The image comes from the earlier download, but the name and link come from this call, so
        // two apps can share one image.
        bannerCache.push_back({appName, appUrl, gif.data, gif.gifTextures, gif.delaysMs, gif.loop,
                               gif.width, gif.height});
        return;
    }
    // Sent before the address is checked, so the failure event below has a request event to match
    // it.
    AnalyticHelper::FireEvent(Event_Type::pelkad_request, {{"app_name", appName}});
    downloadList.insert(url);
    const std::string address = SourceAddress(url);
    if (address.empty()) {
        // No promotion storage set is the default: the images are off, not
        // broken. A source of another scheme is a fault of the banner data.
        if (url.find(':') == std::string::npos &&
            !sdk::isWebAddress(GameContext::current().settings().getString("promo_url")))
            GameLog::Info("cross-promotion image {} not fetched: promo_url is not set", url);
        else
            GameLog::Warn("cross-promotion image {} has no web address; not fetched", url);
        AnalyticHelper::FireEvent(Event_Type::pelkad_loading_fail, {{"app_name", appName}});
        downloadList.erase(url);
        return;
    }
    HttpRequest request = HttpRequest::get(address);
    request.maxBodyBytes = answer_limit::kPromotionGif;
    GameContext::current().http().send(
        std::move(request), alive_, [this, url, appName, appUrl](HttpResponse r) {
            if (!r.ok()) {
                AnalyticHelper::FireEvent(Event_Type::pelkad_loading_fail, {{"app_name", appName}});
                // Frees the URL, so a later pick can try it again.
                downloadList.erase(url);
                return;
            }
            // Tells only that the body arrived; a body that turns out not to be a GIF is found
            // later, in Decoded.
            AnalyticHelper::FireEvent(Event_Type::pelkad_loading_success, {{"app_name", appName}});
            Decode(url, std::vector<std::uint8_t>(r.body.begin(), r.body.end()), appName, appUrl);
        });
}

void AdBanner::Decode(const std::string& url, std::vector<std::uint8_t> bytes,
                      const std::string& appName, const std::string& appUrl) {
    downloadedList[url] = std::nullopt;  // decoding; the URL stays in downloadList meanwhile
    Decoding d{url, appName, appUrl, std::move(bytes), {}};
    try {
        // The worker gets its own copy of the bytes and touches no member: d is moved into
        // decoding_ while it runs, and the original bytes go into the finished banner.
        d.frames =
            std::async(std::launch::async, [copy = d.bytes] { return sdk::decodeGif(copy); });
    } catch (const std::system_error&) {
        // No thread to be had: decode here rather than lose the banner.
        std::promise<sdk::GifFrames> now;
        now.set_value(sdk::decodeGif(d.bytes));
        d.frames = now.get_future();
    }
    decoding_.push_back(std::move(d));
}

void AdBanner::onStep() {
    // The index moves on only past unfinished entries. When entry 1 of three is erased, the old
    // entry 2 becomes 1 and is looked at next.
    for (std::size_t i = 0; i < decoding_.size();) {
        Decoding& d = decoding_[i];
        // A wait of zero seconds only asks whether the worker is done and never holds up the
        // frame.
        if (d.frames.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        // Moved out before the erase, which would otherwise leave d referring to another entry or
        // to none.
        Decoding done = std::move(d);
        decoding_.erase(decoding_.begin() + static_cast<std::ptrdiff_t>(i));
        Decoded(done, done.frames.get());
    }
}

void AdBanner::Decoded(Decoding& done, const sdk::GifFrames& gif) {
    // Comes before the check for frames, so an unreadable image is released as well.
    downloadList.erase(done.url);
    if (gif.frames.empty()) {
        // Left empty: a later pick downloads it again.
        GameLog::Warn("cross-promotion image {} is not a readable GIF", done.url);
        return;
    }
    AdGifData data{
        std::move(done.bytes), texturesOf(gif), gif.delaysMs, gif.loop, gif.width, gif.height};
    // Copied into the queue first, because the move into downloadedList below empties data.
    bannerCache.push_back({done.appName, done.appUrl, data.data, data.gifTextures, data.delaysMs,
                           data.loop, data.width, data.height});
    downloadedList[done.url] = std::move(data);
}

bool AdBanner::IsAvailable() const {
    return bannerData.has_value() && !bannerCache.empty();
}

std::optional<AdBannerCache> AdBanner::PopBanner() {
    // An empty queue returns before the refill below, so the first image has to be requested
    // through CacheBanner.
    if (bannerCache.empty()) return std::nullopt;
    AdBannerCache banner = std::move(bannerCache.front());
    bannerCache.erase(bannerCache.begin());
    // Refills the queue: at once when the picked image is already held, otherwise some steps
    // later, after download and decoding.
    CacheBanner();
    return banner;
}

void AdBanner::onStart() {
    std::string text = RemoteData::GetString(RemoteData::Key::game_banner).value_or("");
    // The packaged list stands in when the remote value is absent or empty; the two are never
    // merged.
    if (text.empty()) {
        const auto packaged =
            readFileText(GameContext::current().contentRoot() / "services" / "banner.json");
        if (!packaged) GameLog::Error("the packaged cross-promotion list is missing");
        text = packaged.value_or("");
    }
    InitData(text);
}

void AdBanner::onDestroy() {
    // Requests were sent with this token and their callbacks use this, so it is given up first,
    // before the wait below.
    alive_.reset();
    decoding_.clear();  // waits for a decoding under way; the decoder's limits keep that short
}

std::unique_ptr<Component> AdBanner::clone() const {
    return std::make_unique<AdBanner>();
}

}  // namespace qv::game
