#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <set>

#include "Drive.h"
#include "Driver.h"
#include "platform/Clock.h"

namespace ostrel {
namespace {

constexpr int HOME_EVERY = 40;    // Actions between two walks home.
constexpr int HOME_PRESSES = 25;  // Back keys that a walk home may take.
constexpr double DAY = 86'400;

class Monkey {
public:
    Monkey(Driver& driver, const GameProbe& probe, std::uint64_t seed, bool keepSettings)
        : driver_(driver), probe_(probe), random_(seed), keepSettings_(keepSettings) {}

    // One action; Doing() says what it is, even when it fails.
    void Act() {
        const int pick = Between(0, 99);
        if (keepSettings_ && probe_.ChoosesSettings && probe_.ChoosesSettings()) {
            doing_ = "back, to keep the settings";
            return driver_.Back();
        }
        if (pick < 34) return TapControl(false);
        // A second tap, or a finger let go elsewhere, could choose within a screen that has just opened.
        if (pick < 40) return TapControl(!keepSettings_);
        if (pick < 47) return TapAnywhere();
        if (pick < 53) return keepSettings_ ? TapControl(false) : DragAnywhere();
        if (pick < 64) {
            doing_ = "back";
            return driver_.Back();
        }
        if (pick < 80) {
            const float seconds = Between(0, 9) == 0 ? static_cast<float>(Between(30, 600)) : Seconds(0.05, 4);
            doing_ = "wait " + Number(seconds);
            return driver_.Wait(seconds);
        }
        if (pick < 84) {
            const double away = Between(0, 3) == 0 ? Seconds(60, 2 * DAY) : Seconds(0, 30);
            doing_ = "background for " + Number(away) + " s";
            driver_.Background();
            driver_.Away(away);
            return driver_.Foreground();
        }
        if (pick < 87) {
            const double away = Between(0, 2) == 0 ? Seconds(0, 3 * DAY) : Seconds(0, 120);
            doing_ = "restart " + Number(away);
            return driver_.Restart(away);
        }
        if (pick < 90) return Midnight();
        if (pick < 94) return SetClock();
        return FailServices();
    }
    const std::string& Doing() const { return doing_; }

    // Presses the back key until the player is home, as a lost player would; a tap on nothing in between.
    std::string GoHome() {
        // Back keys that changed nothing in a row: the screen on top holds the key, and is left by its buttons.
        int idle = 0;
        for (int press = 0; press < HOME_PRESSES; ++press) {
            if (probe_.AtHome()) return "";
            const bool keep = keepSettings_ && probe_.ChoosesSettings && probe_.ChoosesSettings();
            std::string button = probe_.WayHome && !keep ? probe_.WayHome() : "";
            if (button.empty() && idle >= 2 && probe_.WayOut && !keep) button = probe_.WayOut();
            const std::vector<std::string> before = probe_.Shown ? probe_.Shown() : std::vector<std::string>{};
            if (button.empty()) {
                driver_.Back();
            } else {
                driver_.Tap(button);
            }
            // Slower than a double press, which quits from home.
            driver_.Wait(1.5f);
            idle = button.empty() && probe_.Shown && probe_.Shown() == before ? idle + 1 : 0;
        }
        if (probe_.AtHome()) return "";
        std::string shown;
        for (const std::string& screen : probe_.Shown()) shown += (shown.empty() ? "" : ", ") + screen;
        return "the back key does not lead home from " + (shown.empty() ? std::string("this screen") : shown);
    }

    void Note() {
        if (probe_.Shown) {
            for (std::string& screen : probe_.Shown()) reached_.insert(std::move(screen));
        }
    }
    const std::set<std::string>& Reached() const { return reached_; }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Seconds(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    static std::string Number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
    static std::string Point(Vec2 point) { return Number(point.x) + " " + Number(point.y); }
    Vec2 AnyPoint() {
        return {static_cast<float>(Seconds(0, SCREEN_SIZE.x)), static_cast<float>(Seconds(0, SCREEN_SIZE.y))};
    }

    void TapControl(bool twice) {
        const std::vector<Vec2> targets = driver_.Targets();
        if (targets.empty()) return TapAnywhere();
        const Vec2 point = targets[Between(0, static_cast<int>(targets.size()) - 1)];
        doing_ = (twice ? "double tap " : "tap ") + Point(point);
        driver_.Tap(point);
        if (twice) driver_.Tap(point);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        doing_ = "tap " + Point(point);
        driver_.Tap(point);
    }

    void DragAnywhere() {
        const std::vector<Vec2> targets = driver_.Targets();
        const int count = static_cast<int>(targets.size());
        const Vec2 from = count == 0 || Between(0, 1) ? AnyPoint() : targets[Between(0, count - 1)];
        const Vec2 to = AnyPoint();
        const int moves = Between(1, 15);
        doing_ = "drag " + Point(from) + " to " + Point(to) + " in " + std::to_string(moves);
        driver_.Press(from, to, moves);
    }

    // The clock reaches midnight while the game runs: a new day, its tasks and its calendar.
    void Midnight() {
        doing_ = "midnight";
        const std::int64_t day = static_cast<std::int64_t>(DAY) * Clock::TICKS_PER_SECOND;
        const std::int64_t now = driver_.ClockTicks();
        driver_.SetClock(now - now % day + day - 2 * Clock::TICKS_PER_SECOND);
        driver_.Wait(3);
    }

    // The player sets the device's clock forwards or back, by minutes or by days.
    void SetClock() {
        const double by = Between(0, 1) ? Seconds(-600, 600) : Seconds(-3 * DAY, 3 * DAY);
        doing_ = "set the clock by " + Number(by) + " s";
        driver_.SetClock(driver_.ClockTicks() + std::llround(by * Clock::TICKS_PER_SECOND));
        driver_.Wait(0.5f);
    }

    // The outside services turn: videos that fail to show or once open, end early, are never ready or report each
    // callback twice; a store that fails to start or to sell, or delivers twice; and either of them slow to answer.
    void FailServices() {
        const double delay = Between(0, 3) == 0 ? Seconds(0, 10) : 0;
        const std::string slow = delay > 0 ? ", " + Number(delay) + " s late" : "";
        if (Between(0, 1)) {
            const auto& [fault, name] = FlakyAds::FAULTS[Between(0, static_cast<int>(std::size(FlakyAds::FAULTS)) - 1)];
            doing_ = std::string("videos ") + name + slow;
            driver_.Videos().NextFault = fault;
            driver_.Videos().DelaySeconds = delay;
        } else {
            const auto& [fault, name] =
                FlakyStore::FAULTS[Between(0, static_cast<int>(std::size(FlakyStore::FAULTS)) - 1)];
            doing_ = std::string("the store ") + name + slow;
            driver_.Shop().NextFault = fault;
            driver_.Shop().DelaySeconds = delay;
        }
    }

    Driver& driver_;
    const GameProbe& probe_;
    std::mt19937_64 random_;
    std::set<std::string> reached_;
    std::string doing_;
    bool keepSettings_;
};

}  // namespace

void AwaitReady(Driver& driver, const GameProbe& probe) {
    for (int second = 0; probe.Ready && !probe.Ready(); ++second) {
        if (second > 60) throw StepFailure("the game does not load");
        driver.Wait(1);
    }
}

std::string WalkHome(Driver& driver, const GameProbe& probe) { return Monkey(driver, probe, 0, false).GoHome(); }

std::string PlayMonkey(Driver& driver, const GameProbe& probe, std::uint64_t seed, int actions, std::ostream& report,
                       const std::function<void()>& watch) {
    Monkey monkey(driver, probe, seed, static_cast<bool>(watch));
    // A new player, then two late games, each from its own save.
    const int games = probe.MakeLate ? 3 : 1;
    int step = 0;
    for (int game = 0; game < games; ++game) {
        const int last = actions * (game + 1) / games;
        std::string action = game == 0 ? "a new game" : "a late game";
        try {
            if (game > 0) {
                driver.StartAfresh();
                AwaitReady(driver, probe);
                probe.MakeLate(static_cast<int>(seed % 1000) + game);
                driver.Restart(60);
            }
            AwaitReady(driver, probe);
            driver.CheckContent();
            monkey.Note();
            if (watch) watch();
        } catch (const std::exception& error) {
            return "step " + std::to_string(step) + " (" + action + "): " + error.what();
        }
        for (; step < last; ++step) {
            try {
                if (probe.AtHome && step % HOME_EVERY == HOME_EVERY - 1) {
                    action = "the way home";
                    if (std::string lost = monkey.GoHome(); !lost.empty()) throw StepFailure(lost);
                } else {
                    monkey.Act();
                    action = monkey.Doing();
                }
            } catch (const GameQuit&) {
                // The player left by the back key: the next start is from the save, as a player's would be.
                try {
                    driver.Restart(1);
                } catch (const std::exception& error) {
                    return "step " + std::to_string(step + 1) + " (a start after quitting): " + error.what();
                }
            } catch (const std::exception& error) {
                if (action != "the way home") action = monkey.Doing();
                return "step " + std::to_string(step + 1) + " (" + action + "): " + error.what();
            }
            try {
                // What the player would now see must be drawable: a sprite, a clip or a text that it lacks is a fault.
                // The list is built once an action, not in every frame, where it would cost many times the update.
                driver.BuildDrawList();
                driver.CheckContent();
                if (probe.Check) {
                    if (std::optional<std::string> broken = probe.Check()) throw StepFailure(*broken);
                }
                monkey.Note();
                if (watch) watch();
            } catch (const GameQuit&) {
                driver.Restart(1);
            } catch (const std::exception& error) {
                return "step " + std::to_string(step + 1) + " (after " + action + "): " + error.what();
            }
        }
    }
    if (probe.All) {
        std::vector<std::string> never;
        for (const std::string& screen : probe.All()) {
            if (!monkey.Reached().contains(screen)) never.push_back(screen);
        }
        report << "reached " << monkey.Reached().size() << " screens; never:";
        for (const std::string& screen : never) report << " " << screen;
        report << "\n";
    }
    return "";
}

}  // namespace ostrel
