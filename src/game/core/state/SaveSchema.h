/*
 * Describes each saved record at compile time as a tuple of member names and member pointers,
 * which the record codec in SaveFile.cpp walks to declare the class, write its values and read
 * them back. The type of each pointer selects the codec of the field, so a record inside another
 * is reached through its own specialisation. Names are the keys in the file: members are matched
 * by them and records are recognised by them. A renamed member therefore loses its value in files
 * already written, and a renamed record makes them unreadable.
 */
#pragma once

#include <tuple>

#include "game/core/state/GameDataModel.h"

// What the save file holds of each record: its members, in the order of the file. SaveFile writes and reads by these
// lists alone, so a field that is added here is saved and loaded, and one that an older file lacks reads as 0, false
// or empty.
namespace ostrel {

// T is part of the type so that the codec can be chosen while compiling. The name must point to
// text that lasts as long as the program, which the literals made by the macro do.
template <class Record, class T>
struct SavedField {
    const char* name;
    T Record::*member;
};

// Specialised for each record, with NAME and FIELDS.
template <class Record>
struct Saved;

// Takes the key and the pointer from one word, so they cannot disagree: OSTREL_FIELD(R, Id) gives
// "Id" and &R::Id. Renaming the C++ member thereby renames the key in the file.
#define OSTREL_FIELD(Record, name) \
    SavedField<Record, decltype(Record::name)> { #name, &Record::name }

template <>
struct Saved<BusinessModel> {
    using R = BusinessModel;
    // Becomes "Ostrel.BusinessModel" in the file. Reading refuses a record of any other name, so
    // this text must stay even if the C++ type is renamed.
    static constexpr const char* NAME = "BusinessModel";
    // A tuple, because each entry has a type of its own. A new order changes the bytes written but
    // not what is read, since reading goes by name.
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, Id),
        OSTREL_FIELD(R, BusinessId),
        OSTREL_FIELD(R, Name),
        OSTREL_FIELD(R, ImageName),
        OSTREL_FIELD(R, BusinessLevel),
        OSTREL_FIELD(R, ManagerId),
        OSTREL_FIELD(R, BuyCost),
        OSTREL_FIELD(R, BuyOption),
        OSTREL_FIELD(R, BaseCost),
        OSTREL_FIELD(R, BaseProfit),
        OSTREL_FIELD(R, ProfitMultiplier),
        OSTREL_FIELD(R, TimerInSeconds),
        OSTREL_FIELD(R, TimeCrunchRatio),
        OSTREL_FIELD(R, TimerCurrent),
        OSTREL_FIELD(R, CostMultiplier),
        OSTREL_FIELD(R, ProfitStorage),
        OSTREL_FIELD(R, BusinessType),
        OSTREL_FIELD(R, AutoReqManagerLevel),
        OSTREL_FIELD(R, PosX),
        OSTREL_FIELD(R, PosY),
        OSTREL_FIELD(R, ProfitPosX),
        OSTREL_FIELD(R, ProfitPosY),
    };
};

// The fighting values are saved with the capo, so a campaign goes on with the same health and
// boosters. If the file lacks CurRatioHP_ConquerTheWorld it reads as 0, a fighter who is down, and
// not as the -1 of a health not yet set.
template <>
struct Saved<ManagerModel> {
    using R = ManagerModel;
    static constexpr const char* NAME = "ManagerModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, ManagerId),
        OSTREL_FIELD(R, BusinessId),
        OSTREL_FIELD(R, Name),
        OSTREL_FIELD(R, ManagerType),
        OSTREL_FIELD(R, Country),
        OSTREL_FIELD(R, Unlocked),
        OSTREL_FIELD(R, Level),
        OSTREL_FIELD(R, MaxLevel),
        OSTREL_FIELD(R, RarityType),
        OSTREL_FIELD(R, Star),
        OSTREL_FIELD(R, MaxStar),
        OSTREL_FIELD(R, BusinessTarget),
        OSTREL_FIELD(R, CapoNumber),
        OSTREL_FIELD(R, CapoEligibleSelectedNumber),
        OSTREL_FIELD(R, NotifyEvolve),
        OSTREL_FIELD(R, Skills),
        OSTREL_FIELD(R, CurRatioHP_ConquerTheWorld),
        OSTREL_FIELD(R, CurAddRatioHP_CTW),
        OSTREL_FIELD(R, CurAddRatioFightPower_CTW),
        OSTREL_FIELD(R, CurAddRatioCriticalHit_CTW),
        OSTREL_FIELD(R, CurAddRatioDodge_CTW),
        OSTREL_FIELD(R, MaxTierBoosterPOW_CTW),
        OSTREL_FIELD(R, MaxTierBoosterHP_CTW),
        OSTREL_FIELD(R, MaxTierBoosterDodge_CTW),
        OSTREL_FIELD(R, MaxTierBoosterCrit_CTW),
    };
};

template <>
struct Saved<FamilyCollectionModel> {
    using R = FamilyCollectionModel;
    static constexpr const char* NAME = "FamilyCollectionModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, CollectionId),           OSTREL_FIELD(R, InitStar),  OSTREL_FIELD(R, CurrentStar),
        OSTREL_FIELD(R, MapCollectionStar_Capo), OSTREL_FIELD(R, Completed),
    };
};

// The timers and incomes here must be finite and not negative, and the ids in both squads must
// belong to saved capos, or FindNonsense refuses the game after loading.
template <>
struct Saved<CigarFightModel> {
    using R = CigarFightModel;
    static constexpr const char* NAME = "CigarFightModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, TimeClaim),
        OSTREL_FIELD(R, TimeStamp),
        OSTREL_FIELD(R, StateId),
        OSTREL_FIELD(R, FightId),
        OSTREL_FIELD(R, MapId),
        OSTREL_FIELD(R, LevelIncome),
        OSTREL_FIELD(R, CurrentTimer),
        OSTREL_FIELD(R, MaxTimer),
        OSTREL_FIELD(R, TotalIncome),
        OSTREL_FIELD(R, CapoIds),
        OSTREL_FIELD(R, PreCigarFightCapoIds),
        OSTREL_FIELD(R, FamilyBonusMulti),
    };
};

// The squad and the black market hold only the ids of capos, whose records are saved once, in the
// Managers of the game data.
template <>
struct Saved<ConquerTheWorldModel> {
    using R = ConquerTheWorldModel;
    static constexpr const char* NAME = "ConquerTheWorldModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, ContinentId), OSTREL_FIELD(R, CapoIds),    OSTREL_FIELD(R, BlackMarketCapos),
        OSTREL_FIELD(R, Boosters),    OSTREL_FIELD(R, Continents),
    };
};

// May stand after the campaign that contains it: the codecs ask for this list only when
// SaveFile.cpp uses them, after the whole header has been read.
template <>
struct Saved<ContinentModel> {
    using R = ContinentModel;
    static constexpr const char* NAME = "ContinentModel";
    // The enemies' health is saved too, so a fight half won keeps its damage. Each value must lie
    // between 0 and 1.
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, Id),           OSTREL_FIELD(R, IsColony),
        OSTREL_FIELD(R, IsUnlock),     OSTREL_FIELD(R, LevelIncome),
        OSTREL_FIELD(R, CurrentTimer), OSTREL_FIELD(R, MaxTimer),
        OSTREL_FIELD(R, TotalIncome),  OSTREL_FIELD(R, TimeClaim),
        OSTREL_FIELD(R, FightId),      OSTREL_FIELD(R, CurRatioHPEnemy),
    };
};

template <>
struct Saved<SafeModel> {
    using R = SafeModel;
    static constexpr const char* NAME = "SafeModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, Id),
        OSTREL_FIELD(R, Name),
        OSTREL_FIELD(R, DiamondCost),
        OSTREL_FIELD(R, NumberOpened),
        OSTREL_FIELD(R, DropRate),
        OSTREL_FIELD(R, NumberOpenGuaranteedCapo),
        OSTREL_FIELD(R, NumberOpenGuaranteedCapoRarity),
        OSTREL_FIELD(R, ItemId),
        OSTREL_FIELD(R, AccumulationKey),
    };
};

// Value is the count of the item. Zero is allowed, but a count below zero gets the save refused.
template <>
struct Saved<ItemInStashModel> {
    using R = ItemInStashModel;
    static constexpr const char* NAME = "ItemInStashModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, Id),         OSTREL_FIELD(R, StashId), OSTREL_FIELD(R, ItemId),
        OSTREL_FIELD(R, ItemRarity), OSTREL_FIELD(R, Value),
    };
};

// The game may hold at most 255 of these, and the same limit applies to the daily tasks.
template <>
struct Saved<MissionModel> {
    using R = MissionModel;
    static constexpr const char* NAME = "MissionModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, RankId), OSTREL_FIELD(R, MissionId),   OSTREL_FIELD(R, EventID),
        OSTREL_FIELD(R, Value),  OSTREL_FIELD(R, FinishValue),
    };
};

template <>
struct Saved<DailyTaskModel> {
    using R = DailyTaskModel;
    static constexpr const char* NAME = "DailyTaskModel";
    static constexpr auto FIELDS = std::tuple{OSTREL_FIELD(R, DayId), OSTREL_FIELD(R, TaskId), OSTREL_FIELD(R, Value)};
};

template <>
struct Saved<ExclusiveContractModel> {
    using R = ExclusiveContractModel;
    static constexpr const char* NAME = "ExclusiveContractModel";
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, ContractLevel),
        OSTREL_FIELD(R, ContractPoint),
        OSTREL_FIELD(R, ContractLevelPremium),
        OSTREL_FIELD(R, ContractLevelRewards),
        OSTREL_FIELD(R, ContractLevelReceivedRewards),
    };
};

// A file without this record gives a new PiggyBankModel with the model's own defaults, whereas a
// record that lacks one member gets 0 for it.
template <>
struct Saved<PiggyBankModel> {
    using R = PiggyBankModel;
    static constexpr const char* NAME = "PiggyBankModel";
    static constexpr auto FIELDS = std::tuple{OSTREL_FIELD(R, Level), OSTREL_FIELD(R, CurDiamond)};
};

// The root of the file: the records above are saved only because they are reached from here. A new
// kind of record needs its own specialisation and a field in one that is already reached.
template <>
struct Saved<GameDataModel> {
    using R = GameDataModel;
    static constexpr const char* NAME = "GameDataModel";
    // A list or map that the file lacks reads as empty and loads without an error. Some may not
    // stay empty: a game without its Safes is refused afterwards by FindNonsense.
    static constexpr auto FIELDS = std::tuple{
        OSTREL_FIELD(R, RankId),
        OSTREL_FIELD(R, CurrentBalance),
        OSTREL_FIELD(R, CurrentCigar),
        OSTREL_FIELD(R, CurrentDiamond),
        OSTREL_FIELD(R, CigarFight),
        OSTREL_FIELD(R, TimeStamp),
        OSTREL_FIELD(R, Missions),
        OSTREL_FIELD(R, ListMissionIdRemains),
        OSTREL_FIELD(R, DailyTaskDayId),
        OSTREL_FIELD(R, DailyTasks),
        OSTREL_FIELD(R, ExclusiveContract),
        OSTREL_FIELD(R, Safes),
        OSTREL_FIELD(R, Businesses),
        OSTREL_FIELD(R, Managers),
        OSTREL_FIELD(R, Stashs),
        OSTREL_FIELD(R, ListBottomUnlock),
        OSTREL_FIELD(R, FamilyCollections),
        OSTREL_FIELD(R, ConquerTheWorldData),
        OSTREL_FIELD(R, PiggyBankData),
    };
};

#undef OSTREL_FIELD

}  // namespace ostrel
