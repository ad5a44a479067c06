#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// Starts the programs that the build put beside the test, and reads what they said.
struct Outcome {
    int status = -1;  // The exit status; -1 for one that was killed or did not end in time.
    std::string out, err;
};

std::filesystem::path ProgramPath(const std::string& name);

// Environment entries with an empty value are removed from the program's environment.
using Environment = std::map<std::string, std::string>;

// A program under way, killed if it is still running when this is destroyed.
class Running {
public:
    Running(const std::vector<std::string>& command, const Environment& environment = {});
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    int Pid() const { return pid_; }
    // What it has written to its standard output so far.
    std::string OutputSoFar() const;
    // Waits at most that long for the end.
    Outcome Wait(double seconds);

private:
    int pid_ = -1;
    std::filesystem::path out_, err_;
    std::optional<Outcome> ended_;
};

inline Outcome RunProgram(const std::vector<std::string>& command, const Environment& environment = {},
                          double seconds = 60) {
    return Running(command, environment).Wait(seconds);
}

// A new empty folder, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string ReadWhole(const std::filesystem::path& path);
void WriteWhole(const std::filesystem::path& path, const std::string& text);

// One line of output: what the bad-input rules ask for.
MATCHER_P(IsOneLineSaying, words, "") {
    *result_listener << "is \"" << arg << "\"";
    return !arg.empty() && arg.find('\n') == arg.size() - 1 && arg.find(words) != std::string::npos;
}

}  // namespace ostrel
