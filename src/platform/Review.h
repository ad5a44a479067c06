#pragma once

namespace ostrel {

// The store's own review sheet, where a player can rate the game without leaving it.
class Review {
public:
    virtual ~Review() = default;
    virtual void RequestReview() = 0;
};

}  // namespace ostrel
