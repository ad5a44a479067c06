/*
 * Runs the sandbox's store, video and review services through the Platform they plug into, on a
 * clock that moves only when a test advances it. A test makes a request through the service,
 * answers it through platform.sandbox as a tester would, and then polls for what the service
 * reports.
 */
#include <gmock/gmock.h>

#include "backends/headless/SimulatedClock.h"
#include "backends/sandbox/SandboxServices.h"

namespace ostrel {
namespace {

// Empties the store's queue, so each call shows only what was reported since the last one. An
// event reads as kind, product and transaction with the reason joined on: an event with neither
// product nor transaction gives "0  ", and a cancelled one, with no transaction, "3 a
// UserCancelled".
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
    // An open purchase reports nothing until it is answered.
    EXPECT_TRUE(Drain(store).empty());
    platform.sandbox->AnswerPurchase(false);
    EXPECT_THAT(Drain(store), testing::ElementsAre("3 a UserCancelled"));

    store.Purchase("b");
    platform.sandbox->AnswerPurchase(true);
    EXPECT_EQ(platform.sandbox->PendingPurchase(), "");
    EXPECT_THAT(Drain(store), testing::ElementsAre("2 b sandbox-1"));
    // A second Initialize plays the part of the next start. The paid but unconfirmed purchase
    // comes back under the same transaction, and after ConfirmPurchase a third start no longer
    // reports it.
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
    // The clock is moved before the video starts, so that the five seconds must count from its
    // start: shown at 2 and read at 4, it has 5 - 2 = 3 left. A negative value means that no video
    // is running.
    clock.Advance(2);
    platform.ads->Init("key");
    EXPECT_LT(platform.sandbox->VideoSecondsLeft(), 0);
    platform.ads->ShowRewardedVideo("DefaultRewardedVideo");
    clock.Advance(2);
    EXPECT_DOUBLE_EQ(platform.sandbox->VideoSecondsLeft(), 3);
    platform.sandbox->CloseVideo();
    EXPECT_LT(platform.sandbox->VideoSecondsLeft(), 0);
}

// A review is asked for in two steps. The request answers at once, with an error when the sandbox is told to give
// one; the launch shows the test sheet, and ends when the sheet is dismissed. Each answer is handed over once.
TEST(SandboxTest, TheTestReviewIsRequestedThenLaunchedAndEndsWhenDismissed) {
    SimulatedClock clock;
    SandboxServices sandbox(clock);
    Platform platform;
    sandbox.PlugInto(platform);
    const std::unique_ptr<ReviewFlow> flow = platform.review->NewFlow();
    // A flow has no answer before it is asked for anything.
    EXPECT_FALSE(flow->Poll());
    flow->Request();
    const std::optional<ReviewAnswer> request = flow->Poll();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->error, "");
    EXPECT_FALSE(flow->Poll());
    EXPECT_FALSE(platform.sandbox->ReviewRequested()) << "only the launch shows the sheet";
    flow->Launch(request->info);
    EXPECT_TRUE(platform.sandbox->ReviewRequested());
    // The launch is still open while the sheet is up, so there is nothing to hand over until it is
    // dismissed.
    EXPECT_FALSE(flow->Poll());
    platform.sandbox->DismissReview();
    EXPECT_FALSE(platform.sandbox->ReviewRequested());
    const std::optional<ReviewAnswer> launch = flow->Poll();
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->error, "");

    // The error is set before the request, since the request is answered on the spot. The refused
    // flow is never launched, and so no sheet shows.
    sandbox.reviewError = "no review today";
    const std::unique_ptr<ReviewFlow> failing = platform.review->NewFlow();
    failing->Request();
    const std::optional<ReviewAnswer> refused = failing->Poll();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error, "no review today");
    EXPECT_FALSE(platform.sandbox->ReviewRequested());
}

}  // namespace
}  // namespace ostrel
