#pragma once

#include "platform/Review.h"

namespace ostrel {

// Counts the review sheets that the game asks for.
class ScriptedReview : public Review {
public:
    void RequestReview() override { ++Requests; }
    int Requests = 0;
};

}  // namespace ostrel
