/*
 * Starts a program with its output sent to two files in /tmp, then polls for its end and gathers
 * status and text into one Outcome. The constructor forks and returns at once in the test; Wait,
 * OutputSoFar and the destructor work from the process id and the two paths. The destructor
 * deletes the files, so the text must be read before then.
 */
#include "Programs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace ostrel {

std::filesystem::path ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Running::Running(const std::vector<std::string>& command, const Environment& environment) {
    static int counter = 0;
    const std::string stem = "/tmp/ostrel-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    out_ = stem + ".out";
    err_ = stem + ".err";
    pid_ = fork();
    // The parent leaves here; all below runs in the child, which must end in execvp or _exit and
    // never return into the test.
    if (pid_ != 0) return;
    // The graphics drivers that SDL loads keep memory to the end and are unloaded before a leak check could name
    // them. The engine's own leaks are checked in the tests that run it in their own process.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    for (const auto& [name, value] : environment) {
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    if (!freopen(out_.c_str(), "w", stdout) || !freopen(err_.c_str(), "w", stderr) || !freopen("/dev/null", "r", stdin))
        _exit(126);
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

// Once ended_ is set the process has been reaped and its id may belong to another, so it is not
// signalled.
Running::~Running() {
    if (!ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove(out_);
    std::filesystem::remove(err_);
}

std::string Running::OutputSoFar() const { return ReadWhole(out_); }

Outcome Running::Wait(double seconds) {
    if (ended_) return *ended_;
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > due) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An exit code of 1 arrives as 256 and is unpacked to 1; death by a signal and the timeout's
    // -1 both give -1.
    ended_ = Outcome{status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(out_), ReadWhole(err_)};
    return *ended_;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
    std::string pattern = "/tmp/ostrel-test-XXXXXX";
    path_ = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace ostrel
