#include "game/shop/StoreReviewService.h"

#include "engine/runtime/Application.h"
#include "platform/Review.h"

namespace ostrel {

OSTREL_COMPONENT(StoreReviewService);

void StoreReviewService::Rate() {
    if (Application::GetPlatform().review) StartRoutine(RequestAndLaunch());
}

Routine StoreReviewService::RequestAndLaunch() {
    // Its own handle, which a later request's does not replace under it.
    const std::shared_ptr<ReviewFlow> flow = _reviewManager = Application::GetPlatform().review->NewFlow();
    flow->Request();
    std::optional<ReviewAnswer> request;
    while (!(request = flow->Poll())) co_await NextFrame();
    if (!request->error.empty()) co_return;
    flow->Launch(request->info);
    // Whatever the launch says, there is nothing more to do.
    while (!flow->Poll()) co_await NextFrame();
}

}  // namespace ostrel
