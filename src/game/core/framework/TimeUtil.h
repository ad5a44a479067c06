#pragma once

#include <cstdint>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"

namespace ostrel {

// The game's clock. It asks a web site for the time, so that setting the device's date earns nothing: when the two
// agree it follows the device's monotonic clock, otherwise it counts on from the answer. Offline it takes the device's
// word.
class TimeUtil : public Component, public Unique<TimeUtil> {
public:
    // Local time.
    static DateTime Now();
    // Long ago: the default for a timer that has never run.
    static DateTime FirstTime() { return DateTime(1970, 1, 1); }
    static bool IsUsingDeviceClock(DateTime networkTime, DateTime deviceTime);

    static void WriteTimeStamp(std::string_view key, DateTime time);
    // A stamp that is absent or makes no sense gives the default.
    static DateTime ReadTimeStamp(std::string_view key, DateTime defaultValue);

    // Seconds.
    static constexpr float REQUEST_TIMEOUT = 4, RETRY_OFFLINE = 30, AGREEMENT = 60;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    // Asks once a run, as soon as the device is online.
    void RequestNetworkTime();
    Routine NetTime();
    DateTime MonotonicUtc() const;

    // The device's clocks as the game started.
    DateTime startUtc_;
    double startMonotonic_ = 0;

    DateTime NetworkTimeGMT;
    double answeredAt_ = 0;  // In game time.
    bool hasNetworkTime = false, isUsingDeviceClock = false;
    bool requested_ = false;
};

namespace DateTimeExtensions {
// In milliseconds, taken on the wall-clock reading.
inline std::int64_t ToUnixTimestamp(DateTime date) {
    return (date - TimeUtil::FirstTime()).Ticks / (TICKS_PER_SECOND / 1000);
}
inline std::int64_t CurrentUnixTimestamp() { return ToUnixTimestamp(DateTime::Now()); }
}  // namespace DateTimeExtensions

}  // namespace ostrel
