/*
 * Loads settings from text, lays command-line style overrides on top and checks the resulting
 * values, error messages and printed descriptions. Both loading and overriding return a list of
 * error strings, and an empty list means success. A Settings built without arguments knows the
 * program's own keys, while one given a list of names and types knows just those. Several tests
 * share one complete sample text as their valid starting point.
 */
#include "platform/base/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace qv {
namespace {

using Errors = std::vector<std::string>;

// Names every built-in key, since loading reports an absent one as an error; a new built-in key
// needs a line here too. The text also carries the awkward cases: a '#' inside a value, a blank
// line, empty values, and an indented key whose quoted value has spaces inside and outside the
// quotes.
constexpr std::string_view kFile =
    "# comment\n"
    "resource_url = http://127.0.0.1:9000/res#frag\n"
    "\n"
    "video_api_url =\n"
    "  video_api_key = \"  s3cret \"  \n"
    "video_media_url =\n"
    "music_dir = /srv/music\n"
    "debug_keys = false\n"
    "analytics_app_key =\n"
    "attribution_dev_key =\n"
    "attribution_app_id =\n"
    "crash_report_app_id =\n"
    "ads_app_key =\n"
    "ads_app_key_other =\n"
    "ads_rewarded = fill\n"
    "ads_banner = nofill\n"
    "remote_config_file =\n"
    "remote_config_url =\n"
    "store_url =\n"
    "share_link =\n"
    "policy_storage_url =\n"
    "privacy_token =\n"
    "contact_token =\n"
    "leaderboard_id =\n"
    "console_mode_word = blimq\n"
    "console_lists_word = blimqVRX\n"
    "ads_app_open = nofill\n"
    "promo_url =\n"
    "shortcut_dir =\n"
    "country_lookup_url =\n"
    "game_server_scheme = http\n"
    "game_server_host =\n"
    "game_server_port = 7351\n"
    "game_server_key = plomwetrix\n"
    "game_server_token_file = session_token\n";

TEST(Settings, TheShippedFileParsesWithDocumentedDefaults) {
    Settings settings;
    // Reads the real file from the source tree, so a key added to the code but not to that file,
    // or the other way round, fails here.
    EXPECT_EQ(settings.loadFile(QV_SOURCE_DIR "/content/settings.ini"), Errors{});
    EXPECT_EQ(settings.getString("resource_url"), "");
    EXPECT_EQ(settings.getString("video_api_url"), "");
    EXPECT_EQ(settings.getString("video_api_key"), "");
    EXPECT_EQ(settings.getString("music_dir"), "");
    EXPECT_FALSE(settings.getBool("debug_keys"));
    EXPECT_FALSE(settings.musicDir().empty());  // empty setting: the user's music folder
}

TEST(Settings, FileValuesThenOverridesInOrder) {
    Settings settings;
    ASSERT_EQ(settings.loadText(kFile, "settings.ini"), Errors{});
    // A '#' in the middle of a value belongs to the value; the sample's first line shows one that
    // starts a comment.
    EXPECT_EQ(settings.getString("resource_url"), "http://127.0.0.1:9000/res#frag");
    // Quotes are stripped and the spaces inside them kept, while the spaces outside them are
    // dropped.
    EXPECT_EQ(settings.getString("video_api_key"), "  s3cret ");
    EXPECT_EQ(settings.musicDir(), "/srv/music");

    // An override splits at its first '=', so music_dir=/a=b yields /a=b, and spaces around that
    // '=' are trimmed. The two debug_keys entries show that order counts: true comes first, then
    // 0, which reads as false.
    const std::vector<std::string> overrides{"debug_keys=true", "music_dir=/a=b",
                                             "resource_url = http://x/", "debug_keys=0"};
    ASSERT_EQ(settings.applyOverrides(overrides), Errors{});
    EXPECT_FALSE(settings.getBool("debug_keys"));  // the last one wins
    EXPECT_EQ(settings.getString("music_dir"), "/a=b");
    EXPECT_EQ(settings.getString("resource_url"), "http://x/");

    // Typed keys of the caller's own.
    Settings custom({{"volume", SettingType::Float}, {"lives", SettingType::Int}});
    // The caller's list replaces the built-in one, so these two lines are a complete file and no
    // built-in key is reported missing.
    ASSERT_EQ(custom.loadText("volume = 0.75\nlives = 3\n", "game.ini"), Errors{});
    // 0.75 has an exact binary form, which is why plain equality works here.
    EXPECT_EQ(custom.getFloat("volume"), 0.75f);
    EXPECT_EQ(custom.getInt("lives"), 3);
}

TEST(Settings, ErrorsNameTheKeyAndWhereItCameFrom) {
    Settings settings;
    // Four of the five lines are wrong in different ways, and loading carries on past each to
    // gather all the errors. Line-numbered errors come first in line order, followed by the
    // missing keys in the same order as the sample text. debug_keys has a bad value but does not
    // also count as missing, and the duplicate message points back to the line that set the key
    // first.
    const Errors fileErrors = settings.loadText(
        "resource_url = a\n"
        "debug_keys = maybe\n"
        "colour = blue\n"
        "no equals sign\n"
        "resource_url = b\n",
        "settings.ini");
    EXPECT_EQ(fileErrors, (Errors{
                              "settings.ini:2: debug_keys: 'maybe' is not a bool (true or false)",
                              "settings.ini:3: unknown key 'colour'",
                              "settings.ini:4: expected 'key = value'",
                              "settings.ini:5: key 'resource_url' is set twice (first on line 1)",
                              "settings.ini: key 'video_api_url' is missing",
                              "settings.ini: key 'video_api_key' is missing",
                              "settings.ini: key 'video_media_url' is missing",
                              "settings.ini: key 'music_dir' is missing",
                              "settings.ini: key 'analytics_app_key' is missing",
                              "settings.ini: key 'attribution_dev_key' is missing",
                              "settings.ini: key 'attribution_app_id' is missing",
                              "settings.ini: key 'crash_report_app_id' is missing",
                              "settings.ini: key 'ads_app_key' is missing",
                              "settings.ini: key 'ads_app_key_other' is missing",
                              "settings.ini: key 'ads_rewarded' is missing",
                              "settings.ini: key 'ads_banner' is missing",
                              "settings.ini: key 'remote_config_file' is missing",
                              "settings.ini: key 'remote_config_url' is missing",
                              "settings.ini: key 'store_url' is missing",
                              "settings.ini: key 'share_link' is missing",
                              "settings.ini: key 'policy_storage_url' is missing",
                              "settings.ini: key 'privacy_token' is missing",
                              "settings.ini: key 'contact_token' is missing",
                              "settings.ini: key 'leaderboard_id' is missing",
                              "settings.ini: key 'console_mode_word' is missing",
                              "settings.ini: key 'console_lists_word' is missing",
                              "settings.ini: key 'ads_app_open' is missing",
                              "settings.ini: key 'promo_url' is missing",
                              "settings.ini: key 'shortcut_dir' is missing",
                              "settings.ini: key 'country_lookup_url' is missing",
                              "settings.ini: key 'game_server_scheme' is missing",
                              "settings.ini: key 'game_server_host' is missing",
                              "settings.ini: key 'game_server_port' is missing",
                              "settings.ini: key 'game_server_key' is missing",
                              "settings.ini: key 'game_server_token_file' is missing",
                          }));
    // Overrides are checked entry by entry, with no complaint about keys left out. 0 is accepted
    // as a bool elsewhere in these tests, but 2 is not, and an empty name before the '=' gets the
    // same message as text with no '=' at all.
    const std::vector<std::string> overrides{"colour=red", "debug_keys=2", "justtext", "=x"};
    EXPECT_EQ(settings.applyOverrides(overrides),
              (Errors{"--set: unknown key 'colour'",
                      "--set: debug_keys: '2' is not a bool (true or false)",
                      "--set: expected KEY=VALUE", "--set: expected KEY=VALUE"}));
    // An unreadable file gives one error, not one for each key it failed to provide.
    EXPECT_EQ(settings.loadFile("/nonexistent/settings.ini"),
              Errors{"/nonexistent/settings.ini: cannot read the settings file"});

    Settings typed({{"lives", SettingType::Int}});
    // A fraction is refused for an Int key; it is not cut down to 2.
    EXPECT_EQ(typed.loadText("lives = 2.5\n", "f"),
              Errors{"f:1: lives: '2.5' is not a whole number"});
}

TEST(Settings, SecretsAreNeverShown) {
    Settings settings;
    ASSERT_EQ(settings.loadText(kFile, "settings.ini"), Errors{});
    // A secret shows only that it has a value; ordinary keys such as debug_keys below print
    // theirs.
    EXPECT_EQ(settings.describe("video_api_key"), "video_api_key = (set)");
    EXPECT_EQ(settings.describe("game_server_key"), "game_server_key = (set)");
    EXPECT_EQ(settings.describe("debug_keys"), "debug_keys = false");
    const std::vector<std::string> overrides{"video_api_key=hunter2", "debug_keys=yes"};
    ASSERT_EQ(settings.applyOverrides(overrides), Errors{});
    // The description prints the parsed value, so yes appears as true, and it adds where the value
    // came from when an override set it.
    EXPECT_EQ(settings.describe("debug_keys"), "debug_keys = true  (--set)");

    std::string logged;
    // The sink captures the local string by reference, so it must be removed before that string is
    // destroyed.
    log::setSink([&](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    settings.logAll();
    log::setSink({});
    const std::string described = settings.describe();
    // Both outputs must pass the same checks. as_const makes the two pointers the same type, which
    // the braced list needs to deduce its element type.
    for (const std::string* text : {&std::as_const(logged), &described}) {
        // Neither the overriding secret nor the one it replaced from the file may appear.
        EXPECT_EQ(text->find("hunter2"), std::string::npos) << *text;
        EXPECT_EQ(text->find("s3cret"), std::string::npos) << *text;
        EXPECT_NE(text->find("video_api_key = (set)"), std::string::npos) << *text;
        EXPECT_NE(text->find("resource_url = http://127.0.0.1:9000/res#frag"), std::string::npos);
    }
    // Even a secret that fails to parse is not echoed.
    Settings secretNumber({{"pin", SettingType::Int, true}});
    // For an ordinary key this message would quote the bad text; the true in the key's definition
    // marks it secret, so the wording becomes "the value".
    EXPECT_EQ(secretNumber.loadText("pin = 12ab\n", "f"),
              Errors{"f:1: pin: the value is not a whole number"});
    // The rejected text still makes the key show as set.
    EXPECT_EQ(secretNumber.describe("pin"), "pin = (set)");
}

}  // namespace
}  // namespace qv
