#include "Tour.h"

#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>

#include "Drive.h"
#include "Driver.h"
#include "Monkey.h"

namespace ostrel {
namespace {

constexpr int TOUR_ACTIONS = 4500;
constexpr float OPENING_SECONDS = 0.6f;  // Longer than any board's opening.

// A screen's name as a file name.
std::string FileName(int number, const std::string& screen) {
    std::string name = (number < 10 ? "0" : "") + std::to_string(number) + "-";
    for (const char c : screen) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name + ".png";
}

}  // namespace

std::string Tour(Driver& driver, const GameProbe& probe, std::uint64_t seed, const std::string& folder,
                 std::ostream& report) {
    std::filesystem::create_directories(folder);
    std::set<std::string> shot;
    std::vector<std::string> order, problems;
    std::set<std::string> seen;  // A fault of something that many screens show is told once.
    const auto watch = [&] {
        if (!probe.Shown) return;
        std::vector<std::string> fresh;
        for (const std::string& screen : probe.Shown()) {
            if (!shot.contains(screen)) fresh.push_back(screen);
        }
        if (fresh.empty()) return;
        driver.Wait(OPENING_SECONDS);
        driver.CheckContent();
        const std::vector<std::string> shown = probe.Shown();
        for (const std::string& screen : fresh) {
            if (std::find(shown.begin(), shown.end(), screen) == shown.end() || shot.contains(screen)) continue;
            shot.insert(screen);
            order.push_back(screen);
            const std::string file = folder + "/" + FileName(static_cast<int>(order.size()), screen);
            driver.Shot(file);
            for (const std::string& problem : driver.Audit(probe.Topmost ? probe.Topmost() : nullptr)) {
                if (seen.insert(problem).second) problems.push_back(screen + " (" + file + "): " + problem);
            }
        }
    };
    std::ostringstream unreached;
    const std::string failure = PlayMonkey(driver, probe, seed, TOUR_ACTIONS, unreached, watch);
    report << "screens:";
    for (const std::string& screen : order) report << " " << screen;
    report << "\n" << unreached.str();
    if (!failure.empty()) return failure;
    std::string lines;
    for (const std::string& problem : problems) lines += (lines.empty() ? "" : "\n") + problem;
    return lines;
}

}  // namespace ostrel
