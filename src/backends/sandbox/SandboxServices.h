#pragma once

#include "backends/sandbox/EventLog.h"
#include "backends/sandbox/SandboxAds.h"
#include "backends/sandbox/SandboxStore.h"
#include "platform/Platform.h"
#include "platform/Review.h"
#include "platform/Sandbox.h"

namespace ostrel {

// Every outside service as a stand-in that costs nothing and sends nothing anywhere, and the controls by which the
// game's test sheets answer them.
class SandboxServices : public Sandbox, public Review {
public:
    explicit SandboxServices(Clock& clock) : ads(clock) {}
    SandboxServices(const SandboxServices&) = delete;
    SandboxServices& operator=(const SandboxServices&) = delete;

    // Hands every service to the game.
    void PlugInto(Platform& platform);

    std::string PendingPurchase() const override { return store.PendingPurchase(); }
    void AnswerPurchase(bool buy) override { store.Answer(buy); }
    double VideoSecondsLeft() override { return ads.SecondsLeft(); }
    void CloseVideo() override { ads.CloseEarly(); }
    bool ReviewRequested() const override { return reviewShown_; }
    void DismissReview() override;
    // A request is granted at once, unless the review is made to fail; a launch shows the test sheet and ends when it
    // is dismissed.
    std::unique_ptr<ReviewFlow> NewFlow() override;

    SandboxAds ads;
    SandboxStore store;
    EventLog events;
    // Every review request ends in this error, where there is one.
    std::string reviewError;

private:
    class SandboxReviewFlow;

    bool reviewShown_ = false;
    // The flow whose launch shows the sheet, answered once it is dismissed.
    std::weak_ptr<std::optional<ReviewAnswer>> launched_;
};

}  // namespace ostrel
