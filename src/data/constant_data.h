#pragma once
// The game's fixed numbers: scores, fever, lives, note distances, the
// reference resolution, vibration lengths, fades and the video-search limits.
//
// Fixed values are constants: ConstantData::Perfect_Score. Values the game
// changes while it runs (buffs, the song library's remembered tab, run set-up,
// the tuning window) are functions returning the running game's copy, which
// starts at its default with every game: ConstantData::Fever_Time() += 2.
// Values read from elsewhere (the data folder, settings) are functions too.

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::game {

class ConstantData {
  public:
    ConstantData() = delete;

    // Files.
    static constexpr std::string_view cameraDataName = "CameraData";  // in dataDirPath
    // The persistent data folder with a trailing "/".
    static std::string dataDirPath();
    static constexpr std::string_view effectDir = "Effect/";  // package folder of effects

    // Divisor of every value given in thousandths (scene distances, rates, buff amounts).
    static constexpr float BuffData_Amplify = 1000;

    // Scores.
    static constexpr int Perfect_Score = 30;
    static constexpr int Good_Score = 10;
    static constexpr int LongPress_Score = 5;  // each step of a held note
    static constexpr int Boss_Score = 10;

    // Runs.
    static constexpr float Revive_Protected_Time = 2;  // seconds without obstacles after a revive
    static float& Fever_Time();                        // seconds; 8, extended by a buff
    static constexpr int reviveLifeNum = 1;            // lives a revive gives back
    static int& totalReviveLifeNum();  // lives at a run's start; 6, then the song's HP
    static bool& isNeedShowHpBar();    // true; set at each run's start
    // Multiplier of the perfect distance and the tap panels' effect; 1, scaled by a buff.
    static float& perfectAreaSizeRate();
    static constexpr int Fever_Need_Perfect_Num = 20;
    static constexpr int Frame_Setting = 60;  // target frames per second

    // Song library.
    static int& currentTab();         // remembered tab; -1: none
    static float& contentPosition();  // remembered scroll position of the song list

    // Notes.
    static constexpr float Note_Hit_Immediately_Distance = 1.75f;  // world units
    // The same as seconds at the run speed; 0.01, recomputed at each speed change.
    static float& Note_Hit_Immediately_Time();
    static constexpr float Note_Perfect_Disctance = 1.5f;  // world units

    // Layout: the portrait reference resolution.
    static constexpr float Width = 1080;
    static constexpr float Height = 1920;

    // Vibration.
    static constexpr float Double_Click_Vibrate_WaitTime = 0.1f;  // seconds
    static constexpr std::int64_t Vibrate_Time_Weak = 23;         // milliseconds, one tap
    static constexpr std::int64_t Vibrate_Time_Fierce = 45;       // milliseconds, double tap

    static constexpr float UI_Fade_Time = 0.5f;  // seconds

    // Services. The leaderboard id comes from the setting "leaderboard_id",
    // the video-search key from "video_api_key"; both are secret settings,
    // never built in and never logged.
    static std::string Rank_String_Android();
    static std::string apiKey();

    // Video search; the tuning window edits these.
    static int& keyIndex();              // 0 or 1, toggled by the search's retry
    static int& IdIndex();               // the same value as keyIndex
    static float& GuessMp3SizeMax();     // megabytes: the 100 % mark of download progress
    static float& SearchYTBTimeOut();    // seconds
    static float& GetMp3LinkTimeOut();   // seconds
    static float& DownLoadMp3TimeOut();  // seconds
    static int& SearchResultCount();     // results asked of one search
};

}  // namespace qv::game
