#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

// The video income boost: each video watched from its board doubles all business income for two more hours, up to
// twelve hours in stock. Its end is a stored time stamp, so that it survives a restart and offline income can pay
// the boosted part of the time away at double rate.
class VideoBoostController : public Singleton<VideoBoostController> {
public:
    static constexpr double MAX_TIME_BOOST = 43200, TIME_PER_VIDEO = 7200;

    void Init();
    void Update();
    void AddTimerBoost(int timeInSecond);

    // A video's reward: two more hours.
    static Routine WatchVideoDone();

    // On every addition and at the end of the boost.
    static inline StaticEvent<> OnNotifyVideoBoost;

    // 0 none, 1 running, 2 full (the remaining time stands at the cap).
    std::uint8_t boostState = 0;
    double fTimerBoost = 0;  // Seconds.
    // 1, or 2 while the boost runs.
    int BoostMultiplier = 1;
};

}  // namespace ostrel
