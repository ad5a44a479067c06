/*
 * Checks the sums behind the shop's offers on a loaded game, calling the controllers directly
 * instead of tapping boards. The tests put the piggy bank, the diamonds or the income into a known
 * state, trigger a claim, a purchase or a timer, and compare the saved game, the hub's currencies
 * and what subscribers hear.
 */
#include <map>

#include "ShopGame.h"
#include "engine/runtime/Random.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/PlayerRole.h"
#include "game/progress/MissionManager.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/ShopCashController.h"
#include "game/shop/WeekendPackController.h"

namespace ostrel {
namespace {

class OfferTest : public ShopGame {
protected:
    OfferTest() {
        Start();
        Load();
    }
    static PiggyBankModel& Bank() { return SavedGame().PiggyBankData; }
};

TEST_F(OfferTest, EachClaimedMissionDropsTheLevelsRangeIntoThePiggyBankUpToItsCapacity) {
    struct Case {
        std::uint8_t level;
        int low, high, capacity;
    };
    for (const Case c : {Case{1, 2, 4, 120}, Case{2, 4, 6, 210}, Case{3, 6, 8, 440}, Case{5, 6, 8, 440}}) {
        SCOPED_TRACE(c.level);
        std::map<int, int> drops;
        Bank() = {c.level, 0};
        // A hundred claims fill the slowest bank: 440 at no less than 6 a claim takes at most 74.
        // The last amount must therefore be the capacity itself.
        for (int claim = 0; claim < 100; ++claim) {
            const int before = Bank().CurDiamond;
            MissionManager::OnFeedPiggyBank();
            // Only drops that the capacity cannot cut short are counted. At level 1 that means a
            // bank below 116, where even a drop of 4 ends under 120.
            if (before < c.capacity - c.high) ++drops[Bank().CurDiamond - before];
        }
        // The map keeps its keys sorted, so its first and last are the smallest and largest drop,
        // and its size shows that every amount between them came up too.
        EXPECT_EQ(drops.begin()->first, c.low);
        EXPECT_EQ(drops.rbegin()->first, c.high);
        EXPECT_EQ(drops.size(), static_cast<std::size_t>(c.high - c.low + 1));
        EXPECT_EQ(Bank().CurDiamond, c.capacity);
    }
    std::vector<int> heard;
    Subscription sub = PiggyBankController::OnHandleUpdateDiamond.Subscribe([&heard](int cur, int min, int max) {
        heard = {cur, min, max};
    });
    // From 118 the smallest drop of 2 already reaches 120, so the result is the same whichever
    // drop is drawn.
    Bank() = {1, 118};
    MissionManager::OnFeedPiggyBank();
    EXPECT_EQ(heard, (std::vector<int>{120, 60, 120}));
}

TEST_F(OfferTest, BuyingThePiggyBankPaysWhatItHoldsAndItsLevelStopsAt255) {
    std::vector<int> heard;
    Subscription sub = PiggyBankController::OnHandleUpdateDiamond.Subscribe([&heard](int cur, int min, int max) {
        heard = {cur, min, max};
    });
    const int before = Hub().CurrentDiamond;
    Bank() = {1, 120};
    PiggyBankController::instance().PurchaseSuccess();
    EXPECT_EQ(Hub().CurrentDiamond, before + 120);
    EXPECT_EQ(Bank(), (PiggyBankModel{2, 0}));
    // Subscribers hear the emptied bank with level 1's range of 60 to 120, although the saved
    // level is already 2.
    EXPECT_EQ(heard, (std::vector<int>{0, 60, 120}));

    // The level is held in eight bits, where 255 + 1 would wrap to 0; it has to stay at 255 and
    // keep its capacity of 440.
    Bank() = {255, 440};
    PiggyBankController::instance().PurchaseSuccess();
    EXPECT_EQ(Bank(), (PiggyBankModel{255, 0}));
    EXPECT_EQ(PiggyBankController::GetMaxDiamond(Bank().Level), 440);
}

TEST_F(OfferTest, ACashOfferIsWorthItsMinutesOfIncomeAndCostsItsDiamonds) {
    Hub().SetProfitPerSecond(0);
    // Without income an offer still pays 100 a minute, so 10 minutes give 1000. With 2.5 a second,
    // 60 minutes give 2.5 x 3600 = 9000.
    EXPECT_EQ(ShopCashController::CashFor(10), 1000);
    EXPECT_EQ(ShopCashController::CashFor(1440), 144000);
    Hub().SetProfitPerSecond(2.5);
    EXPECT_EQ(ShopCashController::CashFor(60), 9000);

    // One diamond short changes no cash; exactly the price is enough and leaves 0.
    Hub().SetDiamond(19);
    const double cash = Hub().CurrentCash;
    ShopCashController::instance().Buy(1, 20, 9000);
    EXPECT_EQ(Hub().CurrentCash, cash);
    Hub().SetDiamond(20);
    ShopCashController::instance().Buy(1, 20, 9000);
    EXPECT_EQ(Hub().CurrentCash, cash + 9000);
    EXPECT_EQ(Hub().CurrentDiamond, 0);
}

TEST_F(OfferTest, TheWeekendPackIsOfferedOnSundaysAndThursdaysFromTheSecondDayOfPlay) {
    std::vector<bool> heard;
    Subscription sub = WeekendPackController::OnNotifyActivePack.Subscribe([&heard](bool on) { heard.push_back(on); });
    WeekendPackController& pack = WeekendPackController::instance();
    // The first tick after start has decided, and armed the timer to midnight.
    const double toMidnight = 86400 - TimeUtil::Now().TimeOfDay().TotalSeconds();
    EXPECT_NEAR(pack.fTimerWaitRefresh, toMidnight, 2);
    // Midnight in the running game decides again, once.
    pack.fTimerWaitRefresh = 0.05;
    // Ten frames make one second, far past the 0.05 left. A single notice shows that the timer was
    // set anew and does not fire on each frame.
    Frames(10);
    ASSERT_EQ(heard.size(), 1u);
    const Weekday today = TimeUtil::Now().DayOfWeek();
    // The expected answer is worked out from the current day, so the test holds on whichever
    // weekday it runs.
    const bool offerDay = today == Weekday::Sunday || today == Weekday::Thursday;
    EXPECT_EQ(heard[0], offerDay && PlayerRole::instance().GetDayPlay() >= 2);
    EXPECT_EQ(pack.validShow, heard[0] ? 1 : 0);
}

}  // namespace
}  // namespace ostrel
