#pragma once

#include "engine/runtime/Singleton.h"

namespace ostrel {

// The video income boost: while it runs, every business earns twice as much.
class VideoBoostController : public Singleton<VideoBoostController> {
public:
    // 1, or 2 while the boost runs.
    int BoostMultiplier = 1;
};

}  // namespace ostrel
