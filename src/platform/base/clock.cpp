/*
 * Supplies real and simulated time and converts wall times to calendar fields and ISO text.
 * SystemClock reads the machine's clocks, while ManualClock keeps its own two values and changes
 * them only through calls. Formatting goes through toUtcCivil and parsing reads its text as UTC,
 * so what formatIsoDateTime writes parses back to the same second, except in the outermost days of
 * the clock's range, which the parser refuses.
 */
#include "platform/base/clock.h"

#include <fmt/format.h>

#include <ctime>

namespace qv {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

WallTime SystemClock::now() const {
    return std::chrono::system_clock::now();
}

ManualClock::ManualClock(double seconds, WallTime date) : seconds_(seconds), date_(date) {}

void ManualClock::advance(double seconds) {
    if (!(seconds > 0)) return;  // also refuses NaN
    seconds_ += seconds;
    // The cast drops any fraction of a clock tick, so the date may trail seconds_ by less than one
    // tick per call.
    date_ += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

CivilTime toUtcCivil(WallTime time) {
    using namespace std::chrono;
    // floor rounds down before 1970 too: half a second before the epoch reads as 1969-12-31
    // 23:59:59, where a truncating cast would give 1970-01-01 00:00:00. It also keeps secs - days
    // from going negative.
    const auto secs = floor<seconds>(time);
    const auto days = floor<std::chrono::days>(secs);
    const year_month_day ymd{days};
    const hh_mm_ss hms{secs - days};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count())};
}

CivilTime toLocalCivil(WallTime time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r returns null when the year does not fit its fields; the UTC reading then stands
    // in.
    if (!localtime_r(&t, &local)) return toUtcCivil(time);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

namespace {

// Reads exactly `width` digits at text[pos] and moves pos past them.
std::optional<int> readDigits(std::string_view text, std::size_t& pos, std::size_t width) {
    // On failure pos stays where it was, since it moves only after every digit has passed.
    if (pos + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return value;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// One cursor, pos, runs through the text, and each step must succeed before the next reads. The
// time of day is optional, and so are its seconds: "2024-05-01T07:30" leaves s at 0.
std::optional<WallTime> parseIsoDateTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    const auto y = readDigits(text, pos, 4);
    if (!y || !expect(text, pos, '-')) return std::nullopt;
    const auto mo = readDigits(text, pos, 2);
    if (!mo || !expect(text, pos, '-')) return std::nullopt;
    const auto d = readDigits(text, pos, 2);
    if (!d) return std::nullopt;
    int h = 0, mi = 0, s = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        const auto hh = readDigits(text, pos, 2);
        if (!hh || !expect(text, pos, ':')) return std::nullopt;
        const auto mm = readDigits(text, pos, 2);
        if (!mm) return std::nullopt;
        h = *hh;
        mi = *mm;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            const auto ss = readDigits(text, pos, 2);
            if (!ss) return std::nullopt;
            s = *ss;
        }
    }
    if (pos < text.size() && text[pos] == 'Z') ++pos;
    // Left-over text, such as a "+02:00" offset or fractional seconds, makes the whole reading
    // fail rather than being dropped.
    if (pos != text.size()) return std::nullopt;
    const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)},
                             day{static_cast<unsigned>(*d)}};
    // Digits carry no sign, so upper bounds suffice for the time. ok() knows month lengths and
    // leap years: 2023-02-29 is refused.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The clock counts nanoseconds in 64 bits (about 1678 to 2262): a date
    // outside it would wrap around to another one.
    const sys_days day = sys_days{ymd};
    // Both partial days at the ends of the range are left out, so adding up to 23:59:59 below
    // cannot overflow.
    if (day <= ceil<days>(WallTime::min()) || day >= floor<days>(WallTime::max()))
        return std::nullopt;
    return WallTime{day + hours{h} + minutes{mi} + seconds{s}};
}

std::string formatIsoDateTime(WallTime time) {
    const CivilTime c = toUtcCivil(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", c.year, c.month, c.day, c.hour,
                       c.minute, c.second);
}

}  // namespace qv
