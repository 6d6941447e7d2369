#pragma once
// Tuning values that a server can change without a new build: thirteen keys,
// each with a typed default that the game carries itself. Values fetched from
// the cloud suite's remote configuration are merged in by name, and every
// value is mirrored in the preferences under "Brox_" + the key's name; at
// creation the component takes switcher_main, switcher_settlement and
// game_banner back from that mirror. A key's type never changes: it is the
// type of its default.
//
// The values belong to the running game, so the static reads work with or
// without the component (defaults until something changes them). The
// component (in the start scene) restores the mirror and runs fetches; the
// copy created last is the instance.
//
// Where the values come from is set by remote_config_file or
// remote_config_url (both empty: nothing is fetched, the defaults stay).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace qv::game {

class RemoteFetchTask;

class RemoteData : public Component {
  public:
    enum class Key {
        Ad_Show_PlayTime = 0,
        Ad_Show_PlayCount = 1,
        Ad_Show_SwitchTab = 2,
        Ad_Show_BackMain = 3,
        Ad_Show_FirstAdiCount = 4,
        Xmas_Triple_Snowflake = 5,
        Xmas_Over_Time = 6,
        Revive_Text = 7,
        extra_revive = 8,
        freetrial_test = 9,
        switcher_main = 10,
        switcher_settlement = 11,
        game_banner = 12,
    };
    static constexpr int kKeyCount = 13;
    using Value = std::variant<int, float, std::string>;

    static constexpr std::string_view prefix = "Brox_";
    // After a fetch that left no key list (and did not fail), the fetch runs
    // again at most this many times per LoadRemoteConfig; unknown names are
    // skipped, never refetched.
    static constexpr int kMaxRefetches = 2;

    static std::string_view keyName(Key key);
    static std::optional<Key> keyFromName(std::string_view name);  // exact, case kept
    static Value defaultValue(Key key);
    static std::array<Key, kKeyCount> allKeys();

    // The component created last, or none.
    static RemoteData* Instance();
    // Set when a fetch finished or the cloud suite failed to start.
    static bool loaded();
    // Keys merged from the service so far in this game.
    static int num();

    // The current value of an int key (0, logged, for another type).
    static int GetInt(Key key);
    // The current value of a text key; none for a key of another type.
    static std::optional<std::string> GetString(Key key);
    // The current value of a float key (an int key's value as a number; 0 for text).
    static float GetFloat(Key key);
    static bool GetBool(Key key) { return GetInt(key) == 1; }
    // Two numbers from a text of two integers joined by "|"; {0, 0} otherwise.
    static std::array<float, 2> GetFloatArray(Key key);

    // Replaces a key's current value for this game; a value of the key's
    // type only (false otherwise).
    static bool SetValue(Key key, Value value);

    // Starts a fetch from the remote configuration, merged and mirrored when
    // it ends.
    void LoadRemoteConfig();
    void InitRemoteConfig() { LoadFromPrefs(); }
    // switcher_main, switcher_settlement and game_banner from the mirror.
    static void LoadFromPrefs();
    // Every key into the mirror, then the preferences flushed.
    static void SaveToPrefs();
    // The service's active values into the keys, by name.
    void MergeAllKeys();
    static void FetchComplete(const RemoteFetchTask& task);
    static void EndLoad();

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Routine FetchDataAsync();
    static Value current(Key key);

    int refetchesLeft_ = 0;
};

}  // namespace qv::game
