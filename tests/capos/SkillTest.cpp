/*
 * Checks how a capo's skills become factors: the table of values, the lookup that goes from a capo
 * and a business through his skill slots to a value, and the percentage shown for a shortened
 * cycle. The SkillFactors fixture holds one business, id 5 and type 2, and its tests vary the
 * capo. An empty result means that he brings no such skill, while 1 means that he has it but it
 * changes nothing yet.
 */
#include <gmock/gmock.h>

#include "Roster.h"
#include "game/capos/SkillManager.h"
#include "game/capos/ui/AssignManagerItem.h"

namespace ostrel {
namespace {

using testing::Optional;

TEST(Skills, ValueDependsOnSkillLevelAndRarityAlone) {
    struct Case {
        std::uint8_t level, rarity;
        double value;
    };
    // Level 0 is worth the neutral 1. Above it the value is the level plus 1, 2 or 4 for rarity 1,
    // 2 or 3, so level 12 at rarity 3 gives 16; a rarity outside that range gives 0.
    for (const Case& c : {Case{0, 0, 1},
                          {0, 1, 1},
                          {0, 3, 1},
                          {1, 1, 2},
                          {2, 1, 3},
                          {1, 2, 3},
                          {3, 2, 5},
                          {1, 3, 5},
                          {12, 3, 16},
                          {1, 0, 0},
                          {1, 4, 0}}) {
        EXPECT_EQ(SkillBase::GetValue(c.level, c.rarity), c.value) << +c.level << ' ' << +c.rarity;
    }
}

TEST(Skills, ManagerKnowsTheThreeSkills) {
    SkillManager& skills = SkillManager::instance();
    skills.Init();
    for (const std::uint8_t id : {1, 2, 3}) EXPECT_NE(skills.GetSkill(id), nullptr) << +id;
    EXPECT_EQ(skills.GetSkill(0), nullptr);
    EXPECT_EQ(skills.GetSkill(4), nullptr);
}

class SkillFactors : public testing::Test {
protected:
    SkillFactors() {
        maker.BusinessId = 5;
        maker.BusinessType = 2;
    }
    std::optional<double> Find(const ManagerModel* capo, ESkillID skill) const {
        return SkillManager::instance().FindFactor(capo, maker, skill);
    }

    Roster roster;
    BusinessModel maker;
};

TEST_F(SkillFactors, OnlyACapoThatSuitsTheBusinessBringsSkills) {
    ManagerModel& force = roster.Add(1, 3, 1, 1);
    force.Skills = {1};
    EXPECT_EQ(Find(&force, SID_INCREASE_INCOME), std::nullopt);
    EXPECT_EQ(Find(nullptr, SID_INCREASE_INCOME), std::nullopt);
    // Named for this business, whatever its type.
    force.BusinessTarget = 5;
    EXPECT_THAT(Find(&force, SID_INCREASE_INCOME), Optional(5.0));
    // Named for another one, although of the business's type.
    ManagerModel& maker2 = roster.Add(2, 3, 2, 1);
    maker2.Skills = {1};
    maker2.BusinessTarget = 6;
    EXPECT_EQ(Find(&maker2, SID_INCREASE_INCOME), std::nullopt);
    // A target of 0 names no business, so the type decides again.
    maker2.BusinessTarget = 0;
    EXPECT_THAT(Find(&maker2, SID_INCREASE_INCOME), Optional(5.0));
    EXPECT_EQ(Find(&maker2, SID_INVESTOR), std::nullopt);
}

TEST_F(SkillFactors, EachSkillTakesTheLevelOfTheFirstSlotThatHoldsIt) {
    // A legendary at level 65: slot 1 is at level 2, slot 2 at level 2, slot 3 at level 1.
    ManagerModel& capo = roster.Add(1, 3, 2, 1);
    capo.Level = 65;
    capo.Skills = {2, 1, 1};
    EXPECT_THAT(Find(&capo, SID_INVESTOR), Optional(6.0));
    // Income sits in slots 2 and 3. Slot 3 would give 1 + 4 = 5, so 6 shows that the first match
    // wins.
    EXPECT_THAT(Find(&capo, SID_INCREASE_INCOME), Optional(6.0));
    capo.Level = 64;
    EXPECT_THAT(Find(&capo, SID_INCREASE_INCOME), Optional(5.0));
    // A slot that is still locked holds a skill worth nothing yet.
    capo.Level = 14;
    capo.Skills = {1, 3};
    EXPECT_THAT(Find(&capo, SID_TIME_CRUNCHER), Optional(1.0));
}

TEST_F(SkillFactors, ACapoOfNoKnownRarityHasNoSkillLevel) {
    ManagerModel& odd = roster.Add(1, 0, 2, 1);
    odd.Level = 90;
    odd.Skills = {2};
    // The skill level stays 0, which keeps the factor at 1. Level 1 at rarity 0 would give 0,
    // which is no use as a divisor.
    EXPECT_THAT(Find(&odd, SID_INVESTOR), Optional(1.0));
    EXPECT_EQ(SkillManager::instance().GetDivisor(&odd, maker, SID_INVESTOR), 1);
}

TEST(Skills, ATimeCruncherShowsTheShareOfTheCycleItSavesInWholePerCent) {
    // The cut is 1 - 1 / value, rounded: 3 saves 66.7 and shows 67, 8 saves 87.5 and shows 88.
    for (const auto& [value, cut] : {std::pair{2.0, 50}, {3.0, 67}, {16.0, 94}, {8.0, 88}, {1.0, 0}}) {
        EXPECT_EQ(AssignManagerItem::ProductionTimeCut(value), cut) << value;
    }
}

}  // namespace
}  // namespace ostrel
