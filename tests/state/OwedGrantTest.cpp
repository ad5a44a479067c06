/*
 * Checks that a grant's callback runs exactly once, through its own Pay or through the static
 * PayAll, whichever comes first. Debts are held outside the OwedGrant objects, so they outlive a
 * dropped object, but they end with the engine. The callbacks append to one shared list, which
 * shows both the number and the order of payments.
 */
#include "game/core/state/OwedGrant.h"

#include <gtest/gtest.h>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"

namespace ostrel {
namespace {

class OwedGrantTest : public testing::Test {
protected:
    HeadlessPlatform platform;
    // Optional, so that a test can end one engine and start the next on the same platform.
    std::optional<Engine> engine{std::in_place, platform};
    std::vector<std::string> paid;
};

TEST_F(OwedGrantTest, AGrantIsPaidOnceWhicheverComesFirst) {
    OwedGrant early([this] { paid.push_back("early"); });
    OwedGrant late([this] { paid.push_back("late"); });
    EXPECT_TRUE(early.IsOwed());
    EXPECT_TRUE(early.Pay());
    EXPECT_FALSE(early.Pay());
    EXPECT_FALSE(early.IsOwed());
    OwedGrant::PayAll();
    EXPECT_FALSE(late.Pay());
    OwedGrant::PayAll();
    EXPECT_EQ(paid, (std::vector<std::string>{"early", "late"}));
}

TEST_F(OwedGrantTest, ASaveFirstPaysOldestFirstThoseDroppedAndThoseThatGrantsOwe) {
    OwedGrant kept([this] { paid.push_back("first"); });
    {
        OwedGrant dropped([this] { paid.push_back("dropped"); });
    }
    // This callback runs inside PayAll and adds a debt through a temporary that is gone at once.
    // The same PayAll must still pay it, last.
    OwedGrant chained([this] {
        paid.push_back("chain");
        OwedGrant([this] { paid.push_back("owed by the chain"); });
    });
    OwedGrant::PayAll();
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "dropped", "chain", "owed by the chain"}));
    EXPECT_FALSE(kept.IsOwed());
    EXPECT_FALSE(chained.IsOwed());
}

TEST_F(OwedGrantTest, AGrantThatPaysItselfAgainRunsOnce) {
    // Declared before it is assigned, because the callback refers to the variable that holds it.
    OwedGrant grant;
    grant = OwedGrant([this, &grant] {
        paid.push_back("once");
        grant.Pay();
        OwedGrant::PayAll();
    });
    grant.Pay();
    OwedGrant::PayAll();
    EXPECT_EQ(paid, (std::vector<std::string>{"once"}));
}

TEST_F(OwedGrantTest, ANewGameOwesNothingOfTheLast) {
    OwedGrant([this] { paid.push_back("last game"); });
    engine.reset();
    engine.emplace(platform);
    OwedGrant::PayAll();
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(OwedGrant().IsOwed());
}

}  // namespace
}  // namespace ostrel
