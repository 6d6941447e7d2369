// Server answers: video search and details, cross-promotion lists, the
// reminder configuration and the game server's authentication reply.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/promo/ad_banner_data.h"
#include "services/push/push_config.h"
#include "services/sdk/game_server_client.h"
#include "songimport/video/video_search_api.h"

// Passes the same bytes to each server-answer parser in turn, so one input exercises them all.
// Follow-up calls run only on a successful parse, and a banner is chosen only from a non-empty
// list, once with 0 and once with 0.999.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseSearchAnswer(text);
    if (auto duration = ParseDurationAnswer(text)) (void)IsDurationAccepted(*duration);
    if (auto banners = ParseAdBannerList(text); banners && !banners->empty()) {
        (void)ChooseAdBanner(*banners, 0.0f);
        (void)ChooseAdBanner(*banners, 0.999f);
    }
    (void)PushConfig::Parse(text);
    (void)GameServerSession::FromReply(text);
    return 0;
}
