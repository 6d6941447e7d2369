/*
 * Builds store and policy addresses from the game's settings and hands them, like shared texts, to
 * the callbacks in platformLinks(). A missing base address yields an empty string, which openUrl
 * drops, so the page calls then do nothing.
 */
#include "core/sharing.h"

#include <fmt/format.h>

#include <string_view>

#include "core/game_context.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"

namespace qv::game::GlobalFunc {
namespace {

std::string setting(std::string_view key) {
    return GameContext::current().settings().getString(key);
}

// The address without its trailing slashes.
std::string trimmedAddress(std::string_view key) {
    std::string address = setting(key);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

void openUrl(const std::string& url) {
    if (url.empty()) return;
    // The callback may be unset, and calling an empty std::function would throw.
    if (auto& open = platformLinks().openUrl)
        open(url);
    else
        log::info("no browser to open a page in");
}

// A policy page of the storage: empty without the storage's address.
std::string storagePage(std::string_view object, std::string_view tokenKey) {
    const std::string storage = trimmedAddress("policy_storage_url");
    if (storage.empty()) return {};
    // The object name goes in unchanged, so callers pass it already percent-encoded, with %2F for
    // a slash inside it.
    return fmt::format("{}/o/{}?alt=media&token={}", storage, object, setting(tokenKey));
}

}  // namespace

void DoNativeShare(const std::string& title, const std::string& text) {
    log::info("Shart Text {} Text {}", title, text);
    // Without an installed share callback the log line above is all that happens.
    if (auto& share = platformLinks().share) share(title, text);
}

void DoShareAppStore(const std::string& shareText) {
    // The link is appended directly, so any space between text and link must come from shareText.
    DoNativeShare("Brenoxa", shareText + setting("share_link"));
}

std::string GetAppUrl() {
    const std::string store = trimmedAddress("store_url");
    if (store.empty()) return {};
    return fmt::format("{}/store/apps/details?id={}", store, setting("attribution_app_id"));
}

void RateUs() {
    openUrl(GetAppUrl());
}

void Privacy() {
    openUrl(storagePage("Resources%2FPPTOS%2FResources_PPTOS_PrivacyPolicy.html", "privacy_token"));
}

void TermOfService() {
    openUrl(storagePage("Resources%2FPPTOS%2FContact%20Us.html", "contact_token"));
}

void AboutUs() {}

}  // namespace qv::game::GlobalFunc
