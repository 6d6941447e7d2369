#pragma once
// The online game server: the device signs in, the session token is kept
// (in a file readable by its owner only, never in the log) and the account's
// display name is set. Dormant: nothing in the game makes it, so it runs only
// where a scene carries the component, and only with game_server_host set.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/game_context.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "services/sdk/game_server_client.h"

namespace qv::game {

class NetManager : public Component {
  public:
    static constexpr std::string_view kObjectName = "NetManager";
    static constexpr std::string_view kDisplayName = "Tuq";

    static NetManager& Instance();

    std::string serverTheme;  // the URL scheme (setting game_server_scheme)
    std::string serverIp;     // setting game_server_host
    int serverPort = 7351;    // setting game_server_port
    std::string serverKey;    // setting game_server_key

    std::unique_ptr<GameServerClient> Client;
    std::unique_ptr<GameServerSocket> Socket;
    std::optional<GameServerSession> Session;  // once the session task has ended well

    using SessionFn = std::function<void(const GameServerSession&)>;
    void Initialize();
    void CheckSession(SessionFn finish);
    void RequestUpdateAccount(const std::string& displayName, std::function<void()> finish);

    // The saved token, none when there is none; written with mode 0600.
    std::optional<std::string> SavedToken() const;
    bool SaveToken(const std::string& token) const;
    std::filesystem::path TokenFile() const;
    std::string DeviceId() const;

    void onCreate() override;
    void onStep() override;
    void onQuit() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void AuthenticateAsync(SessionFn finish);
    struct Statics {
        std::mutex Lock;
        Ref<NetManager> instance;
    };
    static Statics& statics() { return GameContext::current().statics<Statics>(typeid(Statics)); }
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace qv::game
