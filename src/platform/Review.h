#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ostrel {

// How a step of a review request ended: with an error, or none. A request that succeeds hands over the information
// that its launch needs.
struct ReviewAnswer {
    std::string error;
    std::string info;
};

// One request of the store's review sheet, in two steps: ask for a flow, then launch the flow that the request gave.
// Each step ends later; Poll hands over its answer once, on the game's own loop.
class ReviewFlow {
public:
    virtual ~ReviewFlow() = default;
    virtual void Request() = 0;
    virtual void Launch(const std::string& info) = 0;
    virtual std::optional<ReviewAnswer> Poll() = 0;
};

// The store's own review sheet, where a player can rate the game without leaving it.
class Review {
public:
    virtual ~Review() = default;
    // A fresh handle for each request.
    virtual std::unique_ptr<ReviewFlow> NewFlow() = 0;
};

}  // namespace ostrel
