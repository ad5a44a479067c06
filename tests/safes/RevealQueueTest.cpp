/*
 * Checks in which order a queue of grants hands its lists to the reveal. Add returns true when its
 * entry becomes the current one at once, and Finish returns true when a waiting entry has taken
 * the finished one's place.
 */
#include <gmock/gmock.h>

#include "game/safes/RevealQueue.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

using Reveal = RevealQueue::tagReveal;

// Fault: a grant made during a reveal rewrote the lists that the reveal was showing.
TEST(RevealQueue, AGrantDuringARevealWaitsWithItsOwnLists) {
    RevealQueue queue;
    EXPECT_TRUE(queue.Add({{4}, {4}, false}));
    EXPECT_FALSE(queue.Add({{12, 12}, {12}, false}));
    EXPECT_THAT(queue.Current()->openManagerIds, ElementsAre(4));
    EXPECT_TRUE(queue.Finish());
    EXPECT_THAT(queue.Current()->openManagerIds, ElementsAre(12, 12));
    EXPECT_FALSE(queue.Finish());
    EXPECT_EQ(queue.Current(), nullptr);
}

TEST(RevealQueue, TheShopsOpeningGoesBeforeGrantsThatCameDuringIt) {
    RevealQueue queue;
    queue.SetOpening(true);
    EXPECT_FALSE(queue.Add({{21}, {21}, false})) << "the opening scene is up";
    // The entry with true in its third field starts although capo 21 came first, and 21 follows at
    // Finish.
    EXPECT_TRUE(queue.Add({{3}, {3}, true}));
    EXPECT_TRUE(queue.Current()->bHasShowResult);
    EXPECT_TRUE(queue.Finish());
    EXPECT_THAT(queue.Current()->newManagerIds, ElementsAre(21));
}

}  // namespace
}  // namespace ostrel
