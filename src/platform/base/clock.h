#pragma once
// Time sources. Everything that reads the time takes a Clock, so tests and the
// scripted driver can run the game on simulated time with a chosen date.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary start; never goes backwards.
    virtual double seconds() const = 0;
    // Calendar date and time (UTC based, as the system clock).
    virtual WallTime now() const = 0;
};

// The machine's clocks: a steady clock for seconds, the system clock for the date.
class SystemClock final : public Clock {
  public:
    SystemClock();
    double seconds() const override;
    WallTime now() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to. The date moves along with advance().
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double seconds = 0, WallTime date = WallTime{});
    double seconds() const override { return seconds_; }
    WallTime now() const override { return date_; }

    // Moves both clocks forward; a negative step is ignored (time stays monotonic).
    void advance(double seconds);
    void setDate(WallTime date) { date_ = date; }

  private:
    double seconds_;
    WallTime date_;
};

// A calendar reading of a WallTime, to the second.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

CivilTime toUtcCivil(WallTime time);
// In the machine's local time zone.
CivilTime toLocalCivil(WallTime time);
// Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may
// stand for the T, a trailing Z is allowed) as UTC. Invalid dates give nullopt.
std::optional<WallTime> parseIsoDateTime(std::string_view text);
// "YYYY-MM-DDTHH:MM:SSZ".
std::string formatIsoDateTime(WallTime time);

}  // namespace qv
