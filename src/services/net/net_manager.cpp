/*
 * Keeps a device signed in to the game server and its socket served. onCreate builds the client
 * and socket, then CheckSession either restores the saved token or signs in by device id; both
 * ways end in the same finish callback, which connects the socket and updates the account.
 * Initialize has to run first, since the later steps use Client and Socket. onStep then polls the
 * socket and onQuit closes it.
 */
#include "services/net/net_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "core/game_log.h"
#include "platform/base/files.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

constexpr std::string_view kDeviceIdKey = "deviceid";

// A new install's device id: 32 hex digits from the game's random numbers.
std::string newDeviceId() {
    // Each number gives exactly eight digits, padded with zeros: 255 becomes 000000ff. Without the
    // padding the id's length would vary.
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", GameContext::current().random().nextU32());
    return id;
}

// Writes the whole text to a new file readable and writable by its owner
// only, then moves it over the old one.
bool writePrivateFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The temporary file sits beside the target, so the rename stays within one folder and a
    // reader sees the old text or the new, never a half-written file.
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // An older file made with a wider mode keeps it through O_CREAT.
    bool ok = ::fchmod(fd, 0600) == 0;
    // write may take only part of the text, so the loop goes on from the count done so far. Empty
    // text skips it and leaves an empty file.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // close stands first in the condition so that the descriptor is released even when a write has
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) std::filesystem::remove(temp, ec);
    return ok && !ec;
}

}  // namespace

NetManager& NetManager::Instance() {
    Statics& s = statics();
    // The mutex is not recursive: nothing called while it is held may call Instance again.
    std::lock_guard lock(s.Lock);
    if (NetManager* live = s.instance.get()) return *live;
    World& world = GameContext::current().world();
    Object* holder = nullptr;
    // There is no early exit, so with several live roots of this name the last one is used.
    for (Object* root : world.roots())
        if (!root->destroyed() && root->name() == kObjectName) holder = root;
    if (!holder) holder = &world.create(std::string(kObjectName));
    // A component that a scene already placed on the holder is adopted rather than doubled.
    NetManager* manager = holder->getComponent<NetManager>();
    if (!manager) manager = &holder->addComponent<NetManager>();
    holder->setKeepAcrossLoads(true);
    s.instance = Ref<NetManager>(manager);
    return *manager;
}

std::filesystem::path NetManager::TokenFile() const {
    // An absolute path in the setting replaces the data folder altogether; a relative one is
    // placed inside it.
    return GameContext::current().dataDir() /
           GameContext::current().settings().getString("game_server_token_file");
}

std::optional<std::string> NetManager::SavedToken() const {
    auto text = readFileText(TokenFile());
    // An empty file counts as no token, the same as a file that cannot be read.
    if (!text || text->empty()) return std::nullopt;
    return text;
}

bool NetManager::SaveToken(const std::string& token) const {
    const bool ok = writePrivateFile(TokenFile(), token);
    if (!ok) GameLog::Warn("cannot keep the game-server session in {}", TokenFile().string());
    return ok;
}

std::string NetManager::DeviceId() const {
    Preferences& prefs = GameContext::current().preferences();
    std::string id = prefs.getString(kDeviceIdKey);
    // A new id is returned but not stored here; until AuthenticateAsync stores it, two calls give
    // two different ids.
    return id.empty() ? newDeviceId() : id;
}

void NetManager::Initialize() {
    const Settings& settings = GameContext::current().settings();
    serverTheme = settings.getString("game_server_scheme");
    serverIp = settings.getString("game_server_host");
    serverPort = settings.getInt("game_server_port");
    serverKey = settings.getString("game_server_key");
    Client = std::make_unique<GameServerClient>(serverTheme, serverIp, serverPort, serverKey,
                                                GameContext::current().http());
    Socket = Client->NewSocket();
}

void NetManager::AuthenticateAsync(SessionFn finish) {
    const std::string id = DeviceId();
    // Stored before the request goes out, so that a retry after a failed sign-in presents the same
    // id.
    GameContext::current().preferences().setString(kDeviceIdKey, id);
    Client->AuthenticateDeviceAsync(
        id, true, alive_,
        [this, finish](std::optional<GameServerSession> session, const std::string& error) {
            if (!session) {
                // A faulted task ends the chain: nothing saved, nothing run.
                GameLog::Warn("game server: sign-in failed: {}", error);
                return;
            }
            GameLog::Debug("game server: signed in as {}", session->Username);
            Session = session;
            // The result is not needed here: the session in memory works without the file, but the
            // next CheckSession would then have to sign in again.
            SaveToken(session->AuthToken);
            if (finish) finish(*session);
        });
}

void NetManager::CheckSession(SessionFn finish) {
    if (!Client) return;
    const auto token = SavedToken();
    // No file, an empty file and a token that cannot be restored all end as nullopt, and so in a
    // new sign-in.
    const auto restored = token ? GameServerSession::Restore(*token) : std::nullopt;
    // A session that has run out is never offered to the server again.
    if (!restored || restored->HasExpired(GameContext::current().clock().now())) {
        AuthenticateAsync(std::move(finish));
        return;
    }
    Session = restored;
    // On this path finish runs before CheckSession returns; after a sign-in it runs from the
    // client's answer. Callers must cope with both.
    if (finish) finish(*restored);
}

void NetManager::RequestUpdateAccount(const std::string& displayName,
                                      std::function<void()> finish) {
    // Goes through CheckSession instead of reading Session, so a session that has expired since
    // the last call is renewed first.
    CheckSession([this, displayName, finish](const GameServerSession& session) {
        GameLog::Debug("Update Account {0} Session  {1}", displayName, session.Username);
        Client->UpdateAccountAsync(
            session, session.Username, displayName, alive_,
            [displayName, finish](std::optional<bool> done, const std::string& error) {
                if (!done) {
                    GameLog::Warn("game server: account update failed: {}", error);
                    return;
                }
                GameLog::Debug("Finish Update Account {0}", displayName);
                if (finish) finish();
            });
    });
}

void NetManager::onCreate() {
    // Runs even when no host is set, because the host is read from the settings here.
    Initialize();
    if (serverIp.empty()) {
        GameLog::Debug("game server: no game_server_host; the client stays idle");
        return;
    }
    CheckSession([this](const GameServerSession& session) {
        Socket->ConnectAsync(session, [](bool connected, const std::string& error) {
            if (connected)
                GameLog::Debug("game server: socket connected");
            else
                GameLog::Warn("game server: socket not connected: {}", error);
        });
        // Started right after the connect request, without waiting for the socket's answer.
        RequestUpdateAccount(std::string(kDisplayName),
                             [] { GameLog::Debug("finish update name"); });
    });
}

void NetManager::onStep() {
    if (Socket) Socket->Poll();
}

void NetManager::onQuit() {
    if (Socket) Socket->CloseAsync();
}

std::unique_ptr<Component> NetManager::clone() const {
    return std::make_unique<NetManager>();
}

}  // namespace qv::game
