/*
 * Drives the shop's purchase gateway against a scripted store and checks what reaches the player,
 * the callback and the disk. An attempt goes from the gateway to the store's list of purchases,
 * the test scripts the answer, and a frame is run before the results are read. A product table
 * feeds one test with a cancel, a failure and a completed purchase per row. The others cover
 * confirming after a save, a busy store, prices, and a purchase reported before the saved game is
 * loaded.
 */
#include <functional>

#include "ShopGame.h"
#include "game/core/state/SaveFile.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PiggyBankController.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class StoreTest : public ShopGame {
protected:
    StoreTest() {
        Start();
        Load();
    }
    static IAPManager& Gateway() { return IAPManager::instance(); }
    ScriptedStore& Store() { return platform.Shop; }
    // The callback captures this, so it must not run after the fixture is gone. Keeping each
    // answer, not just the last, makes ElementsAre(true) fail when a purchase answers twice.
    PurchaseAction Record() {
        return [this](PurchaseCallback result) { results.push_back(result.success); };
    }
    std::vector<bool> results;
};

// One row of the product table. The test calls prepare, notes the diamonds, calls buy, lets the
// store answer, and passes the difference to granted.
struct Product {
    std::string id;
    std::function<void(IAPManager&, PurchaseAction)> buy;
    // What a completed purchase has added, measured from before it.
    std::function<void()> prepare;
    std::function<bool(int diamondsGained)> granted;
};

// The order of the rows is part of the check: the ids are compared in sequence with those
// registered at the store.
std::vector<Product> Products() {
    std::vector<Product> products;
    const int diamonds[] = {40, 105, 220, 450, 1150, 2500};
    const char* ids[] = {"diamond_pack_1_x2", "diamond_pack_2", "diamond_pack_3",
                         "diamond_pack_4",    "diamond_pack_5", "diamond_pack_6"};
    // pack and its gain are captured by value because the lambdas outlive this loop and the local
    // arrays. Pack 2, for example, buys diamond_pack_3 and expects 220 diamonds.
    for (int pack = 0; pack < 6; ++pack)
        products.push_back({ids[pack], [pack](IAPManager& gate, PurchaseAction done) { gate.BuyDiamond(pack, done); },
                            [] {}, [gain = diamonds[pack]](int gained) { return gained == gain; }});
    products.push_back({"unlock_premium_task",
                        [](IAPManager& gate, PurchaseAction done) { gate.UnlockPremiumTask(done); }, [] {},
                        [](int) { return ExclusiveContractController::instance().IsPremiumUnlocked(); }});
    products.push_back({"clean_the_street_pack",
                        [](IAPManager& gate, PurchaseAction done) { gate.BuyCleanTheStreetPack(done); }, [] {},
                        [](int gained) { return gained == 100; }});
    products.push_back({"weekend_sale_pack",
                        [](IAPManager& gate, PurchaseAction done) { gate.BuyWeekendSalePack(done); }, [] {},
                        [](int gained) { return gained == 250; }});
    const int levels[] = {1, 2, 3};
    const char* banks[] = {"piggy_bank_pack_1", "piggy_bank_pack_2", "piggy_bank_pack_3"};
    for (int bank = 0; bank < 3; ++bank)
        products.push_back(
            {banks[bank],
             [level = levels[bank]](IAPManager& gate, PurchaseAction done) { gate.BuyPiggyBank(level, done); },
             [level = levels[bank]] {
                 // Puts the bank at the level being sold with 77 diamonds in it. A completed
                 // purchase must pay those 77, raise the level by one and empty the bank: {1, 77}
                 // becomes level 2 with 0.
                 SavedGame().PiggyBankData = {static_cast<std::uint8_t>(level), 77};
             },
             [level = levels[bank]](int gained) {
                 return gained == 77 && SavedGame().PiggyBankData.Level == level + 1 &&
                        SavedGame().PiggyBankData.CurDiamond == 0;
             }});
    return products;
}

TEST_F(StoreTest, EveryProductIsRegisteredAndGrantedOnceBoughtAndNothingOnACancelOrAFailure) {
    std::vector<std::string> expected;
    for (const Product& product : Products()) expected.push_back(product.id);
    EXPECT_EQ(Store().Registered, expected);

    for (const Product& product : Products()) {
        SCOPED_TRACE(product.id);
        for (const char* outcome : {"UserCancelled", "PaymentDeclined"}) {
            results.clear();
            product.prepare();
            const int before = Hub().CurrentDiamond;
            // Copied after prepare, so the comparison below shows that an unsuccessful attempt
            // leaves the bank as it was.
            const GameDataModel bank = SavedGame();
            product.buy(Gateway(), Record());
            ASSERT_EQ(Store().Last(), product.id);
            Store().Fail(outcome);
            Frames(1);
            EXPECT_EQ(Hub().CurrentDiamond, before);
            EXPECT_EQ(SavedGame().PiggyBankData, bank.PiggyBankData);
            EXPECT_THAT(results, ElementsAre(false));
        }
        results.clear();
        product.prepare();
        const int before = Hub().CurrentDiamond;
        const std::size_t lines = platform.Events.Lines().size();
        product.buy(Gateway(), Record());
        Store().Complete("t-" + product.id);
        Frames(1);
        EXPECT_TRUE(product.granted(Hub().CurrentDiamond - before));
        EXPECT_THAT(results, ElementsAre(true));
        EXPECT_EQ(Store().Confirmed.back(), "t-" + product.id);
        // A line must have been added since the purchase began; otherwise back() could read an
        // older one, or an empty list.
        ASSERT_GT(platform.Events.Lines().size(), lines);
        EXPECT_EQ(platform.Events.Lines().back(),
                  "attribution af_purchase af_content_id=" + product.id + " af_currency=USD af_revenue=0");
    }
}

TEST_F(StoreTest, APurchaseIsConfirmedOnlyOnceItsGrantIsSavedAndARepeatedReportIsANewPurchase) {
    platform.Disk.FailAfter(0);
    const int before = Hub().CurrentDiamond;
    Gateway().BuyDiamond(0, Record());
    Store().Complete("first");
    Frames(1);
    EXPECT_EQ(Hub().CurrentDiamond, before + 40);
    EXPECT_TRUE(Store().Confirmed.empty());

    // The store says it again: that is another purchase, and neither is confirmed while the disk fails.
    Store().Events.push_back({StoreEvent::Kind::Purchased, "diamond_pack_1_x2", "second"});
    // This report has no purchase call of its own, yet it pays pack 0 again: 40 + 40 = 80.
    Frames(1);
    EXPECT_EQ(Hub().CurrentDiamond, before + 80);
    EXPECT_TRUE(Store().Confirmed.empty());

    platform.Disk.StopFailing();
    // The successful save releases both confirmations, in the order the purchases came. Confirming
    // sooner could lose a paid grant if the game ended before it was written.
    ASSERT_TRUE(PersistData::instance().Save());
    EXPECT_THAT(Store().Confirmed, ElementsAre("first", "second"));
    // Reads the file itself, as the diamonds in memory were right even while the disk failed.
    EXPECT_EQ(ReadSave(platform.Disk.Contents().at("/data/userData/data.dat")).CurrentDiamond, before + 80);
}

TEST_F(StoreTest, WhileTheStoreIsBusyFurtherAttemptsAreIgnoredAndKeepTheFirstCallback) {
    std::vector<std::string> heard;
    Gateway().BuyWeekendSalePack(
        [&heard](PurchaseCallback r) { heard.push_back(r.success ? "first ok" : "first no"); });
    EXPECT_TRUE(Gateway().IsPurchasing());
    Gateway().BuyDiamond(3, [&heard](PurchaseCallback) { heard.push_back("second"); });
    // The packs run from 0 to 5. While the store is busy even this index is dropped without a call
    // to its callback.
    Gateway().BuyDiamond(6, [&heard](PurchaseCallback) { heard.push_back("out of range"); });
    EXPECT_THAT(Store().Purchases, ElementsAre("weekend_sale_pack"));
    Store().Fail("UserCancelled");
    Frames(1);
    EXPECT_FALSE(Gateway().IsPurchasing());
    EXPECT_THAT(heard, ElementsAre("first no"));
    // Once answered, a new attempt goes through.
    Gateway().BuyDiamond(3, [&heard](PurchaseCallback) { heard.push_back("second"); });
    EXPECT_THAT(Store().Purchases, ElementsAre("weekend_sale_pack", "diamond_pack_4"));
}

TEST_F(StoreTest, APriceComesFromTheStoreOrElseFromTheListPrice) {
    // The second argument is the list price, used only when the store has none: 9.99 is passed
    // here and the store's 1.99 wins.
    EXPECT_EQ(Gateway().GetPriceOr("diamond_pack_3", 10 - 0.01f), "$1.99");
    EXPECT_EQ(Gateway().GetPrice("no_such_pack"), std::nullopt);
    EXPECT_EQ(IAPManager::FallbackPrice(10 - 0.01f), "$9.99 USD");
    EXPECT_EQ(IAPManager::FallbackPrice(2 - 0.01f), "$1.99 USD");
    EXPECT_EQ(IAPManager::FallbackPrice(PiggyBankController::GetDefaultPrice(7)), "$9.99 USD");
    EXPECT_EQ(IAPManager::GetAttributionRevenue(4.99), "4.99");
}

// Leaves Start and Load to the test, which has to act between them.
class StoreBeforeLoadTest : public ShopGame {};

TEST_F(StoreBeforeLoadTest, APurchaseReportedWhileLoadingWaitsForTheSavedGameAndAnUnansweredStoreSellsNothing) {
    platform.Shop.Answers = false;
    Start();
    Frames(1);
    platform.Shop.Events.push_back({StoreEvent::Kind::Purchased, "diamond_pack_2", "early"});
    Load();
    // A new player starts with 20 diamonds; the pack's 105 come on top, not under the load.
    EXPECT_EQ(Hub().CurrentDiamond, 20 + 105);
    EXPECT_THAT(platform.Shop.Confirmed, ElementsAre("early"));

    // The store never said it had started: nothing can be bought or priced.
    std::vector<bool> heard;
    // Refused before it reaches the store. The callback is not called either, so a caller can't
    // count on an answer to every attempt.
    IAPManager::instance().BuyDiamond(1, [&heard](PurchaseCallback r) { heard.push_back(r.success); });
    EXPECT_TRUE(platform.Shop.Purchases.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(IAPManager::instance().GetPriceOr("diamond_pack_2", 5 - 0.01f), "$4.99 USD");
    EXPECT_THAT(platform.DeveloperLines, testing::Contains("BuyProductID FAIL. Not initialized."));
}

}  // namespace
}  // namespace ostrel
