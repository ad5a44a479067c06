/*
 * Plays the stash board and its item detail as a player would, on a scene built from markup, and
 * reads the outcome back from amount texts, visible nodes and the saved game. Tests that open a
 * board first write the amounts held into the saved game's Stashs, then open it through OfficeUI
 * and play half a second before they look. Taps then switch tabs, pick an amount or use it, and
 * the saved amounts show what was spent.
 */
#include "ScreenGame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/Config.h"
#include "game/safes/ui/StashUI.h"

namespace ostrel {
namespace {

class Stash : public ScreenGame {
protected:
    Stash() {
        for (const auto& [id, type] : {std::pair{II_Key_Golden, IT_Key},
                                       {II_Shard_Legendary_Capo, IT_Shard},
                                       {II_Cigar_1Hour, IT_Resource},
                                       {II_Cash_6Hour, IT_Resource}})
            AddItem(id, type, "icon_key_golden");
        // The tests set amounts through at(), which unlike [] adds no entry, so the cigar and the
        // cash boost get theirs here. They start with none held, which is why a test that fills
        // only the key and the shard finds two cells under All.
        for (const int item : {II_Cigar_1Hour, II_Cash_6Hour}) SavedGame().Stashs[item] = {item, 1, item, 1, 0};
        Build(R"(<Node name="Main">
            <BackSystem name="BackSystem"/>
            <Node name="Office" with="OfficeUI">
              <Button name="StashButton"><Node name="Badge"/></Button>
              <Button name="VideoBoostButton"/><Button name="LoginCalendarButton"><Node name="Badge"/></Button>
              <Button name="FamilyCollectionButton"><Node name="Badge"/></Button>
            </Node>
            <Canvas name="Boards" layer="Popup"><Safes.Stash/><Safes.ItemDetail/></Canvas>
            <Canvas name="Overlay" layer="Overlay"><Safes.OpenSafe/><Safes.RewardEffect/></Canvas>
        </Node>)");
    }
    // The grid's places in order: the amount of the item held, or "" for a free slot.
    std::vector<std::string> Places(const std::string& tab) const {
        // A place counts as held by its node's name: a StashCell gives its AmountText, and a child
        // of another name gives "". Sizes therefore count slots and cells together.
        const Node& grid = screen->Find("Stash/" + tab + "SV/Content");
        std::vector<std::string> places;
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const Node& place = grid.GetChild(i);
            places.push_back(place.Name() == "StashCell" ? place.Find<Text>("AmountText").GetText() : "");
        }
        return places;
    }
    // Counts the places with a text, so a cell whose amount text were empty would pass for a free
    // slot.
    int Cells(const std::string& tab) const {
        return static_cast<int>(std::ranges::count_if(Places(tab), [](const auto& place) { return !place.empty(); }));
    }
    std::string Amount() const { return screen->Find<Text>("ItemDetail/SelectAmount/AmountText").GetText(); }
    float DetailHeight() const { return screen->Find("ItemDetail/Frame").Size().y; }
};

TEST_F(Stash, ItemsShowByTabAndTheStashOpensOnAll) {
    SavedGame().Stashs.at(II_Key_Golden).Value = 3;
    SavedGame().Stashs.at(II_Shard_Legendary_Capo).Value = 61;
    OfficeUI::instance().ShowStashPanel();
    Play(0.5);
    EXPECT_EQ(Cells("All"), 2) << "items of none held are left out";
    Tap("Stash/ResourceToggle");
    EXPECT_EQ(Cells("Resource"), 1);
    EXPECT_FALSE(Shown("Stash/AllSV"));
    Tap("Stash/CapoToggle");
    EXPECT_EQ(Cells("Capo"), 1);
    // A capo takes 60 shards, so 61 are enough for one and the cell carries its mark.
    EXPECT_TRUE(screen->Find("Stash/CapoSV/Content").GetChild(0).Find("NotifyImage").IsActive()) << "61 shards";
    // The board is closed on the Resource tab on purpose: closed on All, it would show All again
    // even if opening did not reset the tab.
    Tap("Stash/ResourceToggle");
    Tap("Stash/CloseButton");
    Play(0.5);
    OfficeUI::instance().ShowStashPanel();
    Play(0.5);
    EXPECT_TRUE(Shown("Stash/AllSV"));
}

// The grid is a sheet of whole rows of slots, the items held in the first, and grows by rows.
TEST_F(Stash, ItemsTakeTheFirstSlotsOfWholeRows) {
    constexpr int SHEET = StashUI::COLUMNS * StashUI::SHEET_ROWS;
    // Below one sheet the count stays at SHEET, even for 0 items. Beyond it, slots are added five
    // at a time: one item too many adds a row of 5, and the sixth extra item starts a second row,
    // giving SHEET + 10.
    for (const auto& [owned, slots] : {std::pair{0, SHEET},
                                       {1, SHEET},
                                       {SHEET, SHEET},
                                       {SHEET + 1, SHEET + 5},
                                       {SHEET + 5, SHEET + 5},
                                       {SHEET + 6, SHEET + 10}})
        EXPECT_EQ(StashUI::SlotCount(owned), slots) << owned;

    SavedGame().Stashs.at(II_Key_Golden).Value = 3;
    SavedGame().Stashs.at(II_Shard_Legendary_Capo).Value = 1200;
    OfficeUI::instance().ShowStashPanel();
    Play(0.5);
    std::vector<std::string> places = Places("All");
    // This has to stop the test on failure, as the lines after it index the first two places and
    // start an iterator at begin() + 2.
    ASSERT_EQ(places.size(), std::size_t(SHEET));
    EXPECT_EQ(places[0], "3");
    EXPECT_EQ(places[1], "1,200");
    EXPECT_TRUE(std::all_of(places.begin() + 2, places.end(), [](const auto& place) { return place.empty(); }));

    // The amount changes while the board is open, and the tab's refill on the next tap is what
    // picks it up. The key was the one item held under Resource, so that tab empties, and the
    // shard alone is left under All.
    SavedGame().Stashs.at(II_Key_Golden).Value = 0;
    Tap("Stash/ResourceToggle");
    EXPECT_EQ(Places("Resource"), std::vector<std::string>(SHEET, "")) << "a tab of nothing held is a sheet of slots";
    Tap("Stash/AllToggle");
    EXPECT_EQ(Places("All").size(), std::size_t(SHEET)) << "a refill drops the slots and cells of before";
    EXPECT_EQ(Cells("All"), 1);
}

TEST_F(Stash, ShardsArePickedAndUsedByTheCapo) {
    SavedGame().Stashs.at(II_Shard_Legendary_Capo).Value = 125;
    OfficeUI::instance().ShowStashPanel();
    Play(0.5);
    Tap("Stash/AllSV/Content/StashCell");
    Play(0.5);
    // 125 shards at 60 a capo make two whole ones, so the picker opens at one of two.
    EXPECT_EQ(Amount(), "1/2");
    // The second tap goes past the top and must leave 2. The two taps on minus check the lower end
    // the same way: the pick stops at 1, not 0.
    Tap("ItemDetail/SelectAmount/AddButton");
    Tap("ItemDetail/SelectAmount/AddButton");
    EXPECT_EQ(Amount(), "2/2");
    Tap("ItemDetail/SelectAmount/MinusButton");
    Tap("ItemDetail/SelectAmount/MinusButton");
    EXPECT_EQ(Amount(), "1/2");
    Tap("ItemDetail/SelectAmount/AddButton");
    Tap("ItemDetail/UseButton");
    EXPECT_EQ(SavedGame().Stashs.at(II_Shard_Legendary_Capo).Value, 5);
    // Two capos are used in one go: one notice is heard, with two entries in its open list, and 2
    // x 60 shards leave 125 - 120 = 5.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].open.size(), 2u);
    EXPECT_FALSE(ItemDetailPanelUI::instance().IsShown());
    EXPECT_TRUE(Shown("OpenSafe/NewCapoPanel")) << "the new legendary capo is revealed";
    EXPECT_FALSE(OfficeUI::instance().IsNotified()) << "5 shards make no capo";
}

TEST_F(Stash, TooFewShardsGreyTheUse) {
    SavedGame().Stashs.at(II_Shard_Legendary_Capo).Value = 59;
    // The detail is opened directly, without the stash board, for an amount one short of the 60 a
    // capo takes.
    OfficeUI::instance().ShowItemDetailPanel(II_Shard_Legendary_Capo, 59, true);
    Play(0.5);
    EXPECT_EQ(Amount(), "0/0");
    EXPECT_TRUE(screen->Find("ItemDetail/UseButton").IsGrey());
    Tap("ItemDetail/UseButton");
    EXPECT_EQ(SavedGame().Stashs.at(II_Shard_Legendary_Capo).Value, 59);
}

// Fault: a cigar boost offered its use while the campaign earned nothing.
TEST_F(Stash, ABoostOfNoIncomeAndAViewOnlyItemShowNoPicker) {
    SavedGame().Stashs.at(II_Cigar_1Hour).Value = 2;
    SavedGame().Stashs.at(II_Cash_6Hour).Value = 2;
    struct Case {
        int item;
        bool bUse;
        double profitPerSecond;
        bool picker;
    };
    // The third case is the one that shows the picker, and each other case differs from it in one
    // thing: the first in the item, the second in the income, the fourth in bUse.
    for (const Case& c : {Case{II_Cigar_1Hour, true, 10, false}, Case{II_Cash_6Hour, true, 0, false},
                          Case{II_Cash_6Hour, true, 10, true}, Case{II_Cash_6Hour, false, 10, false}}) {
        GameHandler::instance().SetProfitPerSecond(c.profitPerSecond);
        OfficeUI::instance().ShowItemDetailPanel(c.item, 2, c.bUse);
        Play(0.5);
        EXPECT_EQ(Shown("ItemDetail/SelectAmount"), c.picker) << c.item;
        EXPECT_EQ(Shown("ItemDetail/UseButton"), c.picker) << c.item;
        // The frame follows the picker: 260 lower when the picker and the use button are hidden.
        EXPECT_EQ(DetailHeight(), c.picker ? 940 : 680) << c.item;
        ItemDetailPanelUI::instance().Hide();
    }
}

}  // namespace
}  // namespace ostrel
