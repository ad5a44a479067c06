/*
 * Turns the system's clocks into the ticks and seconds of Clock, with ticks of 100 nanoseconds
 * counted from year 1.
 */
#include "backends/host/HostClock.h"

#include <ctime>

namespace ostrel {
namespace {

// 719,162 days of 86,400 seconds.
constexpr std::int64_t SECONDS_BEFORE_1970 = 62'135'596'800;

timespec Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now;
}

}  // namespace

std::int64_t HostClock::UtcTicks() {
    const timespec now = Read(CLOCK_REALTIME);
    // A remainder of 250,000,000 nanoseconds adds 2,500,000 ticks.
    return (now.tv_sec + SECONDS_BEFORE_1970) * TICKS_PER_SECOND + now.tv_nsec / 100;
}

int HostClock::UtcOffsetSeconds(std::int64_t utcTicks) {
    // Back to whole seconds since 1970, so the offset is the one in force at that moment, summer
    // time included.
    const std::time_t moment = utcTicks / TICKS_PER_SECOND - SECONDS_BEFORE_1970;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double HostClock::MonotonicSeconds() {
    // Unlike CLOCK_MONOTONIC, this one counts the time that a laptop sleeps.
    const timespec now = Read(CLOCK_BOOTTIME);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::uint64_t HostClock::RandomSeed() { return static_cast<std::uint64_t>(UtcTicks()); }

}  // namespace ostrel
