#pragma once

#include "platform/Clock.h"

namespace ostrel {

// The machine's clocks and time zone.
class HostClock : public Clock {
public:
    std::int64_t UtcTicks() override;
    int UtcOffsetSeconds(std::int64_t utcTicks) override;
    double MonotonicSeconds() override;
    std::uint64_t RandomSeed() override;
};

}  // namespace ostrel
