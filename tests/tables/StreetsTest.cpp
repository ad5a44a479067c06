/*
 * Tests the streets and their missions, first row by row and then as a sequence that a player goes
 * through. Slots and missions are flattened into lists that carry their rank, and rule lists run
 * over them. The later tests replay the ranks in order: they keep flags or lists of what has been
 * paid so far and compare each mission with that state, so the order in which rewards are added
 * matters. The last ones pin the first three streets to what the tutorial expects, with fixed
 * mission numbers and business ids.
 */
#include <cmath>
#include <map>
#include <set>

#include "ShippedTables.h"
#include "game/safes/SafeController.h"

namespace ostrel {
namespace {

// A slot of a street, with the rank that it stands in.
struct Slot {
    int rank;
    // Borrowed from the rank table, so the slot must not outlive or survive a reload of it.
    const tagBusinessInRankConfig* row;
};

// A mission, with its rank and how many of that rank run at once.
struct Task {
    int rank;
    const Mission* row;
    // Missions join in order of id, so with a join of 3 the missions 1 to 3 are the ones that a
    // rank begins with, and 4 is the first that has to wait.
    int join;
};

void NameSlot(std::ostream& out, const Slot& s) {
    out << "rank " << s.rank << ", slot " << s.row->Id << " (business " << s.row->BusinessId << ")";
}
void NameTask(std::ostream& out, const Task& t) {
    // The plus promotes the kind to an int, so that the stream writes a number even where the
    // field is as narrow as a character.
    out << "rank " << t.rank << ", mission " << t.row->MissionID << " (kind " << +t.row->EventID << ")";
}

class Streets : public ShippedTables {
protected:
    static std::vector<Slot> AllSlots() {
        std::vector<Slot> slots;
        for (const auto& [rank, row] : Ranks().m_Ranks)
            for (const tagBusinessInRankConfig& slot : row) slots.push_back({rank, &slot});
        return slots;
    }
    // The join count is kept in a separate map by rank; `at` throws if a rank has missions but no
    // count, which fails the test instead of inventing a 0.
    static std::vector<Task> AllMissions() {
        std::vector<Task> tasks;
        for (const auto& [rank, row] : Missions().m_Ranks)
            for (const Mission& mission : row)
                tasks.push_back({rank, &mission, Missions().m_MapMaxJoinMissionSum.at(rank)});
        return tasks;
    }
    static const tagBusinessInRankConfig& SlotOf(int rank, int index) {
        // Slots are counted from 1 and the vector from 0, so slot 1 is element 0. An index of 0
        // wraps to a huge number, and `at` throws for it as it does for a slot past the end.
        return Ranks().m_Ranks.at(static_cast<std::uint8_t>(rank)).at(static_cast<std::size_t>(index - 1));
    }
    static const Mission* MissionOf(int rank, int id) { return Missions().Find(static_cast<std::uint8_t>(rank), id); }
    // Whether a mission is of that kind and names that business.
    static bool Is(const Mission* mission, EventTargetType kind, int business) {
        // A null mission gives false, so the result of MissionOf can be passed straight in without
        // a check of its own.
        return mission && mission->EventID == kind && mission->BindParams == business;
    }
};

// Compares whole streets with each other, so its sets of used kinds and mixes live across the rank
// loop, while the kinds and the mix of one street start afresh in each turn.
TEST_F(Streets, TwentyStreetsUseEveryKindOfBusinessInDifferentMixes) {
    EXPECT_EQ(Ranks().m_MaxRank, 20);
    ASSERT_EQ(Ranks().m_Ranks.size(), 20u);
    // The last key of the map is its highest rank, which has to agree with m_MaxRank.
    EXPECT_EQ(Ranks().m_Ranks.rbegin()->first, 20);
    std::set<int> used;
    // The last streets hold every kind, so a mix is the order of the kinds along the street as well.
    std::set<std::vector<int>> mixes;
    for (const auto& [rank, slots] : Ranks().m_Ranks) {
        std::set<int> kinds;
        std::vector<int> mix;
        for (const tagBusinessInRankConfig& slot : slots) {
            // Pushed before the id is checked, so the size is the slot's position counted from 1:
            // the first slot makes it 1 and must have id 1.
            mix.push_back(slot.BusinessId);
            // Slots are bought in the order of their ids, which the price formulas take as the index.
            EXPECT_EQ(slot.Id, static_cast<int>(mix.size())) << "rank " << +rank << " numbers its slots out of order";
            EXPECT_TRUE(kinds.insert(slot.BusinessId).second)
                << "rank " << +rank << " has business " << slot.BusinessId << " twice";
            used.insert(slot.BusinessId);
        }
        // The insert reports false when the same sequence is already there. Order counts, so 1, 2,
        // 4 and 2, 1, 4 are two mixes.
        EXPECT_TRUE(mixes.insert(mix).second) << "rank " << +rank << " repeats the mix of an earlier street";
        EXPECT_GE(Ranks().m_MapSizes.at(rank).y, 1920) << "rank " << +rank;
        EXPECT_TRUE(RewardExists(Ranks().GetPrestigeRewardId(rank))) << "rank " << +rank;
    }
    // Both the businesses on the streets and those in the config must equal this set, so a slot
    // cannot name an unknown business and a configured one cannot go unused. Adding a business
    // means extending this list too.
    const std::set<int> named{1, 2, 4, 5, 8, 9, 12, 13, 15, 17, 19, 20};
    EXPECT_EQ(used, named);
    std::set<int> configured;
    for (const auto& [id, kind] : BusinessConfig::instance().m_BusinessMap) configured.insert(id);
    EXPECT_EQ(configured, named);
}

TEST_F(Streets, EveryKindOfBusinessHasItsNameBuildingAndIcon) {
    for (const auto& [id, kind] : BusinessConfig::instance().m_BusinessMap) {
        const std::string number = std::to_string(id);
        // The type is the line that a capo's ManagerType is matched with in the tutorial tests
        // below, so a value outside the range would leave a business without a line.
        EXPECT_TRUE(kind.Type >= 1 && kind.Type <= 3) << "business " << id;
        EXPECT_TRUE(HasText("txt_business_name_" + number)) << "business " << id;
        EXPECT_TRUE(HasSprite("icon_building_" + number)) << "business " << id;
        EXPECT_TRUE(HasPrefab("Prefabs/Building/Building_" + number)) << "business " << id;
    }
}

TEST_F(Streets, EverySlotCanBeTakenAndShowsWhatItGives) {
    // Every rule runs on a slot even after an earlier one has failed, so each lambda must cope
    // with a missing reward or an empty item list by itself.
    Check<Slot>(
        AllSlots(), NameSlot,
        {
            {"is bought with cash, taken by fight or both",
             [](const Slot& s) { return s.row->BuyOption >= BO_BuyWithCash && s.row->BuyOption <= BO_All; }},
            {"costs at most the 50 cash that a street starts with, or can be taken by fight, if it is the first",
             [](const Slot& s) {
                 // Slots other than the first pass at once. A first slot at 80 cash fails if cash
                 // is the only way to get it, and passes if a fight can take it as well.
                 return s.row->Id != 1 || s.row->BuyCost <= 50 || s.row->BuyOption != BO_BuyWithCash;
             }},
            {"has a price that is a finite number above 0",
             [](const Slot& s) { return std::isfinite(s.row->BuyCost) && s.row->BuyCost > 0; }},
            {"has defenders, if it can be taken by fight",
             [](const Slot& s) { return s.row->BuyOption == BO_BuyWithCash || !s.row->EnemyVec.empty(); }},
            {"has at most five defenders", [](const Slot& s) { return s.row->EnemyVec.size() <= 5; }},
            {"is automated from a level of 1 or more", [](const Slot& s) { return s.row->AutoReqManagerLevel >= 1; }},
            {"shows a take-over reward that is one item of type IT_Business",
             [](const Slot& s) {
                 const std::vector<tagItemOnce> items = RewardItems(s.row->RewardId);
                 // The size is tested first, which keeps the index valid when the reward is
                 // missing.
                 return items.size() == 1 && ItemType(items[0].ItemID) == IT_Business;
             }},
            {"shows a take-over item whose id is no capo's, since the claim would pay that capo",
             [](const Slot& s) {
                 const std::vector<tagItemOnce> items = RewardItems(s.row->RewardId);
                 // An empty list passes here, because the rule before has reported it already and
                 // one fault should not be listed twice.
                 return items.empty() || !ManagerConfig::instance().GetManager(items[0].ItemID);
             }},
            {"shows a take-over reward with the icon of its own business",
             [](const Slot& s) {
                 const std::vector<tagItemOnce> items = RewardItems(s.row->RewardId);
                 // Both an empty reward and an unknown item end as null, which fails the rule. For
                 // business 4 the item must carry icon_building_4.
                 const tagItemConfig* item = items.empty() ? nullptr : Common().FindItem(items[0].ItemID);
                 return item && item->ItemIcon == "icon_building_" + std::to_string(s.row->BusinessId);
             }},
        });
}

TEST_F(Streets, EveryRankRunsItsOwnMissionsInOrder) {
    // Equal sizes, together with the check below that each mission rank is also a street, mean
    // that no street is left without missions.
    ASSERT_EQ(Missions().m_Ranks.size(), Ranks().m_Ranks.size());
    for (const auto& [rank, missions] : Missions().m_Ranks) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        EXPECT_TRUE(Ranks().m_Ranks.contains(rank));
        ASSERT_FALSE(missions.empty());
        // Missions join in the order of the file, and ids restart at 1 in each rank.
        EXPECT_EQ(Missions().m_MapMinMissionID.at(rank), 1);
        EXPECT_EQ(Missions().m_MapMaxMissionID.at(rank), static_cast<int>(missions.size()));
        // Ids must equal the position plus 1, so in a rank of 6 missions they read 1 to 6 without
        // a gap or a swap.
        for (std::size_t i = 0; i < missions.size(); ++i) EXPECT_EQ(missions[i].MissionID, static_cast<int>(i) + 1);
        const int join = Missions().m_MapMaxJoinMissionSum.at(rank);
        // A join of 0 would start no mission, and one above the number of missions would ask for
        // more than the rank has.
        EXPECT_TRUE(join >= 1 && join <= static_cast<int>(missions.size()));
        EXPECT_LE(Missions().m_MapMinCapoLevel.at(rank), Missions().m_MapMaxCapoLevel.at(rank));
        EXPECT_GE(Missions().m_MapMinCapoLevel.at(rank), 1);
    }
}

TEST_F(Streets, EveryMissionCanBeMetAndCounted) {
    // Kept in a variable because the list is used twice: by the rules for single missions, and
    // below to count the kinds over all ranks.
    const std::vector<Task> tasks = AllMissions();
    Check<Task>(
        tasks, NameTask,
        {
            {"is of a kind from 1 to 16", [](const Task& t) { return t.row->EventID >= 1 && t.row->EventID <= 16; }},
            {"has a goal, unless it is of kind 1 to 3, which work one out",
             [](const Task& t) { return t.row->FinishValue > 0 || t.row->EventID <= ET_Spend_Cigar; }},
            {"has a goal that is a finite number, not below 0",
             [](const Task& t) { return std::isfinite(t.row->FinishValue) && t.row->FinishValue >= 0; }},
            {"names a business of its street, if it is of kind 4, 9 or 10",
             [](const Task& t) {
                 // Written as an implication: a mission of another kind passes, and one of these
                 // three kinds passes only if its street has the business that BindParams names.
                 const int kind = t.row->EventID;
                 return (kind != ET_Upgrade_Busi && kind != ET_Take_Business && kind != ET_Automatic_Business) ||
                        Ranks().GetBusiness(static_cast<std::uint8_t>(t.rank), t.row->BindParams);
             }},
            {"binds 0, if it is of kind 11, 12 or 14, whose events bind 0",
             [](const Task& t) {
                 const int kind = t.row->EventID;
                 return (kind != ET_Upgrade_Capo && kind != ET_Exchange_Capo && kind != ET_Evolve_Capo) ||
                        t.row->BindParams == 0;
             }},
            {"asks for capos of level 2 or more, if it is of kind 13",
             [](const Task& t) { return t.row->EventID != ET_Own_Capo || t.row->BindParams >= 2; }},
            {"is not among the first missions of its rank, if it is of kind 13",
             [](const Task& t) { return t.row->EventID != ET_Own_Capo || t.row->MissionID > t.join; }},
            {"works a cash goal out from a slot of its street",
             [](const Task& t) {
                 if (t.row->EventID != ET_Collect_Cash || t.row->FinishValue > 0) return true;
                 // The slot sits in the millions of BindParams and the integer division drops the
                 // rest: 3000050 gives slot 3. Anything below 1000000 gives 0, which fails the
                 // lower bound.
                 const int slot = t.row->BindParams / 1000000;
                 return slot >= 1 &&
                        slot <= static_cast<int>(Ranks().m_Ranks.at(static_cast<std::uint8_t>(t.rank)).size());
             }},
            {"works a cigar goal out from a capo level of 1 or more",
             [](const Task& t) {
                 const int kind = t.row->EventID;
                 // BindParams matters only when the goal is left at 0; a mission with a goal of
                 // its own passes whatever it binds.
                 return (kind != ET_Collect_Cigar && kind != ET_Spend_Cigar) || t.row->FinishValue > 0 ||
                        t.row->BindParams >= 1;
             }},
            {"pays a reward that exists and shows an item",
             [](const Task& t) {
                 // Looks up just the first item, the one that the rule's text says is shown;
                 // further items are not checked here.
                 const std::vector<tagItemOnce> items = RewardItems(t.row->RewardID);
                 return !items.empty() && Common().FindItem(items[0].ItemID);
             }},
            {"pays a reward of the mission type",
             [](const Task& t) { return RewardType(t.row->RewardID) == RT_Mission; }},
            {"shows an icon that is a sprite", [](const Task& t) { return HasSprite(t.row->MissionIcon); }},
        });
    std::set<int> kinds;
    std::map<int, std::set<int>> kindsOfRank;
    for (const Task& task : tasks) {
        kinds.insert(task.row->EventID);
        kindsOfRank[task.rank].insert(task.row->EventID);
    }
    // The first rule keeps kinds within 1 to 16, so 16 different ones mean that none is left out.
    EXPECT_EQ(kinds.size(), 16u) << "some mission kind is never used";
    // Past the tutorial, a street asks for many different things.
    for (const auto& [rank, used] : kindsOfRank)
        EXPECT_TRUE(rank < 4 || used.size() >= 10) << "rank " << rank << " uses only " << used.size() << " kinds";
}

// A feature opens when the first key is paid (the safe shop), when the first mission of kind 6 appears (the fight
// tab), when fight 1-1 is won (the free safe), when the first capo card is paid or a safe can be opened (the capo
// tab), or at its rank.
TEST_F(Streets, NoMissionNeedsAFeatureThatIsStillLocked) {
    const tagSystemConfig& system = Common().m_SystemConfig;
    // These flags pass from rank to rank and are never reset, since what has been opened or paid
    // once stays so for the later streets.
    bool key = false, capo = false, fightTab = false;
    auto paysKey = [](int reward) { return Pays(reward, II_Key_Golden) || Pays(reward, II_Key_Mystery); };
    auto paysCapo = [](int reward) {
        // An item of the capo type with an amount below 1 does not count, as no whole card would
        // be paid.
        for (const tagItemOnce& item : RewardItems(reward))
            if (ItemType(item.ItemID) == IT_Capo && item.ItemNum >= 1) return true;
        return false;
    };
    for (const auto& [rank, missions] : Missions().m_Ranks) {
        // The rank's own reward is added before its missions are looked at, so the first mission
        // of a street may already rely on it.
        const int rankReward = Ranks().GetPrestigeRewardId(rank);
        key = key || paysKey(rankReward);
        capo = capo || paysCapo(rankReward);
        // A reward of this rank's missions surely came before a mission only when they run one at a time.
        const bool inTurn = Missions().m_MapMaxJoinMissionSum.at(rank) == 1;
        // keyHere and capoHere start afresh, as they hold what this rank's missions have paid so
        // far. fightWon takes over fightTab, so a fight mission of an earlier rank counts as won.
        bool keyHere = false, capoHere = false, fightWon = fightTab;
        for (const Mission& mission : missions) {
            const std::string where = "rank " + std::to_string(rank) + ", mission " + std::to_string(mission.MissionID);
            const bool hasKey = key || keyHere;
            // A key opens a safe, and a safe pays a capo's card.
            const bool hasCapo = capo || capoHere || hasKey;
            // Tests the mission against what was gained before it. Kinds that need no feature fall
            // to the default, so a new kind that does need one has to get a case here.
            switch (mission.EventID) {
                case ET_Pass_Fight: fightTab = true; break;
                case ET_Open_Safe: EXPECT_TRUE(hasKey) << where << " opens a safe before any key"; break;
                case ET_Open_FreeSafe:
                    EXPECT_TRUE(hasKey && fightWon) << where << " opens the free safe before fight 1-1 can be won";
                    break;
                case ET_Collect_Cigar:
                case ET_Collect_Cigar_Fight_Reward: EXPECT_TRUE(fightTab) << where << " needs the fight tab"; break;
                case ET_Use_Instant_Fight:
                    // Two conditions must hold: the tab has to be open and the rank reached. With
                    // a limit of 5, such a mission at rank 4 fails even if the tab has long been
                    // open.
                    EXPECT_TRUE(fightTab && rank >= system.RankActiveInstantFight)
                        << where << " needs the instant fight";
                    break;
                case ET_Exchange_Capo:
                    EXPECT_TRUE(hasCapo && rank >= system.RankActiveExchangeCapo) << where << " needs the exchange";
                    break;
                case ET_Spend_Cigar:
                case ET_Upgrade_Capo:
                case ET_Own_Capo:
                case ET_Evolve_Capo: EXPECT_TRUE(hasCapo) << where << " needs the capo tab"; break;
                default: break;
            }
            if (mission.EventID == ET_Pass_Fight) fightWon = true;
            // Comes after the switch, because a mission pays only once it is done: a safe mission
            // whose own reward is the first key must still fail.
            if (inTurn) {
                keyHere = keyHere || paysKey(mission.RewardID);
                capoHere = capoHere || paysCapo(mission.RewardID);
            }
        }
        // Once the rank is over, all its rewards count for the next one, in whatever order they
        // came. With three missions at once, a key from mission 1 does not help mission 2 here,
        // but helps every mission of the next rank.
        for (const Mission& mission : missions) {
            key = key || paysKey(mission.RewardID);
            capo = capo || paysCapo(mission.RewardID);
        }
    }
}

// The tutorial's talks name these missions, slots and rewards.
TEST_F(Streets, TheFirstThreeStreetsFollowTheTutorial) {
    for (int rank = 1; rank <= 3; ++rank) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        EXPECT_EQ(Missions().m_MapMaxJoinMissionSum.at(static_cast<std::uint8_t>(rank)), 1);
        for (const tagBusinessInRankConfig& slot : Ranks().m_Ranks.at(static_cast<std::uint8_t>(rank)))
            EXPECT_GT(slot.BuyCost, 0) << "slot " << slot.Id << " leaves its price to the formula";
        for (const Mission& mission : Missions().m_Ranks.at(static_cast<std::uint8_t>(rank)))
            EXPECT_TRUE(mission.EventID != ET_Collect_Cash || mission.FinishValue > 0)
                << "mission " << mission.MissionID << " leaves its goal to the formula";
    }
    // Fixed counts, so adding or removing a mission on these streets breaks the test and calls for
    // a look at the tutorial's talks.
    EXPECT_EQ(Missions().m_MapMaxMissionID.at(1), 6);
    EXPECT_EQ(Missions().m_MapMaxMissionID.at(2), 10);
    EXPECT_EQ(Missions().m_MapMaxMissionID.at(3), 13);
    EXPECT_TRUE(MissionOf(4, 5));

    // Rank 1: all bought with cash; take slot 1, collect cash, upgrade slot 1, take slot 2; no key and no capo.
    for (const tagBusinessInRankConfig& slot : Ranks().m_Ranks.at(1))
        EXPECT_EQ(slot.BuyOption, BO_BuyWithCash) << slot.Id;
    // Read from the table instead of written as numbers, so the street may change its businesses
    // as long as the missions follow.
    const int first = SlotOf(1, 1).BusinessId, second = SlotOf(1, 2).BusinessId;
    EXPECT_TRUE(Is(MissionOf(1, 1), ET_Take_Business, first));
    EXPECT_EQ(MissionOf(1, 2)->EventID, ET_Collect_Cash);
    EXPECT_TRUE(Is(MissionOf(1, 3), ET_Upgrade_Busi, first));
    EXPECT_TRUE(Is(MissionOf(1, 4), ET_Take_Business, second));
    for (const Mission& mission : Missions().m_Ranks.at(1))
        for (const tagItemOnce& item : RewardItems(mission.RewardID))
            EXPECT_TRUE(ItemType(item.ItemID) != IT_Key && ItemType(item.ItemID) != IT_Capo)
                << "rank 1, mission " << mission.MissionID << " pays item " << item.ItemID;

    // Rank 2: the rank pays one card of capo 1, the only card of the rank, who automates slot 1 at once.
    int capoOne = 0;
    // Adds up amounts and not rows, so one row of two cards fails just as two rows of one card do.
    for (const tagItemOnce& item : RewardItems(Ranks().GetPrestigeRewardId(2))) {
        if (ItemType(item.ItemID) != IT_Capo) continue;
        EXPECT_EQ(item.ItemID, 1) << "the reward of rank 2 pays another capo";
        capoOne += static_cast<int>(item.ItemNum);
    }
    EXPECT_EQ(capoOne, 1);
    for (const Mission& mission : Missions().m_Ranks.at(2))
        for (const tagItemOnce& item : RewardItems(mission.RewardID))
            EXPECT_NE(ItemType(item.ItemID), IT_Capo) << "rank 2, mission " << mission.MissionID << " pays a capo";
    const tagBusinessInRankConfig& automated = SlotOf(2, 1);
    EXPECT_EQ(automated.BuyOption, BO_BuyWithCash);
    // The line of the business must match that of capo 1, and the next check asks for level 1, so
    // a single card is enough to automate the slot.
    EXPECT_EQ(automated.businessConfig.Type, ManagerConfig::instance().GetManager(1)->ManagerType);
    EXPECT_EQ(automated.AutoReqManagerLevel, 1);
    EXPECT_TRUE(Is(MissionOf(2, 1), ET_Take_Business, automated.BusinessId));
    // Mission 3 automates the business that mission 1 takes; on this street missions run one at a
    // time, so it is owned by then.
    EXPECT_TRUE(Is(MissionOf(2, 3), ET_Automatic_Business, automated.BusinessId));
    EXPECT_TRUE(Is(MissionOf(2, 4), ET_Take_Business, SlotOf(2, 2).BusinessId));

    // Rank 3: two golden keys or more; the gun shop and the trattoria are taken by force; the first fight mission.
    double keys = 0;
    // Amounts are summed over the rows, so one row of two keys and two rows of one key both pass.
    for (const tagItemOnce& item : RewardItems(Ranks().GetPrestigeRewardId(3)))
        if (item.ItemID == II_Key_Golden) keys += item.ItemNum;
    EXPECT_GE(keys, 2);
    EXPECT_EQ(SlotOf(3, 1).BusinessId, 15);
    // Stops the test if either business is missing, because the next two checks dereference the
    // result.
    ASSERT_TRUE(Ranks().GetBusiness(3, 15) && Ranks().GetBusiness(3, 1));
    // Has to be BO_TakeByFight itself: BO_All would also let the player pay cash and skip the
    // fight.
    EXPECT_EQ(Ranks().GetBusiness(3, 15)->BuyOption, BO_TakeByFight);
    EXPECT_EQ(Ranks().GetBusiness(3, 1)->BuyOption, BO_TakeByFight);
    EXPECT_TRUE(Is(MissionOf(3, 1), ET_Take_Business, 15));
    ASSERT_TRUE(MissionOf(3, 6));
    EXPECT_EQ(MissionOf(3, 6)->EventID, ET_Pass_Fight);
    // Looks through all ranks for a fight mission that comes too early: one at rank 2, or mission
    // 5 of rank 3, fails, while mission 6 of rank 3 and later ones pass.
    for (const Task& task : AllMissions())
        EXPECT_FALSE(task.row->EventID == ET_Pass_Fight &&
                     (task.rank < 3 || (task.rank == 3 && task.row->MissionID < 6)))
            << "rank " << task.rank << ", mission " << task.row->MissionID
            << " comes before the first fight mission of the tutorial";
    const tagFightConfig* opening = CigarFightConfig::instance().GetFightConfig({1, 1});
    ASSERT_TRUE(opening);
    EXPECT_GT(opening->LevelCigarIncome, 0);
}

// On the tutorial's streets the capos are known: the card of Benny that rank 2 pays, and at rank 3 the two safes that
// its golden keys open before its first mission. A newcomer seats a capo of a business's line in each business of that
// line as it is taken, as its badge asks, and moves none: every automation mission finds a capo of its line free, for
// every draw of the scripted openings.
TEST_F(Streets, EveryAutomationOfTheTutorialFindsAFreeCapoOfItsLine) {
    // Declared outside the rank loop, so the capos paid on one street are still there on the next.
    std::vector<int> paid;
    for (int rank = 1; rank <= 3; ++rank) {
        for (const tagItemOnce& item : RewardItems(Ranks().GetPrestigeRewardId(static_cast<std::uint8_t>(rank))))
            if (ItemType(item.ItemID) == IT_Capo) paid.push_back(item.ItemID);
        // One family is one possible collection of capos. Before rank 3 there is a single one, as
        // no safe has been drawn from yet.
        std::vector<std::vector<int>> families{paid};
        if (rank == 3) {
            families.clear();
            // Pairs each first draw with each second one on top of the paid capos: three first and
            // four second draws would give twelve families, and all of them have to pass.
            for (const int first : SafeController::FIRST_OPENING)
                for (const int second : SafeController::SECOND_OPENING) {
                    families.push_back(paid);
                    families.back().insert(families.back().end(), {first, second});
                }
        }
        std::map<int, int> taken;  // Businesses of each line taken so far on the street.
        for (const Mission& mission : Missions().m_Ranks.at(static_cast<std::uint8_t>(rank))) {
            // Looked up for every mission, though BindParams names a business only for some kinds.
            // The pointer may therefore be null and is used only after the kind has been checked.
            const tagBusinessInRankConfig* business =
                Ranks().GetBusiness(static_cast<std::uint8_t>(rank), mission.BindParams);
            // Counts a business when its take mission comes up, so an automation mission sees the
            // businesses taken before it and not those still to come.
            if (mission.EventID == ET_Take_Business && business) ++taken[business->businessConfig.Type];
            if (mission.EventID != ET_Automatic_Business) continue;
            ASSERT_TRUE(business) << "rank " << rank << ", mission " << mission.MissionID;
            const int line = business->businessConfig.Type;
            for (const std::vector<int>& family : families) {
                // Counts the family's capos of the business's line. Since none is moved, each
                // taken business of that line holds one: with two taken, a family with two such
                // capos passes and one with a single capo fails.
                const auto capos = std::ranges::count_if(
                    family, [&](int capo) { return ManagerConfig::instance().GetManager(capo)->ManagerType == line; });
                EXPECT_GE(capos, taken[line])
                    << "rank " << rank << ", mission " << mission.MissionID << " (business " << mission.BindParams
                    << ") with the capos " << testing::PrintToString(family) << " asks for a capo to be moved";
            }
        }
    }
}

// A rank reward shows the multiplier, and is claimed only when it pays something more; the tutorial ends on the
// claim at rank 4, and no feature opens before the tutorial's streets are behind.
TEST_F(Streets, EveryRankRewardPaysSomethingAndNoFeatureOpensInTheTutorial) {
    for (const auto& [rank, reward] : Ranks().m_PrestigeRewardId) {
        // Leaves rank 1 out of both checks; that its reward row exists is asked by the first test.
        if (rank < 2) continue;
        bool more = false;
        // One item is enough, but it must have an amount above 0 and be neither the multiplier nor
        // of the null type.
        for (const tagItemOnce& item : RewardItems(reward))
            more = more || (ItemType(item.ItemID) != IT_IncomeMultiplier && ItemType(item.ItemID) != IT_Null &&
                            item.ItemNum > 0);
        EXPECT_TRUE(more) << "the reward of rank " << +rank << " pays only the multiplier";
        EXPECT_EQ(RewardType(reward), RT_NewRank) << "rank " << +rank;
    }
    const tagSystemConfig& s = Common().m_SystemConfig;
    // Listed by hand with their names, so that a failure says which feature is wrong. A new unlock
    // rank is not checked until it is added here.
    const std::pair<const char*, int> features[] = {
        {"RankActiveInstantFight", s.RankActiveInstantFight},
        {"RankActiveOffice", s.RankActiveOffice},
        {"RankActiveExchangeCapo", s.RankActiveExchangeCapo},
        {"RankActiveExclusiveContract", s.RankActiveExclusiveContract},
        {"RankActiveFreeGift", s.RankActiveFreeGift},
        {"RankActiveCollectCash", s.RankActiveCollectCash},
        {"RankActiveLuckySpin", s.RankActiveLuckySpin},
        {"RankActiveCleanTheStreetPack", s.RankActiveCleanTheStreetPack},
        {"RankActiveConquerTheWorld", s.RankActiveConquerTheWorld},
        {"RankActivePiggyBank", s.RankActivePiggyBank},
    };
    for (const auto& [name, rank] : features) {
        // The tutorial fills ranks 1 to 3, so 4 is the earliest rank allowed, and the last street
        // is the latest at which a feature can still be reached.
        EXPECT_GE(rank, 4) << name;
        EXPECT_LE(rank, Ranks().m_MaxRank) << name << " never opens";
    }
}

}  // namespace
}  // namespace ostrel
