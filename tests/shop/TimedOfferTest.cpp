/*
 * Checks the offers that depend on time or chance: the free gift, the lucky spin and the video
 * boost. The controllers are singletons whose fields the tests set and read directly, while time
 * passes by running frames, ten to a second. The seed is fixed before the game starts, so that the
 * draws repeat from run to run. Payouts are measured against what the hub held before the claim.
 */
#include <cmath>
#include <map>

#include "ShopGame.h"
#include "game/core/config/Enums.h"
#include "game/core/state/PersistData.h"
#include "game/shop/FreeGiftController.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/VideoBoostController.h"

namespace ostrel {
namespace {

class TimedOfferTest : public ShopGame {
protected:
    TimedOfferTest() {
        platform.Time.Seed = 7;
        Start();
        Load();
    }
    static FreeGiftController& Gift() { return FreeGiftController::instance(); }
    static LuckySpinController& Wheel() { return LuckySpinController::instance(); }
    static int Shards() { return Hub().GetItemCount(II_Shard_Legendary_Capo); }
    // Each draw counted; the chances of the weights are met within 4 standard deviations.
    static void ExpectWeights(const std::map<int, int>& drawn, const std::map<int, int>& weights, int draws) {
        // The weights need not add up to 100, so a chance is the weight over the total. For weight
        // 5 of 67 in 67000 draws, 5000 hits are expected and 4 * sqrt(5000 * 62 / 67), about 272,
        // is the allowed distance.
        int total = 0;
        for (const auto& [id, weight] : weights) total += weight;
        ASSERT_EQ(drawn.size(), weights.size());
        for (const auto& [id, weight] : weights) {
            const double p = double(weight) / total, expected = p * draws;
            EXPECT_NEAR(drawn.at(id), expected, 4 * std::sqrt(expected * (1 - p))) << "id " << id;
        }
    }
};

TEST_F(TimedOfferTest, SpinsLandOnEachSlotAsOftenAsItsWeightSays) {
    std::map<int, int> drawn;
    // The weights add up to 67, which gives 1000 expected hits per unit of weight.
    constexpr int DRAWS = 67000;
    for (int i = 0; i < DRAWS; ++i) {
        Wheel().GenerateLuckySpinItem();
        ++drawn[Wheel().GetLuckySpinItem().LSI_Id];
    }
    ExpectWeights(drawn, {{2, 5}, {22, 8}, {11, 10}, {31, 10}, {1, 10}, {21, 10}, {12, 5}, {32, 9}}, DRAWS);
    EXPECT_EQ(Wheel().ListItems[0].Rarity, 2);
    EXPECT_EQ(Wheel().ListItems[1].Rarity, 1);
    EXPECT_EQ(Wheel().ListItems[3].Rarity, 0);
}

TEST_F(TimedOfferTest, FirstGiftsComeAsTheirWeightsSayAndNoGiftComesTwiceInARow) {
    std::map<int, int> drawn;
    constexpr int DRAWS = 113000;
    for (int i = 0; i < DRAWS; ++i) {
        // Forgets the last gift. A draw does not repeat the current one, so without this the
        // counts would drift from the plain weights.
        Gift().curGiftId = 0;
        Gift().CreateFreeGiftItem();
        ++drawn[Gift().curGiftId];
    }
    ExpectWeights(
        drawn, {{1, 200}, {2, 100}, {11, 250}, {12, 180}, {13, 120}, {21, 60}, {22, 30}, {31, 100}, {32, 60}, {33, 30}},
        DRAWS);
    for (int i = 0; i < 2000; ++i) {
        const int last = Gift().curGiftId;
        Gift().CreateFreeGiftItem();
        ASSERT_NE(Gift().curGiftId, last);
    }
}

TEST_F(TimedOfferTest, TheFirstGiftComesAfterThirtySecondsForTwoMinutesAndTheNextFourMinutesAfterIt) {
    // A new player: the stored time has long passed.
    EXPECT_EQ(Gift().numberGiftClaimRemain, 10);
    int refreshed = 0, ended = 0;
    Subscription a = FreeGiftController::OnNotifyRefreshFreeGift.Subscribe([&refreshed] { ++refreshed; });
    Subscription b = FreeGiftController::OnNotifyActiveFreeGift.Subscribe([&ended](bool on) { ended += !on; });
    // 30 s from the start, less the frames of loading.
    const double first = Gift().fTimerWaitRefresh;
    EXPECT_LE(first, 30);
    EXPECT_GT(first, 25);
    // Two frames are added to cover the cut-off fraction: 28 s would run 282 frames.
    Frames(static_cast<int>(first * 10) + 2);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Gift().bActive);
    Frames(1202);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Gift().bActive);
    EXPECT_EQ(refreshed, 1);
    // The gift was on offer for two of the four minutes between gifts, so about 120 s remain.
    EXPECT_NEAR(Gift().fTimerWaitRefresh, 120, 1);
    Frames(1200);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(TimedOfferTest, AVideoPaysTheGiftThatWasShownEvenWhenANewOneWasDrawnMeanwhile) {
    // Without income the cash gift is worth a known 720.
    Hub().SetProfitPerSecond(0);
    Gift().curGiftId = 0;
    while (Gift().curGiftId != tagFreeGiftItem::ID_GIFT_CASH_1) {
        Gift().curGiftId = 0;
        Gift().CreateFreeGiftItem();
    }
    const tagFreeGiftItem shown = Gift().GetFreeGiftItem();
    EXPECT_EQ(shown.Value, 720);
    // A draw can't repeat the current gift, so the controller now holds another one while shown is
    // still a copy of the first.
    Gift().CreateFreeGiftItem();
    ASSERT_NE(Gift().curGiftId, shown.GiftId);
    const double cash = Hub().CurrentCash;
    Gift().ClaimGiftFreeByAds(shown);
    EXPECT_EQ(Hub().CurrentCash, cash + 720);
    EXPECT_EQ(Gift().numberGiftClaimRemain, 9);
}

TEST_F(TimedOfferTest, SevenShufflesCostFourteenDiamondsAndTheDoubledClaimPaysTwice) {
    Hub().SetDiamond(14);
    for (int shuffle = 0; shuffle < 7; ++shuffle) Gift().ShuffleGift();
    EXPECT_EQ(Hub().CurrentDiamond, 0);
    EXPECT_EQ(Gift().CurNumberShuffle, 7);

    Hub().SetProfitPerSecond(0);
    while (Gift().curGiftId != tagFreeGiftItem::ID_GIFT_CASH_1) Gift().CreateFreeGiftItem();
    // Exactly the price of the doubled claim, which pays 2 * 720 = 1440.
    Hub().SetDiamond(5);
    const double cash = Hub().CurrentCash;
    Gift().ClaimGiftByDiamond();
    EXPECT_EQ(Hub().CurrentCash, cash + 1440);
    EXPECT_EQ(Hub().CurrentDiamond, 0);
}

TEST_F(TimedOfferTest, EachSpinWaitsLongerUpToThreeHoursAndEveryFifthAddsShardsAndAFreeSpin) {
    // Seconds until the next free spin, 1800 more with each spin: the sixth gives 6 * 1800 =
    // 10800, and the seventh stays there instead of reaching 12600. The 0 is not read, as the
    // fifth spin leads straight to a free one.
    const double waits[] = {1800, 3600, 5400, 7200, 0, 10800, 10800};
    for (int spin = 0; spin < 7; ++spin) {
        SCOPED_TRACE(spin);
        Wheel().bFreeSpin = true;
        const int shards = Shards();
        Wheel().GenerateLuckySpinItem();
        // Copied before the claim, because the prize may itself be shards, which have to be told
        // apart from the bonus of 10.
        const tagLuckySpinItem prize = Wheel().GetLuckySpinItem();
        Wheel().Spin();
        Wheel().ClaimReward();
        const int won = prize.ItemId == II_Shard_Legendary_Capo ? prize.Amount : 0;
        if (spin == 4) {
            EXPECT_TRUE(Wheel().bFreeSpin);
            EXPECT_EQ(Shards(), shards + won + 10);
        } else {
            EXPECT_FALSE(Wheel().bFreeSpin);
            EXPECT_EQ(Wheel().fTimerWaitFreeSpin, waits[spin]);
            EXPECT_EQ(Shards(), shards + won);
        }
    }
    EXPECT_EQ(Wheel().g_CountSpin, 7);
    // This count starts again at the fifth spin, so 7 spins leave 7 - 5 = 2.
    EXPECT_EQ(Wheel().g_CurPartPerBonusSpin, 2);
}

TEST_F(TimedOfferTest, ASaveDuringASpinSettlesItOnceAsTheClaimWould) {
    Wheel().bFreeSpin = true;
    Wheel().GenerateLuckySpinItem();
    while (Wheel().GetLuckySpinItem().ItemId != II_Diamond) Wheel().GenerateLuckySpinItem();
    const int diamonds = Hub().CurrentDiamond, prize = Wheel().GetLuckySpinItem().Amount;
    Wheel().Spin();
    EXPECT_TRUE(Wheel().IsSpinning());
    Wheel().Spin();  // A second tap while the wheel turns.
    EXPECT_EQ(Wheel().g_CountSpin, 1);
    // Saving in mid-spin pays the prize and starts the wait at once, so a game closed here loses
    // nothing. The claim that follows may only end the spin; paying again would double the prize.
    ASSERT_TRUE(PersistData::instance().Save());
    EXPECT_EQ(Hub().CurrentDiamond, diamonds + prize);
    EXPECT_EQ(Wheel().fTimerWaitFreeSpin, 1800);
    Wheel().ClaimReward();
    EXPECT_EQ(Hub().CurrentDiamond, diamonds + prize);
    EXPECT_FALSE(Wheel().IsSpinning());
}

TEST_F(TimedOfferTest, VideosAddTwoHoursOfDoubleIncomeUpToTwelve) {
    VideoBoostController& boost = VideoBoostController::instance();
    EXPECT_EQ(boost.BoostMultiplier, 1);
    int told = 0;
    Subscription sub = VideoBoostController::OnNotifyVideoBoost.Subscribe([&told] { ++told; });
    for (int video = 1; video <= 6; ++video) boost.AddTimerBoost(7200);
    EXPECT_EQ(boost.fTimerBoost, 43200);
    EXPECT_EQ(boost.boostState, 1);  // Exactly the cap.
    EXPECT_EQ(boost.BoostMultiplier, 2);
    // At the cap a seventh video adds no time, but it moves the state from 1 to 2 and still
    // notifies.
    boost.AddTimerBoost(7200);
    EXPECT_EQ(boost.fTimerBoost, 43200);
    EXPECT_EQ(boost.boostState, 2);
    EXPECT_EQ(told, 7);
    // Its end is kept across a restart.
    boost.fTimerBoost = 0.15;
    // With 0.15 s left, a frame of 0.1 s keeps the boost on; the frames after it end it, with a
    // single further notice.
    Frames(1);
    EXPECT_EQ(boost.BoostMultiplier, 2);
    Frames(2);
    EXPECT_EQ(boost.BoostMultiplier, 1);
    EXPECT_EQ(told, 8);
    boost.AddTimerBoost(7200);
    // A second Init takes the place of a restart and must arrive at the remaining time again.
    boost.Init();
    EXPECT_NEAR(boost.fTimerBoost, 7200, 1);
    EXPECT_EQ(boost.BoostMultiplier, 2);
}

}  // namespace
}  // namespace ostrel
