#pragma once
// The game's facade (GlobalFunc) for sharing and web pages: the share sheet,
// the store page and the policy pages, opened where the platform opens links
// (core/platform_links.h).

#include <string>

#include "core/platform_links.h"

namespace qv::game::GlobalFunc {

// Logs the share and hands it to the share sheet.
void DoNativeShare(const std::string& title, const std::string& text);
// Shares shareText followed by the store short link (setting share_link).
void DoShareAppStore(const std::string& shareText);
// The store page of the app; empty without the setting store_url.
std::string GetAppUrl();
void RateUs();
void Privacy();
void TermOfService();
void AboutUs();
// Where links are opened and shares go.
using ::qv::game::PlatformLinks;
using ::qv::game::platformLinks;

}  // namespace qv::game::GlobalFunc
