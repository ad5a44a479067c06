/*
 * Plugs the sandbox services into the platform and acts out the review flow. Each flow owns an
 * answer slot that Poll empties, and DismissReview fills the slot of the flow launched last.
 */
#include "backends/sandbox/SandboxServices.h"

namespace ostrel {

// The platform receives addresses of this object and its members, so this object must outlive
// their use.
void SandboxServices::PlugInto(Platform& platform) {
    platform.ads = &ads;
    platform.analytics = &events;
    platform.attribution = &events;
    platform.store = &store;
    platform.review = this;
    platform.sandbox = this;
}

class SandboxServices::SandboxReviewFlow : public ReviewFlow {
public:
    explicit SandboxReviewFlow(SandboxServices& services) : services_(services) {}
    void Request() override {
        const std::string& error = services_.reviewError;
        *answer_ = ReviewAnswer{error, error.empty() ? "sandbox review" : ""};
    }
    void Launch(const std::string& /*info*/) override {
        // Drops an unread answer to Request, so that Poll stays empty until the sheet is
        // dismissed.
        answer_->reset();
        services_.reviewShown_ = true;
        services_.launched_ = answer_;
    }
    std::optional<ReviewAnswer> Poll() override { return std::exchange(*answer_, std::nullopt); }

private:
    SandboxServices& services_;
    std::shared_ptr<std::optional<ReviewAnswer>> answer_ = std::make_shared<std::optional<ReviewAnswer>>();
};

std::unique_ptr<ReviewFlow> SandboxServices::NewFlow() { return std::make_unique<SandboxReviewFlow>(*this); }

void SandboxServices::DismissReview() {
    reviewShown_ = false;
    // The weak pointer yields nothing if the flow was destroyed while its sheet was up.
    if (const auto answer = launched_.lock()) *answer = ReviewAnswer{};
    launched_.reset();
}

}  // namespace ostrel
