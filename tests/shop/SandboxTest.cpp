#include <gmock/gmock.h>

#include "backends/headless/SimulatedClock.h"
#include "backends/sandbox/SandboxServices.h"

namespace ostrel {
namespace {

std::vector<std::string> Drain(Store& store) {
    std::vector<std::string> said;
    while (const std::optional<StoreEvent> event = store.Poll())
        said.push_back(std::to_string(static_cast<int>(event->kind)) + " " + event->productId + " " +
                       event->transactionId + event->reason);
    return said;
}

TEST(SandboxTest, APurchaseWaitsForBuyOrCancelAndOneNeverConfirmedIsReportedAgainAtTheNextStart) {
    SimulatedClock clock;
    SandboxServices sandbox(clock);
    Platform platform;
    sandbox.PlugInto(platform);
    Store& store = *platform.store;
    store.Initialize({"a", "b"});
    EXPECT_THAT(Drain(store), testing::ElementsAre("0  "));
    ASSERT_NE(store.FindProduct("a"), nullptr);
    EXPECT_EQ(store.FindProduct("c"), nullptr);
    EXPECT_EQ(store.FindProduct("a")->localizedPrice, 0);

    store.Purchase("a");
    EXPECT_EQ(platform.sandbox->PendingPurchase(), "a");
    EXPECT_TRUE(Drain(store).empty());
    platform.sandbox->AnswerPurchase(false);
    EXPECT_THAT(Drain(store), testing::ElementsAre("3 a UserCancelled"));

    store.Purchase("b");
    platform.sandbox->AnswerPurchase(true);
    EXPECT_EQ(platform.sandbox->PendingPurchase(), "");
    EXPECT_THAT(Drain(store), testing::ElementsAre("2 b sandbox-1"));
    store.Initialize({"a", "b"});
    EXPECT_THAT(Drain(store), testing::ElementsAre("0  ", "2 b sandbox-1"));
    store.ConfirmPurchase("sandbox-1");
    store.Initialize({"a", "b"});
    EXPECT_THAT(Drain(store), testing::ElementsAre("0  "));
}

TEST(SandboxTest, TheTestVideoRunsFiveSecondsOfTheDevicesClockOrUntilClosed) {
    SimulatedClock clock;
    SandboxServices sandbox(clock);
    Platform platform;
    sandbox.PlugInto(platform);
    clock.Advance(2);
    platform.ads->Init("key");
    EXPECT_LT(platform.sandbox->VideoSecondsLeft(), 0);
    platform.ads->ShowRewardedVideo("DefaultRewardedVideo");
    clock.Advance(2);
    EXPECT_DOUBLE_EQ(platform.sandbox->VideoSecondsLeft(), 3);
    platform.sandbox->CloseVideo();
    EXPECT_LT(platform.sandbox->VideoSecondsLeft(), 0);

    EXPECT_FALSE(platform.sandbox->ReviewRequested());
    platform.review->RequestReview();
    EXPECT_TRUE(platform.sandbox->ReviewRequested());
    platform.sandbox->DismissReview();
    EXPECT_FALSE(platform.sandbox->ReviewRequested());
}

}  // namespace
}  // namespace ostrel
