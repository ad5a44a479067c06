/*
 * Plays a text script against the driver, line by line, and stops at the first step that fails.
 * Each line is split into words, the first of which picks a branch that checks the word count,
 * converts the arguments and calls the driver or the probe. Bad input is reported by throwing
 * StepFailure, and the outer loop turns exceptions into the returned line. Words keep their end
 * positions, so that steps with free text can take the rest of the line unsplit.
 */
#include "Script.h"

#include <charconv>
#include <limits>
#include <ostream>
#include <sstream>

#include "Drive.h"
#include "Driver.h"
#include "engine/scene/Scene.h"

namespace ostrel {
namespace {

constexpr double LATE_START_AWAY = 60;  // Seconds from the save of a late game to its next start, as the monkey's.

// The text comes without its quotes, so its length does not tell where the word ended; After needs
// the position in the line itself.
struct Word {
    std::string text;
    std::size_t end;  // Where the word stops in its line.
};

// Split at spaces; a word in double quotes may hold spaces, as the names of some nodes do.
std::vector<Word> Words(const std::string& line) {
    std::vector<Word> words;
    for (std::size_t at = line.find_first_not_of(" \t"); at != line.npos; at = line.find_first_not_of(" \t", at)) {
        // Only a quote that begins a word opens a quoted one: a"b stays one word with the quote in
        // it.
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == line.npos) throw StepFailure("a quote is not closed");
            words.push_back({line.substr(at + 1, close - at - 1), close + 1});
            at = close + 1;
        } else {
            // The last word may have no space after it: the search then gives npos, which the
            // minimum turns into the line's length.
            const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
            words.push_back({line.substr(at, end - at), end});
            at = end;
        }
    }
    return words;
}

// The line after that word, as it stands.
std::string After(const std::string& line, const Word& word) {
    const std::size_t rest = line.find_first_not_of(" \t", word.end);
    return rest == line.npos ? "" : line.substr(rest);
}

// The whole word must be consumed, so "3s" and "+3" fail as well as "-1".
double Number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
        throw StepFailure("\"" + word + "\" is not a number of zero or more");
    return value;
}

void Require(bool right, const char* usage) {
    if (!right) throw StepFailure(std::string("usage: ") + usage);
}

// "late SECONDS" holds each callback of the service back; any other words name its fault, as the monkey does.
template <typename Service>
void Turn(Service& service, const std::vector<std::string>& words, const std::string& faults, const char* usage) {
    Require(words.size() >= 2, usage);
    if (words[1] == "late") {
        Require(words.size() == 3, usage);
        // NextFault is left as it is, so a delay and a fault can be set by two steps.
        service.DelaySeconds = Number(words[2]);
        return;
    }
    // The words are joined by single spaces before they are compared, and only an exact match sets
    // the fault.
    std::string named;
    for (std::size_t word = 1; word < words.size(); ++word) named += (word > 1 ? " " : "") + words[word];
    for (const auto& [fault, name] : Service::FAULTS) {
        if (named == name) {
            service.NextFault = fault;
            return;
        }
    }
    throw StepFailure("\"" + named + "\" is none of " + faults);
}

template <typename Service>
std::string Names() {
    std::string names;
    for (const auto& [fault, name] : Service::FAULTS)
        names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return names;
}

// The line must hold at least one word, since front() is taken unchecked; PlayScript skips blank
// lines first.
void Run(Driver& driver, const GameProbe& probe, const std::string& line, std::ostream& listing) {
    const std::vector<Word> parts = Words(line);
    std::vector<std::string> words;
    for (const Word& part : parts) words.push_back(part.text);
    const std::string& command = words.front();
    const auto count = words.size();
    if (command == "wait") {
        Require(count == 2, "wait SECONDS");
        driver.Wait(static_cast<float>(Number(words[1])));
    } else if (command == "tap") {
        Require(count == 2 || count == 3, "tap PATH | tap X Y");
        // A path with a space must be quoted, or its two parts would be read as coordinates.
        if (count == 2) {
            driver.Tap(words[1]);
        } else {
            driver.Tap(Vec2{static_cast<float>(Number(words[1])), static_cast<float>(Number(words[2]))});
        }
    } else if (command == "drag") {
        Require(count == 3, "drag PATH PATH");
        driver.Drag(words[1], words[2]);
    } else if (command == "back") {
        Require(count == 1, "back");
        driver.Back();
    } else if (command == "type") {
        Require(count >= 2, "type TEXT");
        // The text is taken raw from the line: quotes and repeated spaces in it are passed on as
        // they stand.
        driver.Type(After(line, parts[0]));
    } else if (command == "background") {
        Require(count == 1, "background");
        driver.Background();
    } else if (command == "foreground") {
        Require(count == 1, "foreground");
        driver.Foreground();
    } else if (command == "restart") {
        Require(count == 2, "restart SECONDS_AWAY");
        driver.Restart(Number(words[1]));
    } else if (command == "shot") {
        Require(count == 2 && words[1].ends_with(".png"), "shot FILE.png");
        driver.Shot(words[1]);
    } else if (command == "expect") {
        Require(count >= 2, "expect PATH [TEXT]");
        // The path is unquoted but the text is raw: in expect "A B" "x y" the second pair of
        // quotes belongs to the text.
        driver.Expect(words[1], count == 2 ? std::nullopt : std::optional(After(line, parts[1])));
    } else if (command == "videos") {
        Turn(driver.Videos(), words, Names<FlakyAds>(), "videos FAULT | videos late SECONDS");
    } else if (command == "store") {
        Turn(driver.Shop(), words, Names<FlakyStore>(), "store FAULT | store late SECONDS");
    } else if (command == "follow") {
        Require(count == 2 || (count >= 3 && words[1] == "until"), "follow RANK | follow until PATH [TEXT]");
        if (!probe.Follow) throw StepFailure("this game has no follower");
        if (words[1] != "until") return probe.Follow(driver, static_cast<int>(Number(words[1])), {});
        const std::string path = words[2];
        const std::optional<std::string> text = count == 3 ? std::nullopt : std::optional(After(line, parts[2]));
        // No rank stops it: it plays on until the node shows, or fails where it gets stuck.
        probe.Follow(driver, std::numeric_limits<int>::max(), [&] {
            // A StepFailure means that the node does not show yet and lets the play go on; other
            // exceptions are not caught here. The path and the text are held by reference, so the
            // condition must not be called after this branch ends.
            try {
                driver.Expect(path, text);
                return true;
            } catch (const StepFailure&) {
                return false;
            }
        });
    } else if (command == "late") {
        Require(count == 2, "late NUMBER");
        if (!probe.MakeLate) throw StepFailure("this game has no late game");
        probe.MakeLate(static_cast<int>(Number(words[1])));
        driver.Restart(LATE_START_AWAY);
    } else if (command == "audit") {
        Require(count <= 2, "audit [PATH]");
        // With a path, only what is wrong with that node or those below it.
        const std::string under = count == 2 ? driver.Shown(words[1]).Path() : std::string();
        // Problems are gathered before the throw, so one failure names all that match.
        std::string problems;
        for (const std::string& problem : driver.Audit(probe.Topmost ? probe.Topmost() : nullptr)) {
            if (!problem.starts_with(under)) continue;
            problems += (problems.empty() ? "" : "; ") + problem;
        }
        if (!problems.empty()) throw StepFailure(problems);
    } else if (command == "list") {
        Require(count == 1, "list");
        for (const std::string& shown : driver.List()) listing << shown << "\n";
    } else {
        throw StepFailure("there is no step \"" + command + "\"");
    }
}

}  // namespace

std::string PlayScript(Driver& driver, const GameProbe& probe, const std::string& name, const std::string& text,
                       std::ostream& listing) {
    std::istringstream lines(text);
    int number = 0, step = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // The cut comes before the splitting, so a # inside quotes starts a comment too, and
        // spaces before it stay in a raw text.
        if (const std::size_t hash = line.find('#'); hash != line.npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        if (line.ends_with('\r')) line.pop_back();
        ++step;
        try {
            Run(driver, probe, line, listing);
            // Checked within the same try, so a fault in the content after a step is reported as
            // that step's failure.
            driver.CheckContent();
        } catch (const std::exception& failure) {
            return "step " + std::to_string(step) + " (" + name + ":" + std::to_string(number) + " \"" +
                   line.substr(line.find_first_not_of(" \t")) + "\"): " + failure.what();
        }
    }
    return "";
}

}  // namespace ostrel
