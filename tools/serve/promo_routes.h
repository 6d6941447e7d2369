#pragma once
// Cross-promotion pictures for the game's banners:
//
//   GET /promo/<name>.gif
//
// serves "<folder>/promo/<name>.gif" when the folder has it, else an animated
// banner drawn for that name (its colours follow from the name, so each
// promoted app looks its own). "broken.gif" is always a cut-off GIF, for
// trying how the game takes a bad picture. The game's setting promo_url is
// url + "/promo/".

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace qv::serve {

class DevServer;

// The drawn banner of a name: 8 frames of 456 x 136 pixels.
std::vector<std::uint8_t> promoBannerGif(std::string_view name);
void addPromoRoutes(DevServer& server, std::filesystem::path folder);

}  // namespace qv::serve
