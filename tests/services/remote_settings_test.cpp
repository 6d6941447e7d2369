// The seasonal event's end date read from the remote text.

#include <chrono>

#include <gtest/gtest.h>

#include "../data/state_fixture.h"
#include "services/remote_data.h"
#include "services/remote_settings.h"

namespace qv::game::test {
namespace {

// One bad part rejects the whole text, with no partial date: a wrong separator or count of parts,
// month 13, 30 February and hour 24 all give 2020-01-04.
TEST(RemoteSettingsTest, SeasonEndComesFromTheRemoteTextOrTheDefault) {
    const struct {
        const char* text;
        WallTime end;
    } cases[] = {
        {"2020_1_4_0_0_0", utc(2020, 1, 4)},
        {"2021_12_25_18_30_15", utc(2021, 12, 25, 18, 30, 15)},
        {"2021_12_25", utc(2020, 1, 4)},
        {"2021-12-25-0-0-0", utc(2020, 1, 4)},
        {"a_b_c_d_e_f", utc(2020, 1, 4)},
        {"2021_13_1_0_0_0", utc(2020, 1, 4)},
        {"2021_2_30_0_0_0", utc(2020, 1, 4)},
        {"2021_1_1_24_0_0", utc(2020, 1, 4)},
        {"2021_1_1_0_0_0_7", utc(2020, 1, 4)},
        {"2021_1_1_0_0_", utc(2020, 1, 4)},
        {"", utc(2020, 1, 4)},
    };
    StateGame game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same key, so one game can serve them all.
        RemoteData::SetValue(RemoteData::Key::Xmas_Over_Time, std::string(c.text));
        EXPECT_EQ(RemoteSettings::XmasOverTime(), c.end);
        // The ranking ends seven days later, also for the default: 2020-01-04 gives 2020-01-11.
        EXPECT_EQ(RemoteSettings::RankOverTime(), c.end + std::chrono::days{7});
    }
}

}  // namespace
}  // namespace qv::game::test
