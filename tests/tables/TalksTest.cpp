#include "ShippedTables.h"

namespace ostrel {
namespace {

// A talk of the tutorial that sends the player to one mission: the row that it stands for, and what the talk quotes
// of it. business 0 is none; goal 0 is any.
struct Talk {
    const char* key;
    int rank, mission;
    EventTargetType kind;
    int business;
    double goal;
    const char* quote;  // Beside the business's name, which the talk also quotes.
};

class TalkTable : public ShippedTables {};

TEST_F(TalkTable, TheTutorialsTalksQuoteTheMissionsThatTheyStandFor) {
    const Talk talks[] = {
        {"ET_Mission_1_2", 1, 1, ET_Take_Business, 2, 1, ""},
        {"ET_Mission_3", 1, 3, ET_Upgrade_Busi, 2, 5, "level 5"},
        {"ET_Mission_4_2", 1, 4, ET_Take_Business, 1, 1, ""},
        {"ET_Mission_5_2", 1, 5, ET_Upgrade_Busi, 2, 25, "level 25"},
        {"ET_Mission_6_2", 1, 6, ET_Collect_Cash, 0, 8000, "8,000"},
        {"ET_Rank_2_Mission_1_2", 2, 1, ET_Take_Business, 4, 1, ""},
        {"ET_Rank_2_Mission_2", 2, 2, ET_Upgrade_Busi, 4, 10, "level 10"},
        {"ET_Rank_2_Mission_3_2", 2, 3, ET_Automatic_Business, 4, 1, "Benny"},
        {"ET_Rank_2_Mission_4", 2, 4, ET_Take_Business, 8, 1, ""},
        {"ET_Rank_2_Mission_6", 2, 6, ET_Upgrade_Capo, 0, 0, "level Benny up"},
        {"ET_Rank_2_Mission_9", 2, 9, ET_Take_Business, 5, 1, ""},
        {"ET_Rank_2_Mission_10", 2, 10, ET_Upgrade_Busi, 5, 10, "level 10"},
        {"ET_Rank_3_Mission_1_2", 3, 1, ET_Take_Business, 15, 1, "take the shop"},
        {"ET_Rank_3_Mission_4", 3, 4, ET_Automatic_Business, 9, 1, "level 2"},
        {"ET_Rank_3_Mission_6_2", 3, 6, ET_Pass_Fight, 0, 1, "win a cigar fight"},
        {"ET_Rank_3_Mission_7_2", 3, 7, ET_Open_Safe, 0, 1, "open a safe"},
        {"ET_Rank_3_Mission_9_1", 3, 9, ET_Take_Business, 1, 1, ""},
        {"ET_Rank_3_Mission_10", 3, 10, ET_Own_Capo, 0, 2, "two capos at level 5"},
        {"ET_Rank_3_Mission_11", 3, 11, ET_Upgrade_Busi, 1, 50, "level 50"},
        {"ET_Rank_3_Mission_12_2", 3, 12, ET_Collect_Cigar_Fight_Reward, 0, 1, "claim"},
        {"ET_Rank_3_Mission_13", 3, 13, ET_Take_Business, 12, 1, "Buy it"},
    };
    const LocalizeManager::Texts& texts = LocalizeManager::Instance().GetTexts();
    for (const Talk& talk : talks) {
        const std::string where = std::string(talk.key) + ", for rank " + std::to_string(talk.rank) + ", mission " +
                                  std::to_string(talk.mission);
        const Mission* mission = Missions().Find(static_cast<std::uint8_t>(talk.rank), talk.mission);
        ASSERT_TRUE(mission) << where;
        EXPECT_EQ(mission->EventID, talk.kind) << where;
        EXPECT_TRUE(!talk.business || mission->BindParams == talk.business) << where << " names another business";
        EXPECT_TRUE(talk.goal == 0 || mission->FinishValue == talk.goal) << where << " quotes another goal";
        ASSERT_TRUE(texts.contains(talk.key)) << where;
        const std::string& text = texts.at(talk.key);
        EXPECT_NE(text.find(talk.quote), std::string::npos) << where << " does not say \"" << talk.quote << "\"";
        if (talk.business) {
            const std::string name = Localize("txt_business_name_" + std::to_string(talk.business));
            EXPECT_NE(text.find(name), std::string::npos) << where << " does not name " << name;
        }
    }
}

// The talks that name a price, a level, a capo or a feature, and the rows that must agree.
TEST_F(TalkTable, TheTutorialsTalksAgreeWithTheStreetsAndFeatures) {
    const LocalizeManager::Texts& texts = LocalizeManager::Instance().GetTexts();
    auto says = [&](const char* key, const std::string& quote) {
        return texts.contains(key) && texts.at(key).find(quote) != std::string::npos;
    };
    // "Save up 300 and buy it": the Trattoria, slot 2 of the first street.
    EXPECT_TRUE(says("ET_Mission_4_3", "300"));
    EXPECT_EQ(Ranks().GetBusiness(1, 1)->BuyCost, 300);
    EXPECT_EQ(Ranks().GetBusiness(1, 1)->BuyOption, BO_BuyWithCash);
    // Benny Knuckles is capo 1, whose card rank 2 pays, and muscle is his line of business.
    EXPECT_TRUE(says("ET_Rank_2_Mission_1_1", ManagerConfig::instance().GetManager(1)->Name));
    EXPECT_EQ(ManagerConfig::instance().GetManager(1)->ManagerType, Ranks().GetBusiness(2, 4)->businessConfig.Type);
    // The golden keys of rank 3 open two safes, and the Gun Shop and the Trattoria will not sell.
    EXPECT_TRUE(says("ET_Rank_3_Mission_1_1", "two safes"));
    EXPECT_TRUE(Pays(Ranks().GetPrestigeRewardId(3), II_Key_Golden));
    EXPECT_EQ(Ranks().GetBusiness(3, 15)->BuyOption, BO_TakeByFight);
    EXPECT_EQ(Ranks().GetBusiness(3, 1)->BuyOption, BO_TakeByFight);
    // "A capo of level 2 or more in the Cab Company to automate it".
    EXPECT_EQ(Ranks().GetBusiness(3, 9)->AutoReqManagerLevel, 2);
    // "Have two capos at level 5".
    EXPECT_EQ(Missions().Find(3, 10)->BindParams, 5);
    // The Jazz Club is bought.
    EXPECT_NE(Ranks().GetBusiness(3, 12)->BuyOption, BO_TakeByFight);
    // Rank 4 opens the office and runs three missions at once.
    EXPECT_TRUE(says("ET_Rank_4_Mission_1_1", "Office"));
    EXPECT_EQ(Common().m_SystemConfig.RankActiveOffice, 4);
    EXPECT_TRUE(says("ET_Rank_4_Mission_1_2", "three missions at once"));
    EXPECT_EQ(Missions().m_MapMaxJoinMissionSum.at(4), 3);
}

}  // namespace
}  // namespace ostrel
