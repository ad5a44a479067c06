#pragma once

#include "engine/runtime/Singleton.h"

namespace ostrel {

// Asks the store for its own review sheet, where the player can rate the game without leaving it. The store decides
// whether to show it; nothing is retried and nothing is shown by the game itself.
class StoreReviewService : public Singleton<StoreReviewService> {
public:
    void Rate();
};

}  // namespace ostrel
