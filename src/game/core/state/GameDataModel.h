#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "game/core/state/OrderedMap.h"

// The saved game: plain records, whose rules are with the subsystem that owns each. A field is saved once it is listed
// in SaveSchema.h. The containers of records never move one when another is added, so it is safe to point at them.
namespace ostrel {

// Capo ids by seat; -1 is an empty seat.
using Squad = std::array<int, 5>;
inline constexpr Squad EMPTY_SQUAD{-1, -1, -1, -1, -1};

struct BusinessModel {
    int Id = 0;          // The slot, from 1.
    int BusinessId = 0;  // The kind.
    std::string Name, ImageName;
    int BusinessLevel = 0;  // 0 until it is owned.
    int ManagerId = 0;      // 0 without a capo.
    double BuyCost = 0;
    std::uint8_t BuyOption = 0;
    double BaseCost = 0, BaseProfit = 0, ProfitMultiplier = 0;
    float TimerInSeconds = 0, TimeCrunchRatio = 0;  // A cycle lasts their product.
    float TimerCurrent = 0;
    float CostMultiplier = 0;
    double ProfitStorage = 0;  // Produced and not yet collected.
    std::uint8_t BusinessType = 0;
    int AutoReqManagerLevel = 0;
    float PosX = 0, PosY = 0, ProfitPosX = 0, ProfitPosY = 0;

    bool operator==(const BusinessModel&) const = default;
};

// A capo, owned or not.
struct ManagerModel {
    int ManagerId = 0;
    int BusinessId = 0;  // Always 0: the business names its capo.
    std::string Name;
    std::uint8_t ManagerType = 0, Country = 0;
    bool Unlocked = false;
    int Level = 0, MaxLevel = 0;
    std::uint8_t RarityType = 0, Star = 0, MaxStar = 0;
    std::uint8_t BusinessTarget = 0;
    int CapoNumber = 0;                  // Spare cards.
    int CapoEligibleSelectedNumber = 0;  // Those that an evolution has set aside.
    bool NotifyEvolve = false;
    std::vector<std::uint8_t> Skills;
    float CurRatioHP_ConquerTheWorld = -1;  // 1 is full, 0 down, -1 not yet set.
    float CurAddRatioHP_CTW = 0, CurAddRatioFightPower_CTW = 0;
    float CurAddRatioCriticalHit_CTW = 0, CurAddRatioDodge_CTW = 0;
    std::uint8_t MaxTierBoosterPOW_CTW = 0, MaxTierBoosterHP_CTW = 0;
    std::uint8_t MaxTierBoosterDodge_CTW = 0, MaxTierBoosterCrit_CTW = 0;

    bool operator==(const ManagerModel&) const = default;
};

struct FamilyCollectionModel {
    FamilyCollectionModel() = default;
    explicit FamilyCollectionModel(std::uint8_t familyCollectonId) : CollectionId(familyCollectonId) {}

    std::uint8_t CollectionId = 0, InitStar = 1, CurrentStar = 1;
    OrderedMap<std::uint8_t, std::vector<int>> MapCollectionStar_Capo;
    bool Completed = false;

    bool operator==(const FamilyCollectionModel&) const = default;
};

struct CigarFightModel {
    CigarFightModel() = default;
    // Draws the first fight's background.
    explicit CigarFightModel(DateTime time);

    DateTime TimeClaim, TimeStamp;
    int StateId = 1, FightId = 1;  // The next fight.
    std::uint8_t MapId = 0;
    float LevelIncome = 0;
    float CurrentTimer = 0, MaxTimer = 1800;  // Seconds of idle income.
    double TotalIncome = 0;
    Squad CapoIds = EMPTY_SQUAD, PreCigarFightCapoIds = EMPTY_SQUAD;
    float FamilyBonusMulti = 1;

    bool operator==(const CigarFightModel&) const = default;
};

struct ContinentModel {
    ContinentModel() = default;
    explicit ContinentModel(int continentId) : Id(continentId), TimeClaim(DateTime::UtcNow()) {}

    int Id = 0;
    bool IsColony = false, IsUnlock = false;
    float LevelIncome = 0;
    float CurrentTimer = 0, MaxTimer = 0;  // Seconds of tribute.
    double TotalIncome = 0;
    DateTime TimeClaim;
    std::uint8_t FightId = 1;  // 255 once all are won.
    std::array<float, 5> CurRatioHPEnemy{1, 1, 1, 1, 1};

    bool operator==(const ContinentModel&) const = default;
};

struct ConquerTheWorldModel {
    // Replaces the continents with seven fresh ones. Loading does this when there are none.
    void InitContinents();

    int ContinentId = 1;  // The frontier.
    Squad CapoIds = EMPTY_SQUAD;
    std::vector<int> BlackMarketCapos;
    std::vector<std::uint8_t> Boosters;
    OrderedMap<int, ContinentModel> Continents;

    bool operator==(const ConquerTheWorldModel&) const = default;
};

struct SafeModel {
    int Id = 0;
    std::string Name;
    int DiamondCost = 0, NumberOpened = 0;
    std::vector<std::uint8_t> DropRate;         // Per cent, for the rarities 1 to 3.
    std::uint8_t NumberOpenGuaranteedCapo = 0;  // 255 is never.
    std::uint8_t NumberOpenGuaranteedCapoRarity = 0;
    int ItemId = 0;           // Its key.
    int AccumulationKey = 0;  // Keys ever received.

    bool operator==(const SafeModel&) const = default;
};

struct ItemInStashModel {
    int Id = 0;
    std::uint8_t StashId = 0;
    int ItemId = 0;
    std::uint8_t ItemRarity = 0;
    int Value = 0;

    bool operator==(const ItemInStashModel&) const = default;
};

struct MissionModel {
    std::uint8_t RankId = 0;
    int MissionId = 0;
    std::uint8_t EventID = 0;
    double Value = 0, FinishValue = 0;

    bool operator==(const MissionModel&) const = default;
};

struct DailyTaskModel {
    std::uint8_t DayId = 0;
    int TaskId = 0;
    double Value = 0;

    bool operator==(const DailyTaskModel&) const = default;
};

struct ExclusiveContractModel {
    std::uint8_t ContractLevel = 0;
    int ContractPoint = 0;
    std::uint8_t ContractLevelPremium = 255;  // The level at which premium was bought; 255 while it is locked.
    std::vector<std::uint8_t> ContractLevelRewards;
    std::vector<bool> ContractLevelReceivedRewards;  // Parallel to the rewards.

    bool operator==(const ExclusiveContractModel&) const = default;
};

struct PiggyBankModel {
    std::uint8_t Level = 1;
    int CurDiamond = 0;

    bool operator==(const PiggyBankModel&) const = default;
};

struct GameDataModel {
    std::uint8_t RankId = 0;
    // As of the last save: GameHandler holds the live amounts.
    double CurrentBalance = 0, CurrentCigar = 0;
    int CurrentDiamond = 0;
    CigarFightModel CigarFight;
    DateTime TimeStamp;
    std::list<MissionModel> Missions;  // A list, since one leaves while the others are pointed at.
    std::vector<int> ListMissionIdRemains;
    std::uint8_t DailyTaskDayId = 0;
    std::deque<DailyTaskModel> DailyTasks;
    ExclusiveContractModel ExclusiveContract;
    OrderedMap<std::uint8_t, SafeModel> Safes;
    std::deque<BusinessModel> Businesses;
    OrderedMap<int, ManagerModel> Managers;
    OrderedMap<int, ItemInStashModel> Stashs;    // By item id.
    std::vector<std::uint8_t> ListBottomUnlock;  // By EBottomPanel.
    OrderedMap<std::uint8_t, FamilyCollectionModel> FamilyCollections;
    ConquerTheWorldModel ConquerTheWorldData;
    PiggyBankModel PiggyBankData;

    bool operator==(const GameDataModel&) const = default;
};

}  // namespace ostrel
