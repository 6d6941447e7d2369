#pragma once
// Facts about the device that the game reads: screen, language, region and
// hardware. detect() reads the machine; tests and the scripted driver build the
// struct by hand instead. The host fills in the screen fields once its window
// exists.

#include <span>
#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace qv {

struct DeviceFacts {
    int screenWidth = 1080;   // pixels
    int screenHeight = 1920;  // pixels
    float dpi = 96;
    // Language name as the game's tables use them: "English", "ChineseSimplified",
    // "ChineseTraditional", "Arabic", "German", "Russian", "Thai", "Vietnamese"...
    std::string language = "English";
    std::string countryCode = "US";  // ISO 3166 two letters, upper case
    std::string deviceModel = "Desktop";
    std::string cpuName;
    int memoryMb = 0;
    bool isTablet = false;
    bool hasNotch = false;

    // Language and country from LC_ALL, LC_MESSAGES or LANG; CPU and memory from /proc.
    static DeviceFacts detect();
    static DeviceFacts detect(const EnvLookup& env);
};

// Every language name the game may see, "Unknown" included.
std::span<const std::string_view> languageNames();
bool isLanguageName(std::string_view name);
// "de_DE.UTF-8" -> "German", "zh_TW" -> "ChineseTraditional"; "English" when the
// language is not known (also for "C" and "POSIX").
std::string languageFromLocale(std::string_view locale);
// "de_DE.UTF-8" -> "DE"; "US" when the locale names no country.
std::string countryFromLocale(std::string_view locale);
// The "model name" line of /proc/cpuinfo text; empty when there is none.
std::string cpuNameFromCpuInfo(std::string_view cpuInfo);
// MemTotal of /proc/meminfo text, in MiB; 0 when missing.
int memoryMbFromMemInfo(std::string_view memInfo);

}  // namespace qv
