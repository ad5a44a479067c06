#include "Script.h"

#include <charconv>
#include <ostream>
#include <sstream>
#include <utility>

#include "Driver.h"

namespace ostrel {
namespace {

// Words part at spaces, except within double quotes, which a path with a space in it needs.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) throw StepFailure("a quote is not closed");
    if (inWord) words.push_back(word);
    return words;
}

// What follows the first word and the spaces after it.
std::string Rest(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t gap = line.find_first_of(" \t", first);
    const std::size_t rest = gap == line.npos ? line.npos : line.find_first_not_of(" \t", gap);
    return rest == line.npos ? "" : line.substr(rest);
}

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

void Run(Driver& driver, const std::string& line, std::ostream& listing) {
    const std::vector<std::string> words = Words(line);
    const std::string& command = words.front();
    const auto count = words.size();
    if (command == "wait") {
        Require(count == 2, "wait SECONDS");
        driver.Wait(static_cast<float>(Number(words[1])));
    } else if (command == "tap") {
        Require(count == 2 || count == 3, "tap PATH | tap X Y");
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
        driver.Type(Rest(line));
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
        const std::string text = Rest(Rest(line));
        driver.Expect(words[1], count == 2 ? std::nullopt : std::optional(text));
    } else if (command == "list") {
        Require(count == 1, "list");
        for (const std::string& shown : driver.List()) listing << shown << "\n";
    } else {
        throw StepFailure("there is no step \"" + command + "\"");
    }
}

}  // namespace

std::string PlayScript(Driver& driver, const std::string& name, const std::string& text, std::ostream& listing) {
    std::istringstream lines(text);
    int number = 0, step = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (const std::size_t hash = line.find('#'); hash != line.npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        if (line.ends_with('\r')) line.pop_back();
        ++step;
        try {
            Run(driver, line, listing);
            driver.CheckContent();
        } catch (const std::exception& failure) {
            return "step " + std::to_string(step) + " (" + name + ":" + std::to_string(number) + " \"" +
                   line.substr(line.find_first_not_of(" \t")) + "\"): " + failure.what();
        }
    }
    return "";
}

}  // namespace ostrel
