// The game server's answers: the authentication reply, the session token it
// holds (also read back from the preferences) and the socket reply's port.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/sdk/game_server_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto port = ParseSocketPort(text); port && (*port < 1 || *port > 65535)) std::abort();
    if (const auto session = GameServerSession::FromReply(text))
        (void)session->HasExpired(qv::WallTime{});
    if (const auto session = GameServerSession::Restore(std::string(text))) {
        // A restored token is kept whole and its parts come from it.
        if (session->AuthToken != text || session->UserId.empty()) std::abort();
        if (session->AuthToken.compare(0, session->UserId.size(), session->UserId) != 0)
            std::abort();
    }
    return 0;
}
