#pragma once

#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/scene/Scene.h"

namespace ostrel {

class ReviewFlow;

// Asks the store for its own review sheet, where the player can rate the game without leaving it: first a review
// flow, then, unless that request failed, its launch. The store decides whether to show the sheet; nothing is retried
// and nothing is shown by the game itself.
class StoreReviewService : public SceneSingleton<StoreReviewService> {
public:
    void Rate();

private:
    Routine RequestAndLaunch();

    // The handle of the latest request, made anew for each.
    std::shared_ptr<ReviewFlow> _reviewManager;
};

}  // namespace ostrel
