/*
 * Turns remote values into the numbers and dates that the ad and event code asks for. The plain
 * getters pass an int key through, while the event's end goes from a text key through
 * parseUnderscoreDate to a WallTime. RankOverTime and DuringXmas both build on XmasOverTime, so a
 * change to how that date is parsed or replaced moves all three.
 */
#include "services/remote_settings.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_context.h"
#include "platform/base/log.h"
#include "services/remote_data.h"

namespace qv::game {
namespace {

using namespace std::chrono;

// "year_month_day_hour_minute_second" as a UTC date, or nullopt.
std::optional<WallTime> parseUnderscoreDate(std::string_view text) {
    int parts[6] = {};
    std::size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        // The first five parts must each end at an underscore. The sixth takes the rest of the
        // text, so a seventh number leaves a '_' where from_chars stops, and the check below
        // refuses it.
        const std::size_t end = i < 5 ? text.find('_', start) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(start, end - start);
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        if (ec != std::errc{} || ptr != part.data() + part.size() || part.empty())
            return std::nullopt;
        start = end + 1;
    }
    const year_month_day ymd{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                             day{static_cast<unsigned>(parts[2])}};
    // ok() catches days the month lacks, such as 2021_2_29_0_0_0, which the plain bounds let
    // through.
    if (parts[0] < 1900 || parts[0] > 2200 || parts[1] < 1 || parts[2] < 1 || !ymd.ok() ||
        parts[3] < 0 || parts[3] > 23 || parts[4] < 0 || parts[4] > 59 || parts[5] < 0 ||
        parts[5] > 59)
        return std::nullopt;
    return WallTime{sys_days{ymd} + hours{parts[3]} + minutes{parts[4]} + seconds{parts[5]}};
}

}  // namespace

int RemoteSettings::FirstGameShowIntsAdNeedPlayCount() {
    return RemoteData::GetInt(RemoteData::Key::Ad_Show_FirstAdiCount);
}
int RemoteSettings::ShowIntsAdNeedPlayCount() {
    return RemoteData::GetInt(RemoteData::Key::Ad_Show_PlayCount);
}
float RemoteSettings::ShowIntsAdNeedTime() {
    // The int is only converted to float; no change of unit happens here.
    return static_cast<float>(RemoteData::GetInt(RemoteData::Key::Ad_Show_PlayTime));
}
int RemoteSettings::ShowAdOnSwitchTab() {
    return RemoteData::GetInt(RemoteData::Key::Ad_Show_SwitchTab);
}
int RemoteSettings::ShowAdOnBackMain() {
    return RemoteData::GetInt(RemoteData::Key::Ad_Show_BackMain);
}
bool RemoteSettings::IsXmasTripleSnowflakesget() {
    return RemoteData::GetInt(RemoteData::Key::Xmas_Triple_Snowflake) == 1;
}

WallTime RemoteSettings::XmasOverTime() {
    constexpr auto key = RemoteData::Key::Xmas_Over_Time;
    const std::string text = RemoteData::GetString(key).value_or("");
    if (auto date = parseUnderscoreDate(text)) return *date;
    const auto fallback = std::get<std::string>(RemoteData::defaultValue(key));
    qv::log::warn("remote setting {}: '{}' is not year_month_day_hour_minute_second; using {}",
                  RemoteData::keyName(key), text, fallback);
    // Dereferenced without a test, so the key's default has to stay a text that this parser
    // accepts.
    return *parseUnderscoreDate(fallback);
}

WallTime RemoteSettings::RankOverTime() {
    return XmasOverTime() + days{7};
}

bool RemoteSettings::DuringXmas() {
    return GameContext::current().clock().now() < XmasOverTime();
}

}  // namespace qv::game
