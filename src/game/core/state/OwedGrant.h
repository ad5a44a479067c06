#pragma once

#include <functional>
#include <memory>

namespace ostrel {

// Something that the player has earned or paid for, and that an animation or a board has yet to hand over. It is
// granted exactly once: by Pay, or just before the next save, whichever comes first.
//
//     prize_ = OwedGrant([id] { GameHandler::instance().ClaimReward(id, 0, true, 1); });
//     ...
//     prize_.Pay();
//
// Dropping this object does not cancel the debt, so the grant captures values and singletons, never a screen.
class OwedGrant {
public:
    OwedGrant() = default;
    explicit OwedGrant(std::function<void()> grant);

    bool IsOwed() const { return grant_ && *grant_; }
    // Does nothing, and returns false, when nothing is owed any more.
    bool Pay();
    // Oldest first, and those too that the grants themselves register.
    static void PayAll();

private:
    std::shared_ptr<std::function<void()>> grant_;
};

}  // namespace ostrel
