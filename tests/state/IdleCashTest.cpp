/*
 * Checks how time away from the game turns into money. MeasureAwayTime limits the absence and
 * finds its boosted part; CalculateIdleCash then spends both on the businesses, adding to their
 * storage and moving their timers. The helpers build one business and one capo with round numbers,
 * so that each expected sum can be worked out by hand.
 */
#include "game/core/load/IdleCash.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

const DateTime SAVED(2027, 1, 4, 9, 0, 0);

TEST(IdleCash, TheTimeAwayIsCappedByTheCaposAndNeverNegative) {
    struct Case {
        const char* name;
        // Both are seconds counted from SAVED; a negative value lies before the save.
        double awaySeconds, boostEndAfterSave;
        int capos;
        double idle, boost;
        int cap;
    };
    // Each capo allows 1800 s, so three give a cap of 5400 and five hours (18000 s) are cut to
    // that. The boost is the part of the idle time before its end: 600 s of 3600, all 3600 when it
    // would last 9000, and none when it ended before the save. A clock set back gives no idle time
    // but leaves the cap at 7200.
    const Case cases[]{
        {"three capos, five hours away", 5 * 3600, -1e9, 3, 5400, 0, 5400},
        {"no boost stamp at all", 3600, (DateTime(1970, 1, 1) - SAVED).TotalSeconds(), 4, 3600, 0, 7200},
        {"a boost that ended before the save", 3600, -60, 4, 3600, 0, 7200},
        {"a boost ten minutes past the save", 3600, 600, 4, 3600, 600, 7200},
        {"a boost that outlasts the time away", 3600, 9000, 4, 3600, 3600, 7200},
        {"no capo", 3600, 600, 0, 0, 0, 0},
        {"the clock set back", -86400, 600, 4, 0, 0, 7200},
    };
    for (const Case& c : cases) {
        const AwayTime away =
            MeasureAwayTime(SAVED, SAVED.AddSeconds(c.awaySeconds), SAVED.AddSeconds(c.boostEndAfterSave), c.capos);
        EXPECT_EQ(away.idle, c.idle) << c.name;
        EXPECT_EQ(away.boost, c.boost) << c.name;
        EXPECT_EQ(away.cap, c.cap) << c.name;
    }
}

// One cycle of the business below earns p = 10 x 2 x 1.5 x 2 = 60; its capo makes that 3 times as much, and the
// income skill 1.5 times more again when it suits: 270.
constexpr double P = 60, CAPO = 3, SKILL = 1.5;

BusinessModel Business(float timer, int capoId = 0) {
    BusinessModel business;
    business.BusinessId = 104;
    business.BusinessType = 2;
    business.BaseProfit = 10;
    business.BusinessLevel = 2;
    business.ProfitMultiplier = 1.5;
    business.TimerInSeconds = 75;
    business.TimeCrunchRatio = 0.8f;  // A cycle of 60 s.
    business.TimerCurrent = timer;
    business.ManagerId = capoId;
    business.AutoReqManagerLevel = 10;
    // Storage that is not empty shows that income is added to it rather than replacing it.
    business.ProfitStorage = 5;
    return business;
}

// By default the capo matches the business by type and has no target. In the cases below a target
// decides before the type does: 104 brings the income skill despite type 3, and 105 withholds it
// despite type 2.
ManagerModel Capo(int id, int level, std::uint8_t type = 2, std::uint8_t target = 0) {
    ManagerModel capo;
    capo.ManagerId = id;
    capo.Level = level;
    capo.ManagerType = type;
    capo.BusinessTarget = target;
    capo.Skills = {3, 1};
    return capo;
}

struct Result {
    double credited, storage;
    float timer;
};

Result Pay(BusinessModel business, double idle, double boost, std::vector<ManagerModel> capos = {}) {
    OrderedMap<int, ManagerModel> roster;
    for (const ManagerModel& capo : capos) roster[capo.ManagerId] = capo;
    IdleRates rates;
    rates.rankMultiplier = 2;
    rates.capoMultiplier = [](const ManagerModel&) { return CAPO; };
    rates.incomeSkill = [](const ManagerModel&, std::uint8_t slot) {
        EXPECT_EQ(slot, 2);  // The income skill is in the second slot.
        return SKILL;
    };
    // CalculateIdleCash changes the businesses in place, so the copy in this container is read
    // back for the storage and the timer.
    std::deque<BusinessModel> businesses{business};
    const double credited = CalculateIdleCash(businesses, roster, idle, boost, rates);
    return {credited, businesses[0].ProfitStorage, businesses[0].TimerCurrent};
}

TEST(IdleCash, EachBusinessEarnsTheCyclesThatItCompletedAway) {
    const double p = P * CAPO * SKILL;
    struct Case {
        const char* name;
        BusinessModel business;
        double idle, boost;
        std::vector<ManagerModel> capos;
        double credited;
        float timer;
    };
    // The first case starts at 30 s: the boosted 600 s make 630, which is 10 cycles at double pay
    // with 30 s left, and the other 3000 s make 3030, 50 more cycles with 30 s left. Without a
    // capo of level 10 or above a business stops after one cycle with its timer at 60; that cycle
    // completes after 30 s, so a boost of 20 s misses it and one of 40 s doubles it.
    const Case cases[]{
        {"running by itself, boosted 600 s", Business(30, 7), 3600, 600, {Capo(7, 10)}, 2 * p * 10 + p * 50, 30},
        {"running by itself, no boost", Business(30, 7), 3600, 0, {Capo(7, 12)}, p * 60, 30},
        {"waiting for collection, boost ends first", Business(30), 3600, 20, {}, P, 60},
        {"waiting for collection, boosted through", Business(30), 3600, 40, {}, 2 * P, 60},
        {"a capo below the level runs one cycle", Business(30, 7), 3600, 0, {Capo(7, 9)}, p, 60},
        {"a cycle that does not complete", Business(30, 7), 20, 20, {Capo(7, 10)}, 0, 50},
        {"no capo and no cycle running", Business(0), 3600, 3600, {}, 0, 0},
        {"a capo of another type", Business(30, 7), 60, 0, {Capo(7, 10, 3)}, P * CAPO * 1, 30},
        {"a capo that targets this kind", Business(30, 7), 60, 0, {Capo(7, 10, 3, 104)}, p, 30},
        {"a capo that targets another kind", Business(30, 7), 60, 0, {Capo(7, 10, 2, 105)}, P * CAPO, 30},
        // A timer at the full cycle was paid before the save.
        {"already paid, waiting for collection", Business(60), 3600, 600, {}, 0, 60},
        {"already paid, running by itself", Business(60, 7), 3600, 0, {Capo(7, 10)}, p * 60, 0},
        {"already paid, by itself, boosted", Business(60, 7), 150, 90, {Capo(7, 10)}, 2 * p + p, 30},
    };
    for (const Case& c : cases) {
        const Result result = Pay(c.business, c.idle, c.boost, c.capos);
        EXPECT_DOUBLE_EQ(result.credited, c.credited) << c.name;
        EXPECT_DOUBLE_EQ(result.storage, 5 + c.credited) << c.name;
        EXPECT_FLOAT_EQ(result.timer, c.timer) << c.name;
    }
}

TEST(IdleCash, TheTotalAddsUpEveryBusiness) {
    // After 100 s the timers at 30 and 59 have each completed one cycle and wait, while the one at
    // 0 was not running and earns nothing: 2 x 60 = 120.
    std::deque<BusinessModel> businesses{Business(30), Business(0), Business(59)};
    IdleRates rates;
    rates.rankMultiplier = 2;
    EXPECT_DOUBLE_EQ(CalculateIdleCash(businesses, {}, 100, 0, rates), 2 * P);
    // The three businesses start with 5 each in storage, hence the 15.
    EXPECT_DOUBLE_EQ(businesses[0].ProfitStorage + businesses[1].ProfitStorage + businesses[2].ProfitStorage,
                     15 + 2 * P);
}

}  // namespace
}  // namespace ostrel
