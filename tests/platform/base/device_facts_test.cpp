/*
 * Checks how facts about the player's machine are worked out: language and country from a locale
 * name, and processor name and memory from the text of the Linux proc files. The parsers take
 * plain strings, so their cases need no special machine. The detection test feeds in its own
 * environment variables but reads the memory size of the machine it runs on.
 */
#include "platform/base/device_facts.h"

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

TEST(DeviceFacts, LanguageAndCountryFromLocaleNames) {
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
    };
    // Chinese splits by region or script: CN, SG and a bare "zh" give the simplified name, TW, HK
    // and "Hant" the traditional one. Language and country fall back separately: "zh" has no
    // region and gets US, while "xx_YY" becomes English but keeps YY.
    const Case cases[] = {
        {"en_US.UTF-8", "English", "US"},
        {"en_GB", "English", "GB"},
        {"de_DE.UTF-8", "German", "DE"},
        {"de_AT.UTF-8@euro", "German", "AT"},
        {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
        {"zh_SG", "ChineseSimplified", "SG"},
        {"zh", "ChineseSimplified", "US"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW"},
        {"zh_HK", "ChineseTraditional", "HK"},
        {"zh_Hant_MY", "ChineseTraditional", "MY"},
        {"ar_EG.UTF-8", "Arabic", "EG"},
        {"ru_RU.KOI8-R", "Russian", "RU"},
        {"th_TH", "Thai", "TH"},
        {"vi_VN", "Vietnamese", "VN"},
        {"pt_BR.utf8", "Portuguese", "BR"},
        {"nb_NO", "Norwegian", "NO"},
        {"sr_RS@latin", "SerboCroatian", "RS"},
        {"ja_JP.eucJP", "Japanese", "JP"},
        {"C", "English", "US"},
        {"POSIX", "English", "US"},
        {"C.UTF-8", "English", "US"},
        {"", "English", "US"},
        {"xx_YY", "English", "YY"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(countryFromLocale(c.locale), c.country) << c.locale;
        // Also holds the table to names that the language list knows.
        EXPECT_TRUE(isLanguageName(c.language));
    }
    EXPECT_FALSE(isLanguageName("Klingon"));
}

TEST(DeviceFacts, DetectReadsTheLocaleVariablesInOrderAndTheMachine) {
    std::map<std::string, std::string, std::less<>> vars{{"LANG", "fr_CA.UTF-8"}};
    // The lookup refers to vars itself, so the LC_ALL entry added further down is seen by the
    // second detect call.
    const EnvLookup env = [&](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
    DeviceFacts facts = DeviceFacts::detect(env);
    EXPECT_EQ(facts.language, "French");
    EXPECT_EQ(facts.countryCode, "CA");
    EXPECT_EQ(facts.deviceModel, "Desktop");
    EXPECT_FALSE(facts.isTablet);
    EXPECT_GT(facts.memoryMb, 0);  // every Linux machine has /proc/meminfo
    vars["LC_ALL"] = "tr_TR.UTF-8";
    // LANG still says French here, so this result shows that LC_ALL is asked first.
    EXPECT_EQ(DeviceFacts::detect(env).language, "Turkish");

    // Plain construction gives fixed facts for tests.
    const DeviceFacts fixed{.screenWidth = 720, .screenHeight = 1280, .language = "Thai"};
    // A field left out of the initialiser keeps its default, here "US".
    EXPECT_EQ(fixed.countryCode, "US");
    EXPECT_EQ(fixed.screenWidth, 720);
}

TEST(DeviceFacts, ProcFileParsing) {
    // The first "model name" wins and the second processor's is ignored; the blanks after the
    // colon are dropped.
    EXPECT_EQ(cpuNameFromCpuInfo("processor\t: 0\nvendor_id\t: Acme\nmodel name\t: Acme Fast CPU @ "
                                 "3.00GHz\nflags\t: x\n\nprocessor\t: 1\nmodel name\t: other\n"),
              "Acme Fast CPU @ 3.00GHz");
    EXPECT_EQ(cpuNameFromCpuInfo("processor : 0\nHardware : Board X\n"), "Board X");
    EXPECT_EQ(cpuNameFromCpuInfo(""), "");
    // 16318012 kB / 1024 is 15935.56, and the fraction is cut off.
    EXPECT_EQ(memoryMbFromMemInfo("MemTotal:       16318012 kB\nMemFree: 1 kB\n"), 15935);
    EXPECT_EQ(memoryMbFromMemInfo("MemFree: 1 kB\n"), 0);
}

}  // namespace
}  // namespace qv
