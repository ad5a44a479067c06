#include "game/shop/StoreReviewService.h"

#include "engine/runtime/Application.h"
#include "platform/Review.h"

namespace ostrel {

void StoreReviewService::Rate() {
    if (Review* review = Application::GetPlatform().review) review->RequestReview();
}

}  // namespace ostrel
