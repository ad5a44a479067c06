/*
 * Builds a small saved game and the common table behind it, so that economy tests can call
 * GameHandler without a full load. The constructor installs the table before Config reads it, then
 * fills the model held by an inactive PersistData and hands that model to the
 * FamilyCollectionController. Tests change the state through Hub() or directly through the game
 * pointer, and both act on the same model.
 */
#pragma once

#include "HubFixture.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// A saved game with three safes, a stash, a locked capo (5) and an owned one (6), and a common table whose items
// cover every type: 100 cash, 200 cigars, 300 diamonds, 400 an income multiplier, 5 and 6 capos, 500 a business,
// 602 and 603 keys, 701 shards, 801 a resource and 900 blitz coins. Item 999 has no row.
class EconomyFixture : public HubFixture {
protected:
    EconomyFixture() {
        SetTable("CommonConfig", CommonTable());
        Config::instance().Init();
        // Switched off, the state does not begin to load.
        Node& holder = Root().CreateChild("state");
        holder.SetActive(false);
        game = &holder.Add<PersistData>().GameData;
        game->RankId = 1;
        // Only the third tab starts open, so a test can see the safe shop, capo or fight tab being
        // opened.
        game->ListBottomUnlock = {0, 0, 1, 0, 0};
        // Safe 1 is the free one and has no key item; 602 opens safe 2 and 603 safe 3.
        for (const auto& [id, key] : {std::pair{1, 0}, {2, 602}, {3, 603}}) {
            SafeModel& safe = game->Safes[static_cast<std::uint8_t>(id)];
            safe.Id = id;
            safe.ItemId = key;
        }
        // Indexing creates the slots. Which ones exist matters, as the hub ignores gains for an
        // item without a slot.
        for (const int item : {602, 603, 701, 801, 900}) game->Stashs[item].ItemId = item;
        for (const int capo : {5, 6}) game->Managers[capo].ManagerId = capo;
        game->Managers.at(6).Unlocked = true;
        // Comes last, so that the controller is given the model with its capos already in place.
        FamilyCollectionController::instance().Init(*game);
    }

    // Reward 1 mixes all ten item types with fractional amounts and the unknown item 999. Reward 2
    // is empty, and the 1e12 diamonds of reward 4 are far beyond the int range that holds
    // diamonds. Changing an ID, type or amount here affects the tests built on this fixture.
    static std::string CommonTable() {
        return R"(<CommonConfig>
  <Systems RankActiveInstantFight="5" RankActiveOffice="4" RankActiveExchangeCapo="7" RankActiveExclusiveContract="5"
           RankActiveFreeGift="4" RankActiveCollectCash="4" RankActiveLuckySpin="5" RankActiveCleanTheStreetPack="7"
           RankActiveConquerTheWorld="6" RankActivePiggyBank="6"/>
  <Stashs/><BlackMarket/><LoginCalendar/>
  <Items>
    <Item ID="100" Name="Cash" ItemIcon="icon_cash" ItemDec="" TypeID="1"/>
    <Item ID="200" Name="Cigar" ItemIcon="icon_cigar" ItemDec="" TypeID="2"/>
    <Item ID="300" Name="Diamond" ItemIcon="icon_diamond" ItemDec="" TypeID="3"/>
    <Item ID="400" Name="Income" ItemIcon="icon_multiplier" ItemDec="" TypeID="4"/>
    <Item ID="5" Name="Capo" ItemIcon="" ItemDec="" TypeID="5"/>
    <Item ID="6" Name="Capo" ItemIcon="" ItemDec="" TypeID="5"/>
    <Item ID="500" Name="Business" ItemIcon="" ItemDec="" TypeID="6"/>
    <Item ID="602" Name="Golden key" ItemIcon="icon_key_golden" ItemDec="" TypeID="7"/>
    <Item ID="603" Name="Mystery key" ItemIcon="icon_key_mystery" ItemDec="" TypeID="7"/>
    <Item ID="701" Name="Shard" ItemIcon="icon_shard" ItemDec="" TypeID="8"/>
    <Item ID="801" Name="Cash for an hour" ItemIcon="icon_timed_cash_1h" ItemDec="" TypeID="9"/>
    <Item ID="900" Name="Blitz coin" ItemIcon="icon_blitz_coin" ItemDec="" TypeID="10"/>
  </Items>
  <Rewards>
    <Reward RewardID="1" RewardType="7">
      <Item ItemID="100" ItemNum="1000"/><Item ItemID="400" ItemNum="3"/><Item ItemID="200" ItemNum="250.5"/>
      <Item ItemID="999" ItemNum="5"/><Item ItemID="300" ItemNum="2.5"/><Item ItemID="5" ItemNum="1"/>
      <Item ItemID="602" ItemNum="2.5"/><Item ItemID="500" ItemNum="1"/><Item ItemID="701" ItemNum="3"/>
      <Item ItemID="801" ItemNum="1.9"/><Item ItemID="900" ItemNum="40"/>
    </Reward>
    <Reward RewardID="2" RewardType="0"/>
    <Reward RewardID="3" RewardType="12"><Item ItemID="300" ItemNum="3"/><Item ItemID="603" ItemNum="2.5"/></Reward>
    <Reward RewardID="4" RewardType="9"><Item ItemID="300" ItemNum="1e12"/></Reward>
    <Reward RewardID="3101" RewardType="5"><Item ItemID="200" ItemNum="99"/></Reward>
  </Rewards>
</CommonConfig>)";
    }

    GameHandler& Hub() { return GameHandler::instance(); }
    // Throws for an item without a slot, where indexing would quietly add one and change what the
    // test is looking at.
    int Stash(int item) const { return game->Stashs.at(item).Value; }

    // Points into the PersistData component and does not own it, so it is good only as long as
    // that component lives.
    GameDataModel* game = nullptr;
};

}  // namespace ostrel
