// Saved records: the preferences store read from a damaged or foreign file
// (the imported-song records and every other saved value live there), the
// profile's account record and saved dates.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "data/account_data.h"
#include "platform/base/clock.h"
#include "platform/base/preferences.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("qv-fuzz-records-" + std::to_string(getpid()));
    return f;
}

// Keys of the kinds a saved game holds: imported-song record, stars, gems.
constexpr std::string_view kKeys[] = {
    "DIYnoteName-1099313834", "DIYsceneId-1099313834", "AccountData", "Diamond", "MusicVolume", ""};

void readStore(std::string_view bytes) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / qv::Preferences::kFileName, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    qv::Preferences prefs(folder());
    for (std::string_view key : kKeys) {
        (void)prefs.getInt(key);
        (void)prefs.getFloat(key);
        (void)prefs.getString(key);
    }
    prefs.setInt("Diamond", 1);
    (void)prefs.flush();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte picks the record, so one corpus covers all three.
    switch (data[0] % 3) {
        case 0:
            readStore(text);
            break;
        case 1:
            (void)qv::game::AccountData::fromJson(text);
            break;
        default:
            (void)qv::parseIsoDateTime(text);
            break;
    }
    return 0;
}
