#include "game/TourStops.h"

#include "engine/scene/Scene.h"
#include "game/city/BusinessHandler.h"
#include "game/city/ui/RankBuildingInfoPopup.h"
#include "game/core/dev/CheatResourcePanelUI.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameUI.h"
#include "game/core/state/PersistData.h"
#include "game/shop/FreeGiftController.h"
#include "game/shop/ui/FreeGiftPanelUI.h"
#include "game/shop/ui/PackBoards.h"
#include "game/shop/ui/RateAppPanelUI.h"
#include "game/shop/ui/VideoBoostPanelUI.h"
#include "game/world/ui/SquadCapoDetailUI.h"

namespace ostrel {
namespace {

// For MakeLate: every tab and the world campaign are open at rank 8; at rank 6 the player has every capo.
constexpr int RANK_8 = 5, EVERY_CAPO = 3;
constexpr int TRATTORIA = 1, CAB_COMPANY = 9, BEST_CAPO = 28, AFRICA = 1, RARE = 1;

const std::string FIGHT_TAB = "tap Main/Hud/Hud/BottomBar/Fight\nwait 1\n";
const std::string OFFICE_TAB = "tap Main/Hud/Hud/BottomBar/Office\nwait 1\n";
const std::string SHOP_TAB = "tap Main/Hud/Hud/BottomBar/SafeShop\nwait 1\n";
const std::string WORLD_MAP = FIGHT_TAB + "tap Main/Tabs/Fight/Page/Modes/WorldButton\nwait 1\n";

// The first business for sale bought, and its board opened by a tap on the building.
const std::string TAKE_CAB_COMPANY = R"(
tap "Main/Street/BusinessPanel/Cab Company/Canvas/Lock"
wait 1
tap Main/Boards/Take/Frame/Sheet/BuyWithCashButton
wait 8
tap 880 1580
wait 1
)";

// A mystery safe bought with a key and opened.
const std::string MYSTERY_SAFE = SHOP_TAB + R"(
tap Main/Tabs/SafeShop/Page/SafeSV/SafeShop/MysterySafeGO/BuyWithKey
wait 1
tap Buyx1WithKeyButton
wait 1
tap OpenSafeButton
wait 5
tap Main/Overlay/OpenSafe/NewCapoPanel/NewCapoConfirmButton
wait 2
)";

// The campaign's next fight, with these capos of the late game in its seats.
std::string Fight(std::initializer_list<int> capos) {
    std::string steps = FIGHT_TAB + R"(
tap Main/Tabs/Fight/Page/Ladder/Begin/BeginFightButton
wait 1
tap Main/Boards/CigarFight/Frame/Sheet/FightButton
wait 2
)";
    for (const int capo : capos)
        steps += "tap Main/Boards/FightScreen/Layer/Bottom/Capos/Content/" + std::to_string(capo) + "\n";
    return steps + "tap Main/Boards/FightScreen/Layer/Bottom/FightButton\nwait 90\n";
}

}  // namespace

std::vector<TourStop> TourStops() {
    return {
        // A business bought, its details and the capos who could run it: taken again, as play at random may find the
        // list of a business whose kind no capo of the family has.
        {{"BusinessDetail", "CapoList"},
         RANK_8,
         {},
         TAKE_CAB_COMPANY + R"(
tap DetailButton
wait 1
back
wait 1
tap ManagerAssignNotActiveButton
wait 1
)",
         true},
        // A capo who runs one business asked to run another.
        {{"Reassign"},
         RANK_8,
         [] {
             for (BusinessHandler* business : Scene::instance().Root().GetAll<BusinessHandler>()) {
                 const int id = business->BusinessInfo->BusinessId;
                 if (id != TRATTORIA && id != CAB_COMPANY) continue;
                 business->BuyWithCash();
                 if (id == TRATTORIA) business->AssignManager(BEST_CAPO);
             }
         },
         R"(
restart 60
wait 5
tap Main/Boards/OfflineCash/Frame/Sheet/OkButton
wait 1
tap 880 1580
wait 1
tap ManagerAssignNotActiveButton
wait 1
tap Main/Street/CapoList/Frame/Body/Sheet/List/Content/Capo_28/Item/AssignButton
wait 1
)"},
        // A mission finished while the player looks at another tab.
        {{"mission notice"},
         RANK_8,
         [] {
             for (BusinessHandler* business : Scene::instance().Root().GetAll<BusinessHandler>()) {
                 if (business->BusinessInfo->BusinessId == CAB_COMPANY) business->BuyWithCash();
             }
         },
         "tap Main/Hud/Hud/BottomBar/Capo\nwait 1\nprepare\nwait 1\n"},
        // A mystery safe bought with a key and opened, with a capo new to the player, and with one that every capo
        // being owned makes a card more of one.
        // The safe holds epic and legendary capos only, and the family is left none of them, so that the one that
        // comes out is new to it.
        {{"safe opening", "new capo", "safe result"},
         RANK_8,
         [] {
             for (BusinessModel& business : SavedGame().Businesses) {
                 const ManagerModel* capo = SavedGame().Managers.Find(business.ManagerId);
                 if (capo && capo->RarityType != RARE) business.ManagerId = 0;
             }
             for (auto& [id, capo] : SavedGame().Managers) capo.Unlocked = capo.Unlocked && capo.RarityType == RARE;
         },
         MYSTERY_SAFE},
        {{"capo reveal"}, EVERY_CAPO, {}, MYSTERY_SAFE.substr(0, MYSTERY_SAFE.find("tap Main/Overlay"))},

        // The tribute of a colony.
        {
            {"Tribute"},
            RANK_8,
            [] {
                ConquerTheWorldModel& world = PersistData::instance().GameData.ConquerTheWorldData;
                world.ContinentId = AFRICA + 1;
                ContinentModel* africa = world.Continents.Find(AFRICA);
                africa->IsUnlock = africa->IsColony = true;
                africa->LevelIncome = 1;
                africa->TotalIncome = 12'000;
                africa->CurrentTimer = africa->MaxTimer = 4 * 3600;
            },
            R"(
restart 60
wait 5
)" + WORLD_MAP + R"(
tap Continents/Africa/TributeGO/ClaimTributeButton
wait 1
)"},
        // A fight of the campaign won by four capos, and the cigars that the campaign then earns while the player is
        // away; a fight lost by one capo alone.
        {{"Victory", "CigarIncome"}, RANK_8, {}, Fight({22, 25, 4, 7}) + R"(
restart 7200
wait 5
)" + FIGHT_TAB + R"(
tap Main/Tabs/Fight/Page/Idle/ClaimButton
wait 1
)"},
        {{"Defeat"}, RANK_8, {}, Fight({1})},
        // The instant fight of a campaign under way, won by a strong squad: the offer of two hours of income, then the
        // fights' cigars and what a mini-boss and a stage's boss pay. Play at random shows both with nothing to pay.
        {{"InstantFight", "InstantFightReward"},
         RANK_8,
         [] {
             CigarFightModel& campaign = PersistData::instance().GameData.CigarFight;
             campaign.StateId = 1;
             campaign.FightId = 14;
             campaign.LevelIncome = 4.16f;  // The income that fight 1-13 won.
             campaign.CapoIds = {4, 7, 22, 25, 28};
             for (auto& [id, capo] : PersistData::instance().GameData.Managers)
                 capo.Level = std::min(40, +capo.MaxLevel);
         },
         FIGHT_TAB + R"(
tap Main/Tabs/Fight/Page/Modes/InstantFightButton
wait 1
tap Main/Boards/InstantFight/Frame/Sheet/FreeButton
wait 1
)",
         true},
        // The world campaign: the map, a continent and its enemies, the market, boosters by video and the squad.
        {{"World", "ContinentDetails", "ContinentEnemies", "BlackMarket", "ConfirmBuy", "VideoBooster", "video sheet",
          "PickBooster", "Boosters", "WorldRules", "Squad"},
         RANK_8,
         {},
         WORLD_MAP + R"(
tap Continents/Africa/FightingGO/FightButton
wait 1
tap Points/Fight1/FightingGO/FightingButton
wait 1
back
wait 1
back
wait 1
tap Map/Buttons/BlackMarketButton
wait 1
tap Offer4
wait 1
back
wait 1
back
wait 1
tap Map/Buttons/VideoBoosterButton
wait 1
tap WatchVideoButton
wait 1
wait 6
tap Cards/Card0
tap Boards/PickBooster/Frame/Sheet/PickButton
wait 2
tap Map/Buttons/BoosterButton
wait 1
back
wait 1
tap Map/RuleButton
wait 1
back
wait 1
tap Map/Buttons/CapoButton
wait 1
)"},
        // The family collections, from the office.
        {{"FamilyCollection"}, RANK_8, {}, OFFICE_TAB + R"(
tap FamilyCollectionButton
wait 1
)"},
        // A capo's card exchange, confirmed, and its result.
        {{"Exchange", "ExchangeConfirm", "ExchangeResult"}, RANK_8, {}, R"(
tap Main/Hud/Hud/BottomBar/Capo
wait 1
tap ExchangeCapoButton
wait 1
tap Boards/Exchange/Frame/Sheet/AutoSelectButton
wait 1
tap Boards/Exchange/Frame/Sheet/ExchangeButton
wait 1
tap Boards/ExchangeConfirm/Frame/Sheet/ExchangeButton
wait 3
)"},
        // A legendary capo raised to the level that unlocks its second skill, and the next to the level that raises
        // one.
        {{"NewSkill", "SkillLevelUp"},
         RANK_8,
         [] {
             for (auto& [id, capo] : PersistData::instance().GameData.Managers) capo.Level = id == 28 ? 14 : 44;
             GameHandler::instance().AddCigar(1e9);
         },
         R"(
tap Main/Hud/Hud/BottomBar/Capo
wait 1
tap Roster/Content/OwnedGrid/Capo_28
wait 1
tap UpgradeButton
wait 1
tap Main/Boards/NewSkill/Frame/Sheet/OkButton
wait 1
tap NextCapoButton
wait 1
tap UpgradeButton
wait 1
)"},
        // The shop's cash offer, in detail.
        {{"CashDetail"}, RANK_8, {}, SHOP_TAB + R"(
tap Main/Tabs/SafeShop/Page/CashToggle
wait 1
tap Main/Tabs/SafeShop/Page/CashSV/Content/Cash1
wait 1
)"},
        // The player's board and its languages; a mission's board, and the rewards of the rank's missions.
        {{"PlayerInfo", "Language"}, RANK_8, {}, R"(
tap Main/Hud/Hud/TopBar/PlayerInfoButton
wait 1
tap LanguageButton
wait 1
)"},
        {{"MissionDetail", "PrestigeReward"}, RANK_8, {}, R"(
tap Main/OverStreet/Missions/Bar/MissionPanel/Tiles/Mission_1
wait 1
back
wait 1
tap Main/OverStreet/Missions/Bar/MissionPanel/PrestigeRewardButton
wait 1
)"},
        // A capo's evolution, from his board.
        {{"Evolve"}, RANK_8, {}, R"(
tap Main/Hud/Hud/BottomBar/Capo
wait 1
tap Roster/Content/OwnedGrid/Capo_28
wait 1
tap Boards/CapoDetail/Frame/Sheet/UpgradeStarButton
wait 1
)"},
        // From the office: the stash and an item of it, the calendar and its rules.
        {{"Stash", "ItemDetail"}, RANK_8, {}, OFFICE_TAB + R"(
tap StashButton
wait 1
tap StashCell
wait 1
)"},
        {{"LoginCalendar", "Rules"}, RANK_8, {}, OFFICE_TAB + R"(
tap LoginCalendarButton
wait 1
tap Boards/LoginCalendar/Frame/RuleButton
wait 1
)"},
        // The side buttons of the street: the contract with its points and its premium track, the piggy bank and the
        // lucky spin.
        {{"Contract", "AddContractPoints", "UnlockPremium"}, RANK_8, {}, R"(
tap Features/Column/ContractButton
wait 1
tap AddPointButton
wait 1
back
wait 1
tap PremiumButton
wait 1
)"},
        {{"PiggyBank", "LuckySpin"}, RANK_8, {}, R"(
tap Features/Column/PiggyBankButton
wait 1
back
wait 1
tap Features/Column/LuckySpinButton
wait 1
)"},
        // The store's sheet for a pack of diamonds, cancelled.
        {{"purchase sheet"}, RANK_8, {}, SHOP_TAB + R"(
tap Main/Tabs/SafeShop/Page/DiamondToggle
wait 1
tap Main/Tabs/SafeShop/Page/DiamondSV/Content/Pack0/BuyButton
wait 1
tap Main/Overlay/Sandbox/Purchase/Frame/Sheet/CancelButton
wait 1
)"},
        // Offers that the street's and the office's buttons open.
        {{"CleanTheStreetPack"}, RANK_8, [] { CleanTheStreetPackUI::instance().Show(); }, ""},
        {{"FreeGift"},
         RANK_8,
         [] {
             FreeGiftController::instance().CreateFreeGiftItem();
             FreeGiftPanelUI::instance().Show();
         },
         ""},
        {{"VideoBoost"}, RANK_8, [] { VideoBoostPanelUI::instance().Show(); }, ""},
        // Boards that the game opens by itself, on a day or an answer of its own.
        {{"WeekendPack"}, RANK_8, [] { WeekendPackUI::instance().Show(); }, ""},
        {{"RateApp", "review sheet"}, RANK_8, [] { RateAppPanelUI::instance().Show(); }, R"(
tap Main/Boards/RateApp/Frame/Sheet/Stars/Star4
wait 2
)"},
        {{"SquadCapoDetail"}, RANK_8, [] { DetailCapoInCTW_UI::instance().Show(28, false); }, ""},
        {{"CheatResource"}, RANK_8, [] { CheatResourcePanelUI::instance().Show(); }, ""},
        {{"RankBuildings"},
         RANK_8,
         [] {
             // Two businesses with capos: the first a level short of automation, the second at its level.
             auto& businesses = SavedGame().Businesses;
             auto capo = SavedGame().Managers.begin();
             for (std::size_t i = 0; i < 2 && i < businesses.size() && capo != SavedGame().Managers.end();
                  ++i, ++capo) {
                 businesses[i].ManagerId = capo->second.ManagerId;
                 capo->second.Level = businesses[i].AutoReqManagerLevel - (i == 0 ? 1 : 0);
             }
             RankBuildingInfoPopup::instance().Show();
         },
         ""},
        {{"SaveNotice"},
         RANK_8,
         [] {
             PersistData::OnShowSaveNotice(
                 "The saved game could not be read (it ends too soon); it is kept as data.dat.bad. The game goes on "
                 "from the save before it.");
         },
         ""},
    };
}

}  // namespace ostrel
