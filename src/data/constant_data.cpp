/*
 * Gives access to the game's tunable values, its data folder and two configured texts. The
 * tunables are handed out by reference from one RunValues set held by the current GameContext, so
 * a write through an accessor is seen by later readers in the same game. The texts are looked up
 * in the settings on each call and returned as copies.
 */
#include "data/constant_data.h"

#include <typeindex>

#include "core/game_context.h"
#include "platform/base/settings.h"

namespace qv::game {
namespace {

// The values a game may change, at their defaults; one set per game.
struct RunValues {
    float feverTime = 8;
    int totalReviveLifeNum = 6;
    bool isNeedShowHpBar = true;
    float perfectAreaSizeRate = 1;
    int currentTab = -1;
    float contentPosition = 0;
    float noteHitImmediatelyTime = 0.01f;
    int keyIndex = 0;
    float guessMp3SizeMax = 5;
    float searchYtbTimeOut = 20;
    float getMp3LinkTimeOut = 200;
    float downLoadMp3TimeOut = 30;
    int searchResultCount = 40;
};

// Filed under the type of ConstantData. The set belongs to the current game, so fetch it anew
// rather than keeping the reference for longer than that game.
RunValues& values() {
    return GameContext::current().statics<RunValues>(typeid(ConstantData));
}

std::string setting(std::string_view key) {
    return GameContext::current().settings().getString(key);
}

}  // namespace

// Ends in "/", so a file name can be appended directly.
std::string ConstantData::dataDirPath() {
    return GameContext::current().dataDir().string() + "/";
}

float& ConstantData::Fever_Time() {
    return values().feverTime;
}
int& ConstantData::totalReviveLifeNum() {
    return values().totalReviveLifeNum;
}
bool& ConstantData::isNeedShowHpBar() {
    return values().isNeedShowHpBar;
}
float& ConstantData::perfectAreaSizeRate() {
    return values().perfectAreaSizeRate;
}
int& ConstantData::currentTab() {
    return values().currentTab;
}
float& ConstantData::contentPosition() {
    return values().contentPosition;
}
float& ConstantData::Note_Hit_Immediately_Time() {
    return values().noteHitImmediatelyTime;
}

std::string ConstantData::Rank_String_Android() {
    return setting("leaderboard_id");
}
std::string ConstantData::apiKey() {
    return setting("video_api_key");
}

int& ConstantData::keyIndex() {
    return values().keyIndex;
}
// Shares its storage with keyIndex(): setting either to 2 makes both read 2.
int& ConstantData::IdIndex() {
    return values().keyIndex;
}
float& ConstantData::GuessMp3SizeMax() {
    return values().guessMp3SizeMax;
}
float& ConstantData::SearchYTBTimeOut() {
    return values().searchYtbTimeOut;
}
float& ConstantData::GetMp3LinkTimeOut() {
    return values().getMp3LinkTimeOut;
}
float& ConstantData::DownLoadMp3TimeOut() {
    return values().downLoadMp3TimeOut;
}
int& ConstantData::SearchResultCount() {
    return values().searchResultCount;
}

}  // namespace qv::game
