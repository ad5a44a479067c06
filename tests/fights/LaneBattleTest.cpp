/*
 * Checks how a LaneBattle shares damage out over its lanes, and which flags and verdicts follow
 * from it. The table-driven cases each build a battle from plain power and health figures, advance
 * it by one step and compare both sides' health and the outcome with the expected row. The other
 * tests look at one rule each, some of them setting flags on the fighters before they step. Every
 * battle is local to its test, so nothing carries over from one to the next.
 */
#include <gmock/gmock.h>

#include "game/fights/LaneBattle.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A fighter given by its power and health; an absent one is 0 health.
struct Side {
    Lanes<int> power{}, hp{};
};

// Fills the lanes straight from the figures, so no fight has to be set up around it. A lane given
// 0 health gets no fighter at all, which is not the same as a fighter who has fallen to 0.
struct Battle : LaneBattle {
    Battle(const Side& capos, const Side& enemies) {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            // The first argument runs from 1 for capos and from 101 for enemies, so no two
            // fighters share one.
            if (capos.hp[lane] > 0) Capos[lane].emplace(lane + 1, capos.power[lane], capos.hp[lane], capos.hp[lane]);
            if (enemies.hp[lane] > 0)
                Enemies[lane].emplace(lane + 101, enemies.power[lane], enemies.hp[lane], enemies.hp[lane]);
        }
    }
    static Lanes<float> Health(const Lanes<Fighter>& side) {
        Lanes<float> health{};
        // The -1 keeps an empty lane apart from a fallen fighter, whose CurHp reads 0.
        for (int lane = 0; lane < LANE_COUNT; ++lane) health[lane] = side[lane] ? side[lane]->CurHp : -1;
        return health;
    }
};

// Worked by hand from the spill rule; -1 marks an empty lane, and a step lasts one second.
struct SpillCase {
    const char* name;
    Side capos, enemies;
    Lanes<float> capoHealth, enemyHealth;
    bool ended, won;
};

// In the first row the enemy's 30 finds lane 2 empty and lanes 1 and 3 equally near and healthy,
// so lane 3 drops to 100 - 30 = 70. In the second, lane 1 takes 20 of the 50 and lane 3 the other
// 30. In the third, lane 0 takes 10 of the 100, lane 3, two lanes away, takes 15, and 75 are lost.
// A capo that falls still deals its full blow in that step, hence 1000 - 10 - 10 = 980.
const SpillCase SPILL_CASES[] = {
    {"OfTwoEqualNeighboursTheHigherLaneTakesIt",
     {{0, 10, 0, 10, 0}, {0, 100, 0, 100, 0}},
     {{0, 0, 30, 0, 0}, {0, 0, 1000, 0, 0}},
     {-1, 100, -1, 70, -1},
     {-1, -1, 980, -1, -1},
     false,
     false},
    {"TheWeakerNeighbourFallsFirstAndTheOtherTakesTheRest",
     {{0, 10, 0, 10, 0}, {0, 20, 0, 100, 0}},
     {{0, 0, 50, 0, 0}, {0, 0, 1000, 0, 0}},
     {-1, 0, -1, 70, -1},
     {-1, -1, 980, -1, -1},
     false,
     false},
    {"DamageGoesFurtherAwayAndWhatNobodyTakesIsLost",
     {{10, 0, 0, 10, 0}, {10, 0, 0, 15, 0}},
     {{0, 100, 0, 0, 0}, {0, 1000, 0, 0, 0}},
     {0, -1, -1, 0, -1},
     {-1, 980, -1, -1, -1},
     true,
     false},
    {"BothSidesFallingTogetherIsALoss",
     {{0, 0, 10, 0, 0}, {0, 0, 10, 0, 0}},
     {{0, 0, 10, 0, 0}, {0, 0, 10, 0, 0}},
     {-1, -1, 0, -1, -1},
     {-1, -1, 0, -1, -1},
     true,
     false},
    {"ACapoFacingNobodyStillHitsTheNearestEnemies",
     {{40, 0, 0, 0, 0}, {500, 0, 0, 0, 0}},
     {{0, 0, 1, 0, 0}, {0, 0, 30, 0, 0}},
     {499, -1, -1, -1, -1},
     {-1, -1, 0, -1, -1},
     true,
     true},
    {"WithoutEnemiesTheFightIsWonAtOnce",
     {{5, 0, 0, 0, 0}, {50, 0, 0, 0, 0}},
     {},
     {50, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1},
     true,
     true},
    {"AnEmptyLineUpLosesAtOnce",
     {},
     {{0, 0, 10, 0, 0}, {0, 0, 100, 0, 0}},
     {-1, -1, -1, -1, -1},
     {-1, -1, 100, -1, -1},
     true,
     false},
};

class SpillRule : public testing::TestWithParam<SpillCase> {};

TEST_P(SpillRule, GivesTheHandWorkedHealth) {
    const SpillCase& c = GetParam();
    Battle battle(c.capos, c.enemies);
    // Power counts per second, so a step of 1 deals exactly the figure in the row.
    battle.Step(1, 0.5f);
    EXPECT_THAT(Battle::Health(battle.Capos), ElementsAreArray(c.capoHealth));
    EXPECT_THAT(Battle::Health(battle.Enemies), ElementsAreArray(c.enemyHealth));
    EXPECT_EQ(battle.CheckEndFight(), c.ended);
    // The verdict is only asked for once the fight is over; in the rows that go on, won carries no
    // meaning.
    if (c.ended) {
        EXPECT_EQ(battle.CheckWin(), c.won);
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, SpillRule, testing::ValuesIn(SPILL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LaneBattle, AFighterThatFallsKeepsTheMomentAndItsHealthBeforeTheStep) {
    // The same line-up as the second row of the table, so lane 1 falls in the first step. The
    // second argument of Step is the moment that a fall records, and TraceHp holds the 20 health
    // from before the blow.
    Battle battle({{0, 10, 0, 10, 0}, {0, 20, 0, 100, 0}}, {{0, 0, 50, 0, 0}, {0, 0, 1000, 0, 0}});
    battle.Step(1, 0.75f);
    const tagPlayerFight& fallen = *battle.Capos[1];
    EXPECT_TRUE(fallen.bDead);
    EXPECT_FLOAT_EQ(fallen.TimeEffectBeforeDead, 0.75f);
    EXPECT_FLOAT_EQ(fallen.TraceHp, 20);
    // A dead fighter stays at 0, and no longer takes or deals damage.
    battle.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(battle.Capos[1]->CurHp, 0);
    // A later step must not overwrite the moment of the fall, so it stays 0.75 and does not become
    // 0.25.
    EXPECT_FLOAT_EQ(battle.Capos[1]->TimeEffectBeforeDead, 0.75f);
    // Lane 3 had 70 left after the first step and now takes the full 50.
    EXPECT_FLOAT_EQ(battle.Capos[3]->CurHp, 20);
}

TEST(LaneBattle, ADodgingCapoTakesNothingButShieldsTheLanesBehindIt) {
    Battle battle({{0, 10, 10, 0, 0}, {0, 50, 50, 0, 0}}, {{200, 40, 0, 0, 0}, {1000, 1000, 0, 0, 0}});
    battle.Capos[1]->bDodge = true;
    battle.Step(1);
    // Lane 0's 200 meets the dodger's 50, which vanish, then lane 2's 50; the last 100 are lost.
    EXPECT_THAT(Battle::Health(battle.Capos), ElementsAre(-1, 50, 0, -1, -1));
    // Lane 1 counts its 50, and lane 0, where no capo stands, carries the 100 that hit nobody as a
    // debt: -100 + 50 = -50.
    EXPECT_THAT(battle.CompensationHPCapos, ElementsAre(-100, 50, 0, 0, 0));
    // The sum counts what was lost, so the player loses with a capo standing.
    EXPECT_TRUE(battle.CheckEndFight());
    EXPECT_FALSE(battle.CheckWin());
}

TEST(LaneBattle, AHeadshotDoublesTheDamageAlsoWhereItSpills) {
    Battle battle({{10, 0, 0, 0, 0}, {100, 0, 0, 0, 0}}, {{0, 1, 0, 0, 0}, {0, 100, 0, 0, 0}});
    battle.Capos[0]->bX2Damage = true;
    // Lane 0 faces nobody, so the blow lands in lane 1: 10 power, doubled, over half a second is
    // 10 * 2 * 0.5 = 10.
    battle.Step(0.5f);
    EXPECT_FLOAT_EQ(battle.Enemies[1]->CurHp, 90);
}

TEST(LaneBattle, SkillsAreRolledForLivingCaposAndCancelledWithoutAnEnemyOpposite) {
    Battle battle({{10, 10, 10, 0, 0}, {100, 100, 100, 0, 0}}, {{10, 0, 10, 0, 0}, {100, 0, 100, 0, 0}});
    for (Fighter& capo : battle.Capos) {
        // A chance of 1 makes each roll succeed, so a flag that is false afterwards was held back
        // by a rule and not by luck.
        if (capo) capo->fHeadshotChange = capo->fDodgeChange = 1;
    }
    battle.Capos[2]->bDead = true;
    // Set as if left over from an earlier round. The roll has to clear it, since the dead capo
    // opposite lands no headshot.
    battle.Enemies[2]->bGotHeadshot = true;
    battle.Seed(7);
    battle.GenerateSkill();
    EXPECT_TRUE(battle.Capos[0]->bX2Damage && battle.Capos[0]->bDodge);
    EXPECT_TRUE(battle.Enemies[0]->bGotHeadshot);
    EXPECT_FALSE(battle.Capos[1]->bX2Damage || battle.Capos[1]->bDodge);
    EXPECT_FALSE(battle.Capos[2]->bX2Damage || battle.Enemies[2]->bGotHeadshot);
}

TEST(LaneBattle, TheSameSeedRollsTheSameSkills) {
    const auto rolls = [](std::uint64_t seed) {
        Battle battle({{10, 0, 0, 0, 0}, {100, 0, 0, 0, 0}}, {{10, 0, 0, 0, 0}, {100, 0, 0, 0, 0}});
        // An even chance leaves both outcomes open; at 0 or 1 different seeds would give the same
        // list.
        battle.Capos[0]->fHeadshotChange = battle.Capos[0]->fDodgeChange = 0.5f;
        battle.Seed(seed);
        std::vector<int> drawn;
        for (int second = 0; second < 32; ++second) {
            battle.GenerateSkill();
            // Packs both flags into one number: 0 for neither, 1 for a dodge, 2 for a headshot, 3
            // for both.
            drawn.push_back(battle.Capos[0]->bX2Damage * 2 + battle.Capos[0]->bDodge);
        }
        return drawn;
    };
    EXPECT_EQ(rolls(3), rolls(3));
    EXPECT_NE(rolls(3), rolls(4));
}

TEST(LaneBattle, TheUpperHandOfALane) {
    // The sign is seen from the capo's side: 1 when stronger, 0 when level, -1 when weaker. The
    // dead and the absent both count as no power, so lane 3, a dead capo against nobody, gives 0,
    // and lane 4, nobody against 10, gives -1.
    Battle battle({{20, 10, 10, 10, 0}, {1, 1, 1, 1, 0}}, {{10, 10, 20, 0, 10}, {1, 1, 1, 0, 1}});
    battle.Capos[3]->bDead = true;
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(0), 1);
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(1), 0);
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(2), -1);
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(3), 0);
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(4), -1);
    battle.Enemies[2]->bDead = true;
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(2), 1);
    battle.Capos[2]->bDead = true;
    EXPECT_EQ(battle.CheckCapoFightPowerHigher(2), 0);
}

}  // namespace
}  // namespace ostrel
