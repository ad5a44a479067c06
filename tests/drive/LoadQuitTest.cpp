// A quit at any moment of a load pays what the start owes exactly once: a start eight days on, on a new calendar day,
// with a contract season that ended unclaimed, offline income, idle cigars and tribute, and the day's allowances to
// refill, is cut at every 0.04 s of its load, started again at once, and ends with the balances and counts of the
// same start that ran to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "engine/runtime/Application.h"
#include "game/GameProbe.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/safes/FreeSafeController.h"
#include "platform/Preferences.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

constexpr double FRAME = 1.0 / 60, CUT_EVERY = 0.04, DAYS_AWAY = 8;
// Longer than any load: six waits of at most 0.4 s, and a frame for each of its other steps.
constexpr double LOAD_SECONDS = 3, SETTLED_SECONDS = 5;

using Tally = std::map<std::string, double>;

void Run(WholeGame& game, double seconds) {
    for (double run = 0; run < seconds - FRAME / 2; run += FRAME) {
        game.platform.Time.Advance(FRAME);
        game.engine->Frame(static_cast<float>(FRAME));
    }
}

// A game some weeks in, saved: the busiest street run by capos, the contract's first level earned on both tracks and
// left unclaimed, a colony and the cigar campaign paying, the free safe opened, and the day's allowances spent.
struct Saved {
    MemoryFiles disk;
    int diamonds = 0;
};

Saved PlayedUntilAway(std::uint64_t seed) {
    WholeGame game;
    game.platform.Time.Seed = seed;
    game.Start();
    Run(game, LOAD_SECONDS + 1);
    OstrelProbe().MakeBusiest();
    // What the street earns must show beside the purse: the short cuts' money would swallow it.
    GameHandler::instance().SetCash(0);
    FreeSafeController::instance().SetTimerWaitFreeSafe();
    Run(game, 2);
    ExclusiveContractController& contract = ExclusiveContractController::instance();
    contract.PurchaseUnlockPremiumSuccess();
    contract.AddContractPoint(150, true);
    GameDataModel& saved = SavedGame();
    const DateTime now = TimeUtil::Now();
    saved.CigarFight.LevelIncome = 4;
    saved.CigarFight.TimeClaim = now;
    saved.CigarFight.CurrentTimer = 0;
    ContinentModel& colony = saved.ConquerTheWorldData.Continents.begin()->second;
    colony.IsColony = colony.IsUnlock = true;
    colony.LevelIncome = 3;
    colony.TimeClaim = now;
    colony.CurrentTimer = 0;
    colony.MaxTimer = 8 * 3600;
    Preferences& prefs = Application::GetPreferences();
    for (const char* allowance :
         {ConstKeyPrefs::NUMBER_ADS_FREE_SAFE_PER_DAY, ConstKeyPrefs::NUMBER_ADS_FREE_SPIN_PER_DAY,
          ConstKeyPrefs::NUMBER_FREE_GIFT_PER_DAY, ConstKeyPrefs::NUMBER_ADS_HEAL_CAPO_PER_DAY,
          ConstKeyPrefs::NUMBER_VIDEO_BOOSTER_CTW_PER_DAY})
        prefs.SetInt(allowance, 0);
    const int diamonds = GameHandler::instance().CurrentDiamond;
    EXPECT_EQ(game.Quit(), 0);
    return {game.platform.Disk, diamonds};
}

// What the player has and what the day has counted, once the start is over.
Tally Count() {
    const GameHandler& hub = GameHandler::instance();
    const GameDataModel& game = SavedGame();
    Tally tally{{"cigars", hub.CurrentCigar},
                {"diamonds", hub.CurrentDiamond},
                {"income per second", hub.CurrentProfitPerSecond}};
    // Buildings that capos run collect by themselves, so the street's cash is what the player holds and can collect.
    double cash = hub.CurrentCash;
    for (const BusinessModel& business : game.Businesses) cash += business.ProfitStorage;
    tally["cash and stored profit"] = cash;
    tally["contract level"] = game.ExclusiveContract.ContractLevel;
    tally["contract points"] = game.ExclusiveContract.ContractPoint;
    tally["contract rewards earned"] = static_cast<double>(game.ExclusiveContract.ContractLevelRewards.size());
    tally["cigar income"] = game.CigarFight.TotalIncome;
    for (const auto& [id, continent] : game.ConquerTheWorldData.Continents)
        tally["tribute of continent " + std::to_string(id)] = continent.TotalIncome;
    for (const auto& [id, item] : game.Stashs) tally["stash item " + std::to_string(id)] = item.Value;
    for (const auto& [id, capo] : game.Managers) tally["cards of capo " + std::to_string(id)] = capo.CapoNumber;
    for (const DailyTaskModel& task : game.DailyTasks) tally["task " + std::to_string(task.TaskId)] = task.Value;
    const Preferences& prefs = Application::GetPreferences();
    for (const char* count :
         {ConstKeyPrefs::TOTAL_LOGIN_DAY, ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD, ConstKeyPrefs::PR_DAY_PLAY,
          ConstKeyPrefs::NUMBER_ADS_FREE_SAFE_PER_DAY, ConstKeyPrefs::NUMBER_ADS_FREE_SPIN_PER_DAY,
          ConstKeyPrefs::NUMBER_FREE_GIFT_PER_DAY, ConstKeyPrefs::NUMBER_ADS_HEAL_CAPO_PER_DAY,
          ConstKeyPrefs::NUMBER_VIDEO_BOOSTER_CTW_PER_DAY, "kcountofs"})
        tally[std::string("preference ") + count] = prefs.GetInt(count, -1);
    return tally;
}

// The start on that disk, quit after so many seconds (none: it runs on) and started again at once.
Tally StartAway(const MemoryFiles& disk, std::uint64_t seed, std::optional<double> quitAfter) {
    WholeGame game;
    game.platform.Disk = disk;
    game.platform.Time.Seed = seed;
    game.platform.Time.Advance(DAYS_AWAY * 86'400);
    game.Start();
    if (quitAfter) {
        Run(game, *quitAfter);
        EXPECT_EQ(game.Quit(), 0);
        game.Start();
    }
    Run(game, SETTLED_SECONDS);
    const Tally tally = Count();
    game.Kill();
    return tally;
}

// The street earns while it runs, and a cut run has run longer by the cut: a few seconds of income either way.
bool Near(const std::string& name, double found, const Tally& whole) {
    const double expected = whole.at(name);
    if (name != "cash and stored profit") return found == expected;
    return std::abs(found - expected) <= whole.at("income per second") * (LOAD_SECONDS + SETTLED_SECONDS);
}

TEST(LoadQuit, AQuitAtAnyMomentOfALoadPaysWhatTheStartOwesExactlyOnce) {
    std::random_device device;
    for (int round = 0; round < 2; ++round) {
        const std::uint64_t seed = device();
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::cout << "seed " << seed << "\n";
        const Saved saved = PlayedUntilAway(seed);
        const Tally whole = StartAway(saved.disk, seed, std::nullopt);
        // The start paid what the save was owed: more offline income than a few seconds of play make, the season's
        // diamonds, and the check-in's contract points.
        ASSERT_GT(whole.at("cash and stored profit"), 60 * whole.at("income per second"));
        ASSERT_GT(whole.at("diamonds"), saved.diamonds);
        ASSERT_EQ(whole.at("contract level"), 0);
        ASSERT_GT(whole.at("contract points"), 0);
        for (double cut = 0; cut < LOAD_SECONDS; cut += CUT_EVERY) {
            const Tally found = StartAway(saved.disk, seed, cut);
            for (const auto& [name, expected] : whole) {
                const auto figure = found.find(name);
                ASSERT_NE(figure, found.end()) << name;
                EXPECT_TRUE(Near(name, figure->second, whole))
                    << "quit after " << cut << " s: " << name << " is " << figure->second << ", not " << expected;
            }
        }
    }
}

}  // namespace
}  // namespace ostrel
