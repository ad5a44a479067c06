#pragma once

#include <memory>
#include <optional>

namespace ostrel {

// The store's in-app review: a request for a review flow, then its launch, each of which ends some frames later.
class Review {
public:
    // One step under way. Destroying it abandons it.
    class Step {
    public:
        virtual ~Step() = default;
        // Does a little work without blocking; none until the step has ended, then whether it succeeded.
        virtual std::optional<bool> Poll() = 0;
    };

    virtual ~Review() = default;
    virtual std::unique_ptr<Step> RequestFlow() = 0;
    // Launches the flow that the finished request returned; the store may show its dialog, or nothing.
    virtual std::unique_ptr<Step> LaunchFlow(Step& request) = 0;
};

}  // namespace ostrel
