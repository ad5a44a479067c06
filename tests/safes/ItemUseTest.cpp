/*
 * Uses up items from the stash and checks what they pay: boosts turn into cash or cigars by the
 * current income, and shards into legendary capos. Each test sets the held amount and the income,
 * asks what may be used, then uses it and compares the stash with the gain. The reward effects are
 * recorded to show how many claims were made.
 */
#include "SafeGame.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValueReward.h"
#include "game/safes/ItemUse.h"

namespace ostrel {
namespace {

class ItemUsing : public SafeGame {
protected:
    ItemUsing() {
        Config& config = Config::instance();
        AddItem(II_Cash, IT_Cash, "icon_cash");
        AddItem(II_Cigar, IT_Cigar, "icon_cigar");
        // The reward rows carry an amount of 0, since what a boost pays is worked out from income
        // when it is used.
        for (const int row : {ConstValueReward::REWARD_ID_6HOUR_CASH, ConstValueReward::REWARD_ID_1HOUR_CASH})
            config.m_RewardConfig.m_RewardMap[row] = {row, RT_ItemResource, {{II_Cash, 0}}};
        config.m_RewardConfig.m_RewardMap[ConstValueReward::REWARD_ID_1HOUR_CIGAR] = {
            ConstValueReward::REWARD_ID_1HOUR_CIGAR, RT_ItemResource, {{II_Cigar, 0}}};
        for (const int item : {II_Cash_6Hour, II_Cash_1Hour, II_Cigar_1Hour})
            SavedGame().Stashs[item] = {item, 1, item, 1, 0};
        effects = GameHandler::OnShowRewardEffect.Subscribe([this](EItemType type, int, double amount, std::uint8_t) {
            flown.push_back({type, amount});
        });
    }
    // Uses at(), so an item without a stash entry throws instead of quietly gaining one.
    static int& Held(int item) { return SavedGame().Stashs.at(item).Value; }

    std::vector<std::pair<EItemType, double>> flown;
    Subscription effects;
};

TEST_F(ItemUsing, ThreeSixHourCashBoostsPayInOneClaim) {
    GameHandler::instance().SetProfitPerSecond(1000);
    Held(II_Cash_6Hour) = 4;
    ASSERT_TRUE(ItemUse::IsUsable(II_Cash_6Hour));
    EXPECT_EQ(ItemUse::MaxAmount(II_Cash_6Hour), 4);
    ItemUse::Use(II_Cash_6Hour, 3);
    // 3 boosts x 6 hours x 3600 seconds x 1000 a second = 64,800,000. The single effect shows that
    // the three were paid together.
    EXPECT_DOUBLE_EQ(GameHandler::instance().CurrentCash, 64'800'000);
    EXPECT_EQ(Held(II_Cash_6Hour), 1);
    ASSERT_EQ(flown.size(), 1u);
    EXPECT_EQ(flown[0].first, IT_Cash);
}

// Fault: a cigar boost could be used while the campaign earned nothing, and paid nothing for it.
TEST_F(ItemUsing, ABoostOfAnIncomeOfNothingIsNotOffered) {
    Held(II_Cash_1Hour) = 2;
    Held(II_Cigar_1Hour) = 2;
    EXPECT_FALSE(ItemUse::IsUsable(II_Cash_1Hour));
    EXPECT_FALSE(ItemUse::IsUsable(II_Cigar_1Hour));
    // Use makes the check itself and does not rely on the caller having asked IsUsable.
    ItemUse::Use(II_Cigar_1Hour, 1);
    EXPECT_EQ(Held(II_Cigar_1Hour), 2) << "nothing is taken";

    GameHandler::instance().CigarFight().LevelIncome = 5;  // 18 cigars a minute
    ASSERT_TRUE(ItemUse::IsUsable(II_Cigar_1Hour));
    // One boost is an hour of income, 18 x 60 = 1080 cigars, so the two used below pay 2160.
    EXPECT_DOUBLE_EQ(ItemUse::AmountPerUnit(II_Cigar_1Hour), 18 * 60);
    ItemUse::Use(II_Cigar_1Hour, 2);
    EXPECT_DOUBLE_EQ(GameHandler::instance().CurrentCigar, 2 * 18 * 60);
    EXPECT_EQ(Held(II_Cigar_1Hour), 0);
}

TEST_F(ItemUsing, SixtyShardsMakeALegendaryCapo) {
    // A capo costs 60 shards and the division rounds down: 59 make none, 125 make two with 5 left
    // over.
    Held(II_Shard_Legendary_Capo) = 59;
    EXPECT_EQ(ItemUse::MaxAmount(II_Shard_Legendary_Capo), 0);
    ItemUse::Use(II_Shard_Legendary_Capo, 1);
    EXPECT_TRUE(heard.empty());

    Held(II_Shard_Legendary_Capo) = 125;
    EXPECT_EQ(ItemUse::MaxAmount(II_Shard_Legendary_Capo), 2);
    // Three capos would need 180 shards. The request is refused as a whole, not cut down to the
    // two that could be made.
    ItemUse::Use(II_Shard_Legendary_Capo, 3);
    EXPECT_EQ(Held(II_Shard_Legendary_Capo), 125) << "more than the stash holds";
    ItemUse::Use(II_Shard_Legendary_Capo, 2);
    EXPECT_EQ(Held(II_Shard_Legendary_Capo), 5);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].open.size(), 2u);
    for (const int capo : heard[0].open) EXPECT_EQ(Capo(capo).RarityType, 3);
}

// Holding an item does not make it usable here: three golden keys are in the stash, and Use leaves
// them all there.
TEST_F(ItemUsing, KeysAndCoinsAreNotUsedHere) {
    Held(II_Key_Golden) = 3;
    for (const int item : {int(II_Key_Golden), int(II_Key_Mystery), int(II_BlitzCoin), int(II_Diamond)})
        EXPECT_FALSE(ItemUse::IsUsable(item)) << item;
    ItemUse::Use(II_Key_Golden, 1);
    EXPECT_EQ(Held(II_Key_Golden), 3);
}

}  // namespace
}  // namespace ostrel
