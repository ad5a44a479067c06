// What starting the game and leaving it open cost on a real display, beside the floor: an SDL window of the same size
// (540x960, or --window WxH) that only clears itself, measured in the same run. Each is started as a process of its
// own, three times, on a late game (a rank-12 street that ostrel-drive makes beforehand), and the medians are printed
// as "name value" lines:
//
//   first_frame_ms        from the start of the process to its first frame on screen, the floor's and the game's
//   playable_ms           from the start until the loading screen has gone, beside the load sequence's own waits
//   street_rss_mb         resident memory on the street, or after the floor's first seconds
//   board_cpu_share       the processor's time over real time with the board that greets the player open
//   street_cpu_share      the same on the street once every board has closed
//   tab_cpu_share         the same on the costliest of the other four tabs
//   floor_cpu_share       the same for the floor
//   minimised_frames      frames drawn in three seconds while the window is minimised
//   minimised_cpu_share   the processor's time over real time while minimised
//
// With --boards NAME,NAME..., it then opens each of those boards in turn over the street, as the board stands without
// anything that the game would give it first, and prints each one's share beside the floor's, the costliest first:
// --boards NewRank,OfflineCash,Take,PrestigeReward,RankBuildings,Reassign,BusinessDetail.
//
// Run under a display, such as xvfb-run -s "-screen 0 1080x1920x24" build/release/bin/ostrel-startup. A bare X server
// has no window manager to minimise the window; one started on it first, as openbox, does it as on a desktop:
// xvfb-run -s "-screen 0 1080x1920x24" sh -c 'openbox & sleep 1; build/release/bin/ostrel-startup'.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/Desktop.h"
#include "backends/sdl/SdlDisplay.h"
#include "engine/Engine.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/core/framework/Board.h"
#include "game/core/hud/GameUI.h"
#include "game/core/load/ui/LoadingPanelUI.h"
#include "game/core/state/PersistData.h"

extern char** environ;

namespace ostrel {
namespace {

constexpr int RUNS = 3;
constexpr double SETTLE_SECONDS = 5, MINIMISED_SECONDS = 3, GIVE_UP_SECONDS = 90;
// Each screen is left to settle, then measured.
constexpr double SCREEN_SETTLE_SECONDS = 2, SCREEN_SECONDS = 3;
// Each board of the sweep, and the time that it is given to close.
constexpr double BOARD_SETTLE_SECONDS = 1.5, BOARD_SECONDS = 2, BOARD_CLOSE_SECONDS = 2;
// The other tabs than the street, measured one after another.
constexpr EBottomPanel TABS[] = {BP_Capo, BP_SafeShop, BP_Office, BP_Fight};
// The waits of the load sequence that it does not announce: one, of at most this long.
constexpr double UNANNOUNCED_WAIT_MS = 400;

// On the clock that every process shares, in seconds.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor's time of the whole process, or of the calling thread alone.
double ProcessorSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec used{};
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Say(const char* name, double value) {
    std::printf("%s %.6f\n", name, value);
    std::fflush(stdout);
}

// The floor: a window that clears itself sixty times a second, on the renderer that the game's window gets.
int Floor(int width, int height) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) return 1;
    double first = 0, processor = 0;
    for (double start = Now(); Now() - start < SETTLE_SECONDS || !first;) {
        if (!processor && Now() - start > SETTLE_SECONDS - MINIMISED_SECONDS) processor = ProcessorSeconds();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!first) Say("first_frame", first = Now());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    Say("rss_mb", ResidentMegabytes());
    Say("floor_cpu_share", (ProcessorSeconds() - processor) / MINIMISED_SECONDS);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Follows the running game from inside it, a frame at a time, and reports what it sees.
class Watch : public Component {
public:
    void Begin(SdlDisplay& display, std::string boards) {
        display_ = &display;
        boardNames_ = "," + boards + ",";
        afterFonts_ = display.AfterPresent;
        display.AfterPresent = [this] {
            if (afterFonts_) afterFonts_();
            if (!frames_++) Say("first_frame", Now());
        };
        waits_ = PersistData::OnLoadingData.Subscribe(
            [this](const std::string&, float, float seconds) { announcedWaits_ += seconds; });
    }

private:
    static bool Playable() {
        const LoadingPanelUI* loading = Scene::Find<LoadingPanelUI>();
        if (!loading || !PersistData::Exists() || !PersistData::instance().bDataReady) return false;
        const Node* bar = loading->GetNode().TryFind("Main");
        return bar && !bar->IsActiveSelf();
    }

    void Update() override {
        const double now = Now();
        if (!begun_) begun_ = now;
        if (now - begun_ > GIVE_UP_SECONDS) {
            Say("gave_up", now - begun_);
            return Application::Quit();
        }
        if (!playable_) {
            if (!Playable()) return;
            Say("playable", playable_ = now);
            Say("announced_waits_ms", 1000 * announcedWaits_);
            return;
        }
        if (screen_ < SCREENS) {
            if (!screenFrom_) screenFrom_ = now;
            if (screen_ == STREET && !screenProcessor_) {
                // The street, once every board has closed and stayed closed.
                for (Board* board : Scene::instance().Root().GetAll<Board>()) {
                    if (board->IsShown()) {
                        board->Hide();
                        screenFrom_ = now;
                    }
                }
            }
            if (!screenProcessor_ && now - screenFrom_ > SCREEN_SETTLE_SECONDS) {
                screenProcessor_ = ProcessorSeconds();
                screenThread_ = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
                measuredFrom_ = now;
                updates_ = 0;
                repainted_ = 0;
                redrawn_ = 0;
            }
            ++updates_;
            repainted_ += display_->Repainted();
            redrawn_ += display_->Redrawn();
            if (now - screenFrom_ < SCREEN_SETTLE_SECONDS + SCREEN_SECONDS) return;
            const double share = (ProcessorSeconds() - screenProcessor_) / (now - measuredFrom_);
            const auto tell = [&](const std::string& name) {
                Say((name + "_cpu_share").c_str(), share);
                Say((name + "_own_share").c_str(),
                    (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - screenThread_) / (now - measuredFrom_));
                Say((name + "_fps").c_str(), updates_ / (now - measuredFrom_));
                Say((name + "_repainted").c_str(), repainted_ / updates_);
                Say((name + "_redrawn").c_str(), redrawn_ / updates_);
            };
            if (screen_ == BOARD) {
                Say("board_shown", Board::IsAnyShown());
                for (Board* board : Scene::instance().Root().GetAll<Board>()) {
                    if (board->IsShown()) Say(("greeted." + board->GetNode().Name()).c_str(), 1);
                }
                tell("board");
            } else if (screen_ == STREET) {
                Say("rss_mb", ResidentMegabytes());
                tell("street");
            } else if (share > tabShare_) {
                tabShare_ = share;
                tell("tab");
            }
            if (++screen_ >= STREET + 1 && screen_ < SCREENS) GameUI::instance().OpenTab(TABS[screen_ - STREET - 1]);
            screenFrom_ = screenProcessor_ = 0;
            return;
        }
        if (boardNames_.size() > 2 && !SweepBoards(now)) return;
        if (!minimiseAsked_) {
            GameUI::instance().OpenTab(BP_Street);
            SDL_MinimizeWindow(display_->NativeWindow());
            minimiseAsked_ = now;
            return;
        }
        if (!minimisedFrom_) {
            if (Engine::Current().IsMinimised()) {
                minimisedFrom_ = now;
                framesBefore_ = frames_;
                processorBefore_ = ProcessorSeconds();
            } else if (now - minimiseAsked_ > 1 && !told_) {
                // Without a window manager, as under a bare X server, nothing answers the request: the window is told
                // as a window manager would tell it.
                SDL_Event event{};
                event.type = SDL_WINDOWEVENT;
                event.window.event = SDL_WINDOWEVENT_MINIMIZED;
                event.window.windowID = SDL_GetWindowID(display_->NativeWindow());
                SDL_PushEvent(&event);
                told_ = true;
            }
            return;
        }
        if (now - minimisedFrom_ < MINIMISED_SECONDS) return;
        Say("minimised_frames", frames_ - framesBefore_);
        Say("minimised_cpu_share", (ProcessorSeconds() - processorBefore_) / (now - minimisedFrom_));
        Say("minimised_by_event", told_);
        Application::Quit();
    }

    // Opens each board over the street in turn, and tells its share. True once all have been.
    bool SweepBoards(double now) {
        if (!sweepBegun_) {
            sweepBegun_ = true;
            GameUI::instance().OpenTab(BP_Street);
            for (Board* board : Scene::instance().Root().GetAll<Board>()) {
                if (boardNames_.find("," + board->GetNode().Name() + ",") != std::string::npos)
                    boards_.emplace_back(board);
            }
            boardFrom_ = now;
            boardProcessor_ = 0;
            return false;
        }
        if (board_ >= boards_.size()) return true;
        Board* board = boards_[board_].Get();
        const double since = now - boardFrom_;
        if (!board) {
            ++board_;
            boardFrom_ = now;
            return false;
        }
        if (since < BOARD_CLOSE_SECONDS) return false;
        if (!boardShown_) {
            board->Show();
            boardShown_ = true;
            return false;
        }
        if (!boardProcessor_ && since > BOARD_CLOSE_SECONDS + BOARD_SETTLE_SECONDS) {
            boardProcessor_ = ProcessorSeconds();
            boardMeasuredFrom_ = now;
            updates_ = 0;
            repainted_ = redrawn_ = 0;
        }
        ++updates_;
        repainted_ += display_->Repainted();
        redrawn_ += display_->Redrawn();
        if (since < BOARD_CLOSE_SECONDS + BOARD_SETTLE_SECONDS + BOARD_SECONDS) return false;
        const std::string name = board->GetNode().Name();
        Say(("eachboard." + name).c_str(), (ProcessorSeconds() - boardProcessor_) / (now - boardMeasuredFrom_));
        Say(("eachboard_repainted." + name).c_str(), repainted_ / updates_);
        Say(("eachboard_redrawn." + name).c_str(), redrawn_ / updates_);
        board->Hide();
        boardShown_ = false;
        boardProcessor_ = 0;
        boardFrom_ = now;
        ++board_;
        return false;
    }

    // In turn: the board that greets the player, the street, and each of the other tabs.
    static constexpr int BOARD = 0, STREET = 1, SCREENS = STREET + 1 + std::size(TABS);

    SdlDisplay* display_ = nullptr;
    std::function<void()> afterFonts_;
    Subscription waits_;
    double announcedWaits_ = 0;
    int frames_ = 0, framesBefore_ = 0;
    int screen_ = BOARD, updates_ = 0;
    double repainted_ = 0, redrawn_ = 0;
    double begun_ = 0, playable_ = 0, screenFrom_ = 0, screenProcessor_ = 0, measuredFrom_ = 0, tabShare_ = 0,
           minimiseAsked_ = 0, minimisedFrom_ = 0, processorBefore_ = 0, screenThread_ = 0;
    bool told_ = false;
    std::string boardNames_;
    bool sweepBegun_ = false, boardShown_ = false;
    std::vector<Handle<Board>> boards_;
    std::size_t board_ = 0;
    double boardFrom_ = 0, boardProcessor_ = 0, boardMeasuredFrom_ = 0;
};

// The real game in the real desktop shell, on a data folder of its own.
int Game(const std::string& folder, const std::string& window, const std::string& boards) {
    const std::string data = folder + "/data", settings = folder + "/settings.conf";
    std::ofstream(settings) << "# The defaults.\n";
    std::vector<std::string> words{"ostrel", "--window", window, "--data-dir", data, "--settings", settings};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    Say("main", Now());
    return RunDesktop(static_cast<int>(argv.size()), argv.data(),
                      {[boards](const DesktopSettings&) {
                           Say("shell_ready", Now());
                           StartGame(GameSettings{});
                           Say("scene_built", Now());
                           auto* display = dynamic_cast<SdlDisplay*>(Application::GetPlatform().canvas);
                           if (!display) throw std::runtime_error("the game draws in no window");
                           Scene::instance().Root().CreateChild("StartupWatch").Add<Watch>().Begin(*display, boards);
                       },
                       FirstPages(), FirstXml(), MainPrefab()});
}

// Starts this program again as the child that measures one of the two, and reads its lines. The times that it
// gives are made relative to the moment it was started.
std::map<std::string, double> Measure(const std::string& self, const std::vector<std::string>& child) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{self, "--child"};
    words.insert(words.end(), child.begin(), child.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const double started = Now();
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + self);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char block[4096];
    for (ssize_t count; (count = read(out[0], block, sizeof block)) > 0;) text.append(block, count);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(child.front() + " failed: " + text);
    std::map<std::string, double> found;
    char name[64];
    double value = 0;
    for (const char* line = text.c_str(); std::sscanf(line, "%63s %lf", name, &value) == 2;) {
        found[name] = value;
        line = std::strchr(line, '\n');
        if (!line) break;
        ++line;
    }
    if (found.contains("gave_up")) throw std::runtime_error(child.front() + " never became playable");
    for (const char* time : {"main", "shell_ready", "scene_built", "first_frame", "playable"}) {
        if (found.contains(time)) found[time] = 1000 * (found[time] - started);
    }
    return found;
}

// A late game in the folder, made by ostrel-drive beside this program: a rank-12 street, saved.
void MakeLate(const std::string& self, const std::filesystem::path& folder) {
    const std::string drive = (std::filesystem::path(self).parent_path() / "ostrel-drive").string();
    const std::string script = (folder / "late.txt").string();
    std::ofstream(script) << "wait 8\nlate 9\nwait 2\n";
    std::vector<std::string> words{drive, "--seed", "1", "--data-dir", (folder / "data").string(), "play", script};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, drive.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("ostrel-drive could not make a late game with " + drive);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int Compare(const std::string& self, int runs, const std::string& window, const std::string& boards) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::map<std::string, std::vector<double>> floor, game;
    for (int run = 0; run < runs; ++run) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("ostrel-startup-" + std::to_string(getpid()) + "-" + std::to_string(run));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        MakeLate(self, folder);
        for (const auto& [name, value] : Measure(self, {"floor", window})) floor[name].push_back(value);
        std::vector<std::string> child{"game", folder.string(), window};
        if (!boards.empty()) child.push_back(boards);
        for (const auto& [name, value] : Measure(self, child)) game[name].push_back(value);
        std::filesystem::remove_all(folder);
    }
    const auto both = [&](const char* name, const char* key) {
        const double ours = Median(game[key]), theirs = Median(floor[key]);
        std::printf("%s %.3g floor %.3g ratio %.2f\n", name, ours, theirs, ours / theirs);
    };
    both("first_frame_ms", "first_frame");
    // Each run of the game beside the floor's run just before it.
    std::vector<double> ratios;
    for (size_t run = 0; run < game["first_frame"].size(); ++run)
        ratios.push_back(game["first_frame"][run] / floor["first_frame"][run]);
    std::printf("# over %zu runs: the game %.0f-%.0f ms, the floor %.0f-%.0f, each run's ratio %.2f-%.2f\n",
                ratios.size(), std::ranges::min(game["first_frame"]), std::ranges::max(game["first_frame"]),
                std::ranges::min(floor["first_frame"]), std::ranges::max(floor["first_frame"]),
                std::ranges::min(ratios), std::ranges::max(ratios));
    // Where the game's time to its first frame goes.
    std::printf("# the game reaches main at %.0f ms, has its window, fonts and sound at %.0f, its scene at %.0f\n",
                Median(game["main"]), Median(game["shell_ready"]), Median(game["scene_built"]));
    const double waits = Median(game["announced_waits_ms"]);
    std::printf("playable_ms %.0f load_waits_ms %.0f to %.0f\n", Median(game["playable"]), waits,
                waits + UNANNOUNCED_WAIT_MS);
    both("street_rss_mb", "rss_mb");
    // The processor's shares, each beside the floor's, with their spread over the runs.
    const auto spread = [](const std::vector<double>& values) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f-%.3f", std::ranges::min(values), std::ranges::max(values));
        return std::string(text);
    };
    const double floorShare = Median(floor["floor_cpu_share"]);
    std::printf("floor_cpu_share %.3f (%s) in a window of %s\n", floorShare, spread(floor["floor_cpu_share"]).c_str(),
                window.c_str());
    for (const std::string name : {"street", "board", "tab"}) {
        const std::vector<double>& shares = game[name + "_cpu_share"];
        std::printf(
            "%s_cpu_share %.3f (%s) ratio %.2f   at %.1f frames a second, %.2f of the window painted again,"
            " its batches %.2f, the game's own thread %.3f\n",
            name.c_str(), Median(shares), spread(shares).c_str(), Median(shares) / floorShare,
            Median(game[name + "_fps"]), Median(game[name + "_repainted"]), Median(game[name + "_redrawn"]),
            Median(game[name + "_own_share"]));
    }
    if (Median(game["board_shown"]) < 1)
        std::printf("# no board greeted the player: the board's share is the street's\n");
    for (const auto& [name, runs] : game) {
        if (name.starts_with("greeted."))
            std::printf("# the board that greeted the player: %s, in %zu of the runs\n", name.c_str() + 8, runs.size());
    }
    std::printf("minimised_frames %.0f\n", Median(game["minimised_frames"]));
    std::printf("minimised_cpu_share %.3f\n", Median(game["minimised_cpu_share"]));
    if (Median(game["minimised_by_event"]) > 0)
        std::printf("# no window manager answered the minimise: the window was told as one would tell it\n");
    std::vector<std::pair<double, std::string>> measured;
    for (const auto& [name, shares] : game) {
        if (name.starts_with("eachboard."))
            measured.emplace_back(Median(shares), name.substr(std::strlen("eachboard.")));
    }
    std::ranges::sort(measured, std::greater<>());
    for (const auto& [share, name] : measured) {
        std::printf("each_board %s %.3f (%s) ratio %.2f   %.2f of the window painted again, its batches %.2f\n",
                    name.c_str(), share, spread(game["eachboard." + name]).c_str(), share / floorShare,
                    Median(game["eachboard_repainted." + name]), Median(game["eachboard_redrawn." + name]));
    }
    return 0;
}

}  // namespace
}  // namespace ostrel

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> words(argv + 1, argv + argc);
        int width = 0, height = 0;
        if (words.size() >= 3 && words[0] == "--child" && words[1] == "floor" &&
            std::sscanf(words[2].c_str(), "%dx%d", &width, &height) == 2)
            return ostrel::Floor(width, height);
        if (words.size() >= 4 && words[0] == "--child" && words[1] == "game")
            return ostrel::Game(words[2], words[3], words.size() >= 5 ? words[4] : "");
        int runs = ostrel::RUNS;
        std::string window = "540x960";
        std::string boards;
        bool understood = true;
        for (std::size_t word = 0; understood && word < words.size(); ++word) {
            const bool valued = word + 1 < words.size();
            if (valued && words[word] == "--boards") {
                boards = words[++word];
            } else if (valued && words[word] == "--runs") {
                runs = std::atoi(words[++word].c_str());
            } else if (valued && words[word] == "--window" &&
                       std::sscanf(words[word + 1].c_str(), "%dx%d", &width, &height) == 2) {
                window = words[++word];
            } else {
                understood = false;
            }
        }
        if (!understood || runs < 1) {
            std::fprintf(stderr, "usage: ostrel-startup [--runs N] [--window WxH] [--boards NAME,NAME...]\n");
            return 2;
        }
        return ostrel::Compare(std::filesystem::read_symlink("/proc/self/exe"), runs, window, boards);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ostrel-startup: %s\n", error.what());
        return 1;
    }
}
