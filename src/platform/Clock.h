#pragma once

#include <cstdint>

namespace ostrel {

// The device's time. Ticks are 100 ns since 0001-01-01.
class Clock {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    virtual ~Clock() = default;

    // The wall clock, which the player can set.
    virtual std::int64_t UtcTicks() = 0;
    // What the time zone adds to UTC at that moment.
    virtual int UtcOffsetSeconds(std::int64_t utcTicks) = 0;
    // Never set back, and runs on while the game is suspended.
    virtual double MonotonicSeconds() = 0;
    virtual std::uint64_t RandomSeed() = 0;
};

}  // namespace ostrel
