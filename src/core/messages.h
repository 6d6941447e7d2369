#pragma once
// The game's message bus: loosely coupled parts (the level and its HUD, the
// currency bar, the song lists and their cards, the shop, localized windows)
// talk through the one MessageDispatcher of the running game.
//
// Sending: GlobalFunc::SendMessage delivers at once, inside the call. A message
// that reaches nobody is not an error; it leaves the warning
// "[WARN]--MessageDispatcher: Unhandled Message of type <type>" in the game log.
//
// Listening: a listener is (type, filter, owner) and is removed with the same
// three; removeListeners(owner) drops all of an owner's at once (call it when
// the owner closes or is destroyed). A listener without a filter hears every
// message of its type; one with a filter hears only messages sent with that
// filter, ignoring case. Adds and removes take effect at the dispatcher's next
// frame step unless made with Timing::Immediate.
//
// GlobalFunc is the game's facade; this header holds its bus functions, and each
// other concept of the facade reopens the namespace in a header of its own.

#include <any>
#include <string_view>
#include <utility>

#include "core/game_context.h"
#include "platform/base/message_dispatcher.h"

namespace qv::game {

// Every message type of the game; each constant is its own name.
struct EMessageType {
    EMessageType() = delete;

    // Level flow and the in-level HUD (filter "Level").
    static constexpr std::string_view LevelStart = "LevelStart";
    static constexpr std::string_view LevelPause = "LevelPause";
    static constexpr std::string_view LevelRePlay = "LevelRePlay";
    static constexpr std::string_view LevelRevive = "LevelRevive";
    static constexpr std::string_view LevelResume = "LevelResume";
    static constexpr std::string_view LevelGameOverDirectly = "LevelGameOverDirectly";
    static constexpr std::string_view LevelGameMiss = "LevelGameMiss";
    static constexpr std::string_view LevelActivePauseBtn = "LevelActivePauseBtn";
    static constexpr std::string_view LevelActiveFeverIcon = "LevelActiveFeverIcon";
    static constexpr std::string_view LevelRoundTransition = "LevelRoundTransition";
    static constexpr std::string_view LevelStarActive = "LevelStarActive";
    static constexpr std::string_view LevelPopText = "LevelPopText";
    static constexpr std::string_view LevelPopBossSurplusText = "LevelPopBossSurplusText";
    static constexpr std::string_view LevelUpdateText = "LevelUpdateText";
    static constexpr std::string_view LevelFeverRate = "LevelFeverRate";
    static constexpr std::string_view LevelFeverPop = "LevelFeverPop";
    static constexpr std::string_view LevelReduceHp = "LevelReduceHp";
    static constexpr std::string_view BuffMissToNormal = "BuffMissToNormal";
    static constexpr std::string_view BuffNormalToPerfect = "BuffNormalToPerfect";
    static constexpr std::string_view BuffAddScore = "BuffAddScore";
    static constexpr std::string_view ChangeColorAction = "ChangeColorAction";

    // Currency bar (filter "UI").
    static constexpr std::string_view UpdateResource = "UpdateResource";
    static constexpr std::string_view ResourceChanged = "ResourceChanged";

    // Shop, equipment and song lists.
    static constexpr std::string_view UpdataShop = "UpdataShop";
    static constexpr std::string_view UpdataAllSkinWeaponAndSong = "UpdataAllSkinWeaponAndSong";
    static constexpr std::string_view EquipWeapon = "EquipWeapon";
    static constexpr std::string_view GetInsertEquip = "GetInsertEquip";
    static constexpr std::string_view SetInsertEquipActive = "SetInsertEquipActive";
    static constexpr std::string_view FavoriteDisplay = "FavoriteDisplay";
    static constexpr std::string_view UnlockSongUI = "UnlockSongUI";
    static constexpr std::string_view UnlockEquipUI = "UnlockEquipUI";
    static constexpr std::string_view SelectDIYSong = "SelectDIYSong";

    // Localized windows refresh on this after a language load.
    static constexpr std::string_view LanguagleChangeUI = "LanguagleChangeUI";

    static constexpr std::string_view ShowInterstitialVideoSuccess = "ShowInterstitialVideoSuccess";
};

// The filters in use.
inline constexpr std::string_view kFilterLevel = "Level";
inline constexpr std::string_view kFilterUI = "UI";
inline constexpr std::string_view kFilterGlobal = "Global";

using ListenerTiming = MessageDispatcher::Timing;

namespace GlobalFunc {

// Sends type with the filter (kNoFilter for none), sender (may be null) and
// data (empty, or an int, bool, float, std::string, a pointer...), delivered
// before the call returns. A handler's exception passes out to the caller.
void SendMessage(const void* sender, std::string_view fitler, std::string_view type,
                 std::any data = {});

// The running game's dispatcher.
inline MessageDispatcher& messageBus() {
    return GameContext::current().messages();
}

// Function form: (type, filter, owner) identifies the listener.
inline void addListener(std::string_view type, std::string_view filter, ListenerOwner owner,
                        MessageHandler handler, ListenerTiming timing = ListenerTiming::NextStep) {
    messageBus().add(type, filter, std::move(owner), std::move(handler), timing);
}
inline void removeListener(std::string_view type, std::string_view filter,
                           const ListenerOwner& owner,
                           ListenerTiming timing = ListenerTiming::NextStep) {
    messageBus().remove(type, filter, owner, timing);
}

// Member form: the handler is a method of object (taking const Message& or
// nothing), and object is the owner.
//   GlobalFunc::addListener<&InGameWnd::onScore>(EMessageType::LevelUpdateText, kFilterLevel,
//   this);
template <auto Method>
void addListener(std::string_view type, std::string_view filter, MethodClass<Method>* object,
                 ListenerTiming timing = ListenerTiming::NextStep) {
    messageBus().add<Method>(type, filter, object, timing);
}
template <auto Method>
void removeListener(std::string_view type, std::string_view filter, MethodClass<Method>* object,
                    ListenerTiming timing = ListenerTiming::NextStep) {
    messageBus().remove<Method>(type, filter, object, timing);
}

// Every listener of owner, pending ones included, at once.
inline void removeListeners(const ListenerOwner& owner) {
    messageBus().removeAllOf(owner);
}

}  // namespace GlobalFunc
}  // namespace qv::game
