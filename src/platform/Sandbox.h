#pragma once

#include <string>

namespace ostrel {

// What a stand-in store and advertising network need a person to answer. A real device has none, so the game
// draws the test purchase sheet and the test video over everything only when this is there.
class Sandbox {
public:
    virtual ~Sandbox() = default;
    // The product waiting for Buy or Cancel; empty when none is.
    virtual std::string PendingPurchase() const = 0;
    virtual void AnswerPurchase(bool buy) = 0;
    // Seconds left of the test video that is playing; negative when none is.
    virtual double VideoSecondsLeft() = 0;
    virtual void CloseVideo() = 0;
    // The review sheet was asked for and has not been dismissed.
    virtual bool ReviewRequested() const = 0;
    virtual void DismissReview() = 0;
};

}  // namespace ostrel
