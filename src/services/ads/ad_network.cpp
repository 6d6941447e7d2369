/*
 * Gives each banner status the spelling of its enumerator; a value outside the enum reads as
 * LOADING, the status an adapter starts with.
 */
#include "services/ads/ad_network.h"

namespace qv::game {

std::string_view bannerStatusName(AdNetwork::BANNER_STATUS status) {
    switch (status) {
        case AdNetwork::BANNER_STATUS::LOADING:
            return "LOADING";
        case AdNetwork::BANNER_STATUS::LOADED:
            return "LOADED";
        case AdNetwork::BANNER_STATUS::SHOWED:
            return "SHOWED";
        case AdNetwork::BANNER_STATUS::HIDE:
            return "HIDE";
        case AdNetwork::BANNER_STATUS::FAILED:
            return "FAILED";
    }
    return "LOADING";
}

}  // namespace qv::game
