/*
 * Taps through the shop's page, its cash detail and the two pack boards on the real prefabs, and
 * reads texts, visible nodes and currencies back. The fixture sets up the cash and diamond offers
 * and builds the page; each test then adds the store, the videos or the packs it needs. Purchases
 * end at the scripted store, whose list of product ids is checked, while cash offers are followed
 * through to the hub's cash and diamonds.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/hub/SceneMain.h"
#include "game/safes/SafeController.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ShopCashController.h"
#include "game/shop/ShopDiamondPackController.h"
#include "game/shop/WeekendPackController.h"
#include "game/shop/ui/PackBoards.h"
#include "game/shop/ui/ShopUI.h"
#include "safes/ScreenGame.h"

namespace ostrel {
namespace {

// The shop's page on the real prefabs, with its cash detail and the scripted store and videos.
class ShopScreens : public ScreenGame {
protected:
    ShopScreens() {
        // Both controllers are set up before Build, which brings the page up active at once.
        ShopCashController::instance().Init();
        ShopDiamondPackController::instance().Init();
        Build(R"(<Node name="Main">
            <BackSystem name="BackSystem"/>
            <Canvas name="Tabs"><Shop.Shop active="true"/></Canvas>
            <Canvas name="Boards" layer="Popup"><Shop.CashDetail/></Canvas>
        </Node>)");
    }

    // Gives the names in the order of the rows, so a test can check order and number together; a
    // list with no rows gives an empty vector.
    std::vector<std::string> Rows(const std::string& list) const {
        std::vector<std::string> names;
        for (const Node* row : screen->Find("SafeShop/Page/" + list + "/Content").Children())
            names.push_back(row->Find<Text>("NameText").PlainText());
        return names;
    }
    std::string TextOf(const std::string& path) const { return screen->Find<Text>(path).PlainText(); }
    // Rows count from 0: the free 10 minutes, then 1 hour for 20 diamonds and 4 hours for 40. The
    // cash tab is entered first because its rows are built on entry, and the half second lets the
    // detail open.
    void OpenCash(int row) {
        Tap("SafeShop/Page/CashToggle");
        Tap("SafeShop/Page/CashSV/Content/Cash" + std::to_string(row));
        Play(0.5);
    }
};

TEST_F(ShopScreens, ATutorialArrowOnASafeBringsTheShopBackToItsSafes) {
    // The shop starts on its safes, so it is moved to Cash first; otherwise the last checks would
    // pass without LoadSafe(true) doing anything.
    Tap("SafeShop/Page/CashToggle");
    SafeController::instance().LoadSafe(false);
    EXPECT_EQ(ShopUI::instance().Tab(), ShopUI::TopPanelState::Cash) << "without a guide the shop keeps its tab";

    SafeController::instance().LoadSafe(true);
    EXPECT_EQ(ShopUI::instance().Tab(), ShopUI::TopPanelState::Safe);
    EXPECT_TRUE(Shown("SafeShop/Page/SafeSV/SafeShop/GoldenSafeGO"));
    EXPECT_FALSE(Shown("SafeShop/Page/CashSV"));
}

TEST_F(ShopScreens, EachTabShowsItsOwnViewAndRebuildsItsListOnEntry) {
    EXPECT_EQ(ShopUI::instance().Tab(), ShopUI::TopPanelState::Safe);
    EXPECT_TRUE(Shown("SafeShop/Page/SafeSV/SafeShop/GoldenSafeGO"));

    Tap("SafeShop/Page/PackageToggle");
    EXPECT_TRUE(Shown("SafeShop/Page/PackageSV"));
    EXPECT_FALSE(Shown("SafeShop/Page/SafeSV"));
    EXPECT_TRUE(Rows("PackageSV").empty());

    Tap("SafeShop/Page/CashToggle");
    EXPECT_THAT(Rows("CashSV"),
                testing::ElementsAre("10 Minutes of Cash", "1 Hour of Cash", "4 Hours of Cash", "24 Hours of Cash"));
    // The first row's address serves as its identity: the same node after a second tap means the
    // list was left alone, and another one after a visit elsewhere means it was built again.
    const Node* first = screen->Find("SafeShop/Page/CashSV/Content").Children().front();
    Tap("SafeShop/Page/CashToggle");
    EXPECT_EQ(screen->Find("SafeShop/Page/CashSV/Content").Children().size(), 4u) << "entering twice builds once";
    EXPECT_EQ(screen->Find("SafeShop/Page/CashSV/Content").Children().front(), first);
    EXPECT_FALSE(Shown("SafeShop/Page/CashSV/Content/Cash0/Price")) << "the first offer is free";
    EXPECT_TRUE(Shown("SafeShop/Page/CashSV/Content/Cash0/FreeMark"));
    EXPECT_EQ(TextOf("SafeShop/Page/CashSV/Content/Cash1/Price/PriceText"), "20");

    Tap("SafeShop/Page/DiamondToggle");
    EXPECT_EQ(Rows("DiamondSV").size(), 6u);
    EXPECT_EQ(TextOf("SafeShop/Page/DiamondSV/Content/Pack5/Amount/AmountText"), "+2,500");
    // This test never starts the store, so the row falls back on a price of its own. Once the
    // store has answered, a row shows the store's price, as the "$1.99" in the test of the diamond
    // rows does.
    EXPECT_EQ(TextOf("SafeShop/Page/DiamondSV/Content/Pack3/BuyButton/PriceText"), "$19.99 USD")
        << "the store is silent";

    Tap("SafeShop/Page/SafeToggle");
    EXPECT_TRUE(Shown("SafeShop/Page/SafeSV/SafeShop/GoldenSafeGO"));
    // Asked for while the safes are already showing, this must leave the page able to enter Cash
    // again on the next tap.
    ShopUI::instance().ShowSafe();
    Tap("SafeShop/Page/CashToggle");
    EXPECT_NE(screen->Find("SafeShop/Page/CashSV/Content").Children().front(), first) << "coming back rebuilds";
    ShopUI::instance().ShowSafe();
    EXPECT_TRUE(Shown("SafeShop/Page/SafeSV"));
    // Here the tab is changed by a call and not by a tap, so the toggle has to be switched along
    // with the view.
    EXPECT_TRUE(screen->Find<Toggle>("SafeShop/Page/SafeToggle").IsOn());
}

TEST_F(ShopScreens, APaidOfferPaysTheAmountShownAndLeavesTheBackKeyToTheScreenBelow) {
    // One hour at 2.5 a second is 2.5 x 3600 = 9000, shown as "+9K"; the price of 20 leaves 10 of
    // the 30 diamonds.
    GameHandler::instance().CurrentProfitPerSecond = 2.5;
    GameHandler::instance().CurrentDiamond = 30;
    bool backBelow = false;
    // Added before the detail opens, this action lies below the detail's own. If the detail closed
    // by the purchase left its action behind, that one would take the back press and backBelow
    // would stay false.
    BackSystem::Instance().AddAction([&] { backBelow = true; });
    OpenCash(1);
    EXPECT_EQ(TextOf("CashDetail/Frame/Sheet/NoteText"), "Get 1 hour of cash instantly");
    EXPECT_EQ(TextOf("CashDetail/Frame/Sheet/CashText"), "+9K");
    EXPECT_FALSE(Shown("CashDetail/Frame/Sheet/FreeButton"));
    GameHandler::instance().CurrentProfitPerSecond = 100;  // The amount was fixed when the detail opened.
    const double cash = GameHandler::instance().CurrentCash;
    Tap("CashDetail/Frame/Sheet/BuyButton");
    EXPECT_EQ(GameHandler::instance().CurrentCash, cash + 9000);
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 10);
    EXPECT_FALSE(CashItemDetailPanelUI::instance().IsShown());
    platform.Input.Push({WindowEvent::Kind::Back});
    Play(0.1);
    EXPECT_TRUE(backBelow);

    // The second offer costs 40 with 10 diamonds left, so the purchase is refused, the detail
    // stays open and nothing is spent.
    OpenCash(2);
    EXPECT_EQ(TextOf("CashDetail/Frame/Sheet/NoteText"), "Get 4 hours of cash instantly");
    Tap("CashDetail/Frame/Sheet/BuyButton");
    EXPECT_TRUE(CashItemDetailPanelUI::instance().IsShown()) << "10 diamonds do not pay 40";
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 10);
}

TEST_F(ShopScreens, TheFreeOfferPaysOnlyAfterTheVideosReward) {
    // With no income the offer pays its floor of 100 a minute, so 10 minutes give the 1000 shown
    // as "+1K".
    GameHandler::instance().CurrentProfitPerSecond = 0;
    OpenCash(0);
    EXPECT_EQ(TextOf("CashDetail/Frame/Sheet/NoteText"), "Get 10 minutes of cash instantly");
    EXPECT_EQ(TextOf("CashDetail/Frame/Sheet/CashText"), "+1K");
    const double cash = GameHandler::instance().CurrentCash;
    Tap("CashDetail/Frame/Sheet/FreeButton");
    EXPECT_TRUE(platform.Videos.Calls.empty()) << "no video is ready";

    platform.Videos.Ready = true;
    screen->Add<SceneMain>();  // Runs what a video pays.
    RewardedVideoManager::instance().Init();
    Tap("CashDetail/Frame/Sheet/FreeButton");
    Play(0.5);
    EXPECT_EQ(GameHandler::instance().CurrentCash, cash) << "nothing before the video";
    // The reward takes three steps: the scripted video is watched to its end, Pump passes the
    // result on, and the frames played after it run the payment in SceneMain. The cash is compared
    // only after all three.
    platform.Videos.Watch();
    RewardedVideoManager::instance().Pump();
    Play(0.5);
    EXPECT_EQ(GameHandler::instance().CurrentCash, cash + 1000);
    EXPECT_FALSE(CashItemDetailPanelUI::instance().IsShown());
}

TEST_F(ShopScreens, ADiamondRowHandsItsPackToTheStore) {
    IAPManager::instance().InitializePurchasing();
    // The store's answer to the initialisation takes effect in Pump, so without it the rows would
    // not yet have the store's prices.
    IAPManager::instance().Pump();
    Tap("SafeShop/Page/DiamondToggle");
    EXPECT_EQ(TextOf("SafeShop/Page/DiamondSV/Content/Pack0/BuyButton/PriceText"), "$1.99");
    Tap("SafeShop/Page/DiamondSV/Content/Pack2/BuyButton");
    // Rows count from 0 and product ids from 1, so Pack2 asks for diamond_pack_3. That purchase is
    // left unanswered, which is why the tap on Pack4 adds nothing to the list.
    EXPECT_THAT(platform.Shop.Purchases, testing::ElementsAre("diamond_pack_3"));
    Tap("SafeShop/Page/DiamondSV/Content/Pack4/BuyButton");
    EXPECT_THAT(platform.Shop.Purchases, testing::ElementsAre("diamond_pack_3")) << "one purchase at a time";
    EXPECT_EQ(screen->Find("SafeShop/Page/DiamondSV/Content").Children().size(), 6u);
}

// Each good of a pack by its name and amount, side by side in one row, evenly spaced and centred on the board.
TEST_F(ShopScreens, APackShowsItsGoodsInOneEvenRow) {
    // Six items serve both packs: shards, keys and diamonds are in each, the 12 hour cigars and
    // the cash only in the weekend pack, the 6 hour cigars only in the other.
    for (const int id : {701, 603, 300, 807, 808, 810}) AddItem(id, IT_Resource, "");
    WeekendPackController::instance().Init();
    CleanTheStreetPackController::instance().Init();
    for (const char* board : {"Prefabs/Shop/WeekendPack", "Prefabs/Shop/CleanTheStreetPack"})
        Instantiate(board, screen->Find("Boards"));
    // Returns each good as its name and amount, and checks the layout on the way. The board must
    // be showing and have been played for a moment, so that its bounds are settled, and it must
    // hold at least one good, as the first and last positions are read.
    const auto row = [this](const std::string& board) {
        std::vector<std::string> goods;
        std::vector<Vec2> at;
        for (const Node* good : screen->Find("Boards/" + board + "/Frame/Sheet/Items/Content").Children()) {
            goods.push_back(good->Find<Text>("NameText").PlainText() + " " +
                            good->Find<Text>("Tile/AmountText").PlainText());
            at.push_back(good->ScreenBounds().Centre());
        }
        const float middle = screen->Find("Boards/" + board + "/Frame/Sheet").ScreenBounds().Centre().x;
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].y, at[0].y, 0.5f) << board << ": good " << i << " stands in the first row";
            // The gap between the first two goods is the measure for the rest, so checking starts
            // at the third: five goods give three comparisons.
            if (i >= 2) {
                EXPECT_NEAR(at[i].x - at[i - 1].x, at[1].x - at[0].x, 0.5f) << board << ": good " << i;
            }
        }
        // With even gaps, the midpoint of the first and last good is the middle of the whole row,
        // for an odd or an even number of goods.
        EXPECT_NEAR((at.front().x + at.back().x) / 2, middle, 0.5f) << board << " centres its row";
        return goods;
    };

    WeekendPackUI::instance().Show();
    Play(0.5);
    EXPECT_THAT(row("WeekendPack"), testing::ElementsAre("Legendary Shard x180", "Mystery Key x15", "Diamonds x250",
                                                         "12 Hours of Cigars x1", "6 Hours of Cash x1"));
    // The first board is hidden before the second opens, so that one pack at a time is on the
    // screen.
    WeekendPackUI::instance().Hide();
    CleanTheStreetPackUI::instance().Show();
    Play(0.5);
    EXPECT_THAT(row("CleanTheStreetPack"),
                testing::ElementsAre("Legendary Shard x60", "Mystery Key x5", "Diamonds x100", "6 Hours of Cigars x1"));
}

}  // namespace
}  // namespace ostrel
