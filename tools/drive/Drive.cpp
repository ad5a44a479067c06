/*
 * Turns a command line into one run of the game and an exit status. The flags fill the driver's
 * options, which must be complete before the driver is built from them; the driver then starts the
 * game, and the chosen subcommand plays it through that driver and the probe. Trouble during play
 * travels as a string, empty for success, so that one ending serves every command: finish the
 * game, then remove or name the data folder. The status is 0 for success or help, 1 for a failed
 * run and 2 for a command line that does not parse.
 */
#include "Drive.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Autoplay.h"
#include "Driver.h"
#include "Frames.h"
#include "Monkey.h"
#include "Script.h"
#include "Tour.h"
#include "app/DataLock.h"
#include "backends/host/HostFiles.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Blueprint.h"

namespace ostrel {
namespace {

// "2027-01-04T09:00:00", in UTC.
std::int64_t ParseStart(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "2027-01-04T09:00:00" fills six fields and passes, while
    // the same text with a "Z" after it fills seven and is refused, as is a text cut short.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) !=
            6 ||
        year < 2000 || year > 9000 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59) {
        throw std::runtime_error("the start \"" + text + "\" is not a time such as 2027-01-04T09:00:00");
    }
    return DateTime(year, month, day, hour, minute, second).Ticks();
}

// An unset or empty TMPDIR falls back to /tmp. mkdtemp writes the unique name over the six X's in
// place, so the pattern must be a writable string, and afterwards it holds the real path.
std::string TemporaryFolder() {
    const char* below = std::getenv("TMPDIR");
    std::string pattern = std::string(below && *below ? below : "/tmp") + "/ostrel-drive-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder in " + pattern);
    return pattern;
}

}  // namespace

int RunDrive(int argc, char** argv, const Program& program, const GameProbe& probe) {
    CLI::App flags("Plays Ostrel without a window, on a simulated clock, through pointer and key events.",
                   "ostrel-drive");
    Driver::Options options;
    std::string start = "2027-01-04T09:00:00", language = "en", window = "540x960", script;
    // Options write straight into these variables, so a flag left out keeps the value set above.
    flags.add_option("--data-dir", options.DataFolder, "Where the save is kept; a new folder by default")
        ->type_name("DIR");
    flags.add_option("--seed", options.Seed, "Seeds the game's random numbers")->type_name("N");
    flags.add_option("--start", start, "The clock's first reading, in UTC")->type_name("TIME");
    flags.add_option("--language", language, "The device's language: en, fr, id, it, ja, ko, pt, ru, es or th")
        ->type_name("CODE");
    flags.add_option("--window", window, "The size of the pictures that shot takes")->type_name("WxH");
    flags.add_flag("--developer", options.Developer, "Offers the developer's short cuts");
    // Exactly one subcommand must be given, so exactly one of the parsed() tests below holds.
    flags.require_subcommand(1);
    CLI::App* play = flags.add_subcommand("play", "Runs a script");
    play->add_option("FILE", script, "The script: one step a line")->required();
    int actions = 0;
    CLI::App* monkey = flags.add_subcommand("monkey", "Plays at random, from a new game and from late ones");
    monkey->add_option("--actions", actions, "How many actions")->required()->check(CLI::Range(1, 100'000'000));
    std::string folder;
    CLI::App* tour = flags.add_subcommand("tour", "Pictures of every screen reached, with a layout audit");
    tour->add_option("DIR", folder, "Where the pictures go")->required();
    // Autoplay never gets this zero: the option is required and must lie between 2 and 1000.
    int untilRank = 0;
    CLI::App* autoplay = flags.add_subcommand("autoplay", "A player who only sees and taps, up to a rank");
    autoplay->add_option("--until-rank", untilRank, "The rank to reach")->required()->check(CLI::Range(2, 1000));
    CLI::App* frames = flags.add_subcommand("frames", "Frame cost on the busiest street, as \"name value\" lines");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, with exit code 0; exit() then prints the help and returns
        // that 0.
        if (error.get_exit_code() == 0) return flags.exit(error);
        std::cerr << "ostrel-drive: " << error.what() << " (see --help)\n";
        return 2;
    }

    try {
        // The start, language, window and script are all checked before a temporary folder is
        // made, so a mistake in one of them leaves no folder behind. Such a mistake returns 1, not
        // 2, because the command line itself did parse.
        options.StartTicks = ParseStart(start);
        const std::optional<int> number = LanguageNumber(language);
        if (!number) throw std::runtime_error("there is no language \"" + language + "\"");
        options.Language = *number;
        std::tie(options.Width, options.Height) = ParseWindowSize(window);
        const std::string text = play->parsed() ? ReadFile(script) : "";
        // Must be noted before the next line fills in the folder; the ending relies on it to tell
        // a folder made here from the caller's own.
        const bool temporary = options.DataFolder.empty();
        if (temporary) options.DataFolder = TemporaryFolder();
        // Declared before the driver, so it is destroyed after it and the folder stays locked for
        // as long as the driver exists.
        const DataLock lock(options.DataFolder);

        // The program's resources stay as they are while it runs, so a restart need not read the prefabs again.
        Blueprint::KeepForProcess();
        Driver driver(options, program);
        std::string failure;
        // A failed start becomes a failure string instead of leaving the function, so Finish still
        // runs and a temporary folder is still named in the message.
        try {
            driver.Start();
            driver.CheckContent();
        } catch (const std::exception& error) {
            failure = std::string("step 0 (starting): ") + error.what();
        }
        if (failure.empty()) {
            if (play->parsed()) {
                failure = PlayScript(driver, probe, script, text, std::cout);
            } else if (monkey->parsed()) {
                failure = PlayMonkey(driver, probe, options.Seed, actions, std::cout);
            } else if (tour->parsed()) {
                failure = Tour(driver, probe, options.Seed, folder, std::cout);
            } else if (autoplay->parsed()) {
                failure = Autoplay(driver, probe, untilRank, std::cout);
            } else if (frames->parsed()) {
                failure = MeasureFrames(driver, probe, std::cout);
            }
        }
        // Comes before the folder is removed, since shutting the engine down can still save into
        // it.
        driver.Finish();
        // A folder of its own goes when all went well; after a failure it is kept, and named, to be looked into.
        if (failure.empty()) {
            // A folder given with --data-dir is never removed, whatever the outcome.
            if (temporary) std::filesystem::remove_all(options.DataFolder);
            return 0;
        }
        // One line for each failure, the tour's audit having many; the last says where the save is kept.
        std::istringstream lines(failure + (temporary ? " (the save is in " + options.DataFolder + ")" : ""));
        // With seed 7, a failure of "a" and "b" on two lines prints "ostrel-drive: seed 7, a" and
        // then "ostrel-drive: seed 7, b", the second ending with the folder if it is temporary.
        for (std::string line; std::getline(lines, line);)
            std::cerr << "ostrel-drive: seed " << options.Seed << ", " << line << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "ostrel-drive: seed " << options.Seed << ": " << error.what() << "\n";
        return 1;
    }
}

}  // namespace ostrel
