#include "Tour.h"

#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>

#include "Drive.h"
#include "Driver.h"
#include "Monkey.h"
#include "Script.h"
#include "platform/Clock.h"

namespace ostrel {
namespace {

constexpr int TOUR_ACTIONS = 4500;
constexpr float OPENING_SECONDS = 0.6f;  // Longer than any board's opening.
constexpr double LATE_START_AWAY = 60;
constexpr std::int64_t DAY = 86'400 * Clock::TICKS_PER_SECOND, MORNING = 9 * 3600 * Clock::TICKS_PER_SECOND;
constexpr const char* PREPARE_STEP =
    "prepare";  // Seconds between the making of a late game and its start from the save.

// A screen's name as a file name.
std::string FileName(int number, const std::string& screen) {
    std::string name = (number < 10 ? "0" : "") + std::to_string(number) + "-";
    for (const char c : screen) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name + ".png";
}

// Takes the picture of each screen the first time that it is shown, and audits it.
class Camera {
public:
    Camera(Driver& driver, const GameProbe& probe, const std::string& folder)
        : driver_(driver), probe_(probe), folder_(folder) {}

    void Look() {
        if (!probe_.Shown) return;
        std::vector<std::string> fresh;
        for (const std::string& screen : probe_.Shown()) {
            if (!Has(screen)) fresh.push_back(screen);
        }
        if (fresh.empty()) return;
        driver_.Wait(OPENING_SECONDS);
        driver_.CheckContent();
        const std::vector<std::string> shown = probe_.Shown();
        for (const std::string& screen : fresh) {
            if (std::find(shown.begin(), shown.end(), screen) == shown.end() || Has(screen)) continue;
            shot_.insert(screen);
            // A screen taken again keeps its number.
            auto known = std::find(order_.begin(), order_.end(), screen);
            if (known == order_.end()) known = order_.insert(order_.end(), screen);
            const std::string file = folder_ + "/" + FileName(static_cast<int>(known - order_.begin()) + 1, screen);
            driver_.Shot(file);
            for (const std::string& problem : driver_.Audit(probe_.Topmost ? probe_.Topmost() : nullptr)) {
                if (told_.insert(problem).second) problems_.push_back(screen + " (" + file + "): " + problem);
            }
        }
    }

    bool Has(const std::string& screen) const { return shot_.contains(screen); }
    // The screen is taken again the next time that it shows.
    void Retake(const std::string& screen) { shot_.erase(screen); }
    void Problem(const std::string& problem) { problems_.push_back(problem); }
    const std::vector<std::string>& Order() const { return order_; }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    Driver& driver_;
    const GameProbe& probe_;
    std::string folder_;
    std::set<std::string> shot_;
    std::vector<std::string> order_, problems_;
    std::set<std::string> told_;  // A fault of something that many screens show is told once.
};

void Prepare(Driver& driver, const TourStop& stop, Camera& camera) {
    stop.Prepare();
    driver.Wait(OPENING_SECONDS);
    camera.Look();
}

// Plays the stop on a late game of its own, a step at a time, and looks for new screens after each; returns the step
// that failed, or nothing.
std::string Visit(Driver& driver, const GameProbe& probe, const TourStop& stop, Camera& camera, std::ostream& listing) {
    try {
        // The outside services work again, as the monkey may have left them failing.
        driver.Videos().NextFault = FlakyAds::Fault::None;
        driver.Shop().NextFault = FlakyStore::Fault::None;
        driver.Videos().DelaySeconds = 0;
        driver.Shop().DelaySeconds = 0;
        // The next morning, wherever random play left the clock: the hours that a stop's steps let pass then end on the
        // same day, with no calendar of a new day over what they tap.
        const std::int64_t now = driver.ClockTicks();
        driver.SetClock(now - now % DAY + DAY + MORNING);
        driver.StartAfresh();
        camera.Look();
        AwaitReady(driver, probe);
        if (probe.MakeLate) probe.MakeLate(stop.Late);
        driver.Restart(LATE_START_AWAY);
        AwaitReady(driver, probe);
        if (probe.AtHome) {
            if (std::string lost = WalkHome(driver, probe); !lost.empty()) return "before its steps, " + lost;
        }
        camera.Look();
        if (stop.Prepare && stop.Steps.find(PREPARE_STEP) == stop.Steps.npos) Prepare(driver, stop, camera);
    } catch (const std::exception& error) {
        return std::string("before its steps: ") + error.what();
    }
    std::istringstream lines(stop.Steps);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line == PREPARE_STEP) {
            try {
                Prepare(driver, stop, camera);
            } catch (const std::exception& error) {
                return "at line " + std::to_string(number) + ": " + error.what();
            }
            continue;
        }
        const std::string failure = PlayScript(driver, probe, "line " + std::to_string(number), line, listing);
        if (!failure.empty()) return failure;
        try {
            camera.Look();
        } catch (const std::exception& error) {
            return "after line " + std::to_string(number) + ": " + error.what();
        }
    }
    return "";
}

std::string Names(const std::vector<std::string>& screens) {
    std::string names;
    for (const std::string& screen : screens) names += (names.empty() ? "" : ", ") + screen;
    return names;
}

}  // namespace

std::string Tour(Driver& driver, const GameProbe& probe, std::uint64_t seed, const std::string& folder,
                 std::ostream& report) {
    std::filesystem::create_directories(folder);
    Camera camera(driver, probe, folder);
    std::ostringstream unreached;
    const std::string failure = PlayMonkey(driver, probe, seed, TOUR_ACTIONS, unreached, [&] { camera.Look(); });
    if (!failure.empty()) return failure;
    // What play at random left out, by the ways that the game knows to it.
    for (const TourStop& stop : probe.Stops ? probe.Stops() : std::vector<TourStop>{}) {
        if (!stop.Retake &&
            std::all_of(stop.Screens.begin(), stop.Screens.end(), [&](auto& screen) { return camera.Has(screen); }))
            continue;
        if (stop.Retake) {
            for (const std::string& screen : stop.Screens) camera.Retake(screen);
        }
        if (const std::string lost = Visit(driver, probe, stop, camera, report); !lost.empty())
            camera.Problem("the way to " + Names(stop.Screens) + " fails: " + lost);
        for (const std::string& screen : stop.Screens) {
            if (!camera.Has(screen)) camera.Problem("the way to " + screen + " does not show it");
        }
    }
    report << "screens:";
    for (const std::string& screen : camera.Order()) report << " " << screen;
    std::vector<std::string> never;
    for (const std::string& screen : probe.All ? probe.All() : std::vector<std::string>{}) {
        if (!camera.Has(screen)) never.push_back(screen);
    }
    // Every screen must be shown: one that only luck reached needs a way of its own among the stops.
    for (const std::string& screen : never) camera.Problem(screen + " was never reached");
    report << "\nreached " << camera.Order().size() << " screens; never:";
    for (const std::string& screen : never) report << " " << screen;
    report << "\n";
    std::string lines;
    for (const std::string& problem : camera.Problems()) lines += (lines.empty() ? "" : "\n") + problem;
    return lines;
}

}  // namespace ostrel
