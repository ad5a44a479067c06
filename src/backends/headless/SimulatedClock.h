#pragma once

#include <cmath>

#include "platform/Clock.h"

namespace ostrel {

// Time that passes only when it is told to. Setting Utc by itself is the player changing the device's clock.
class SimulatedClock : public Clock {
public:
    // Monday 2027-01-04, 09:00:00.
    static constexpr std::int64_t DEFAULT_START = (739'984LL * 86'400 + 9 * 3600) * TICKS_PER_SECOND;

    void Advance(double seconds) {
        const std::int64_t ticks = std::llround(seconds * TICKS_PER_SECOND);
        Utc += ticks;
        elapsed_ += ticks;
    }

    std::int64_t UtcTicks() override { return Utc; }
    int UtcOffsetSeconds(std::int64_t) override { return OffsetSeconds; }
    double MonotonicSeconds() override { return static_cast<double>(elapsed_) / TICKS_PER_SECOND; }
    std::uint64_t RandomSeed() override { return Seed; }

    std::int64_t Utc = DEFAULT_START;
    int OffsetSeconds = 0;
    std::uint64_t Seed = 1;

private:
    std::int64_t elapsed_ = 0;
};

}  // namespace ostrel
