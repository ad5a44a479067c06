#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

#include "Programs.h"
#include "backends/host/HostFiles.h"
#include "backends/sdl/SdlDisplay.h"
#include "engine/scene/Geometry.h"
#include "platform/Preferences.h"
#include "support/QuadStreet.h"

namespace ostrel {
namespace {

using testing::HasSubstr;

// The desktop program with the engine's own scene: a button that counts taps, changes the backdrop's shade and keeps
// the count when the program quits.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() { WriteWhole(folder / "settings.conf", "# Nothing set.\n"); }

    // With this test's own settings file and data folder, unless the flags name others.
    std::vector<std::string> Command(std::vector<std::string> flags) {
        std::vector<std::string> command{ProgramPath("ostrel-demo")};
        for (const std::string flag : {"--settings", "--data-dir"}) {
            if (std::ranges::find(flags, flag) == flags.end())
                command.insert(command.end(),
                               {flag, flag == "--settings" ? folder / "settings.conf" : folder / "data"});
        }
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }

    TemporaryFolder folder;
};

TEST_F(DesktopTest, BadInputIsOneLineThatNamesTheCause) {
    const std::string settings = folder / "settings.conf";
    const struct {
        std::vector<std::string> flags;
        const char* settingsText;
        const char* says;
    } cases[] = {
        {{"--bogus"}, nullptr, "--bogus"},
        {{"--window", "12"}, nullptr, "the window size \"12\" is not WIDTHxHEIGHT"},
        {{"--window", "540x"}, nullptr, "the window size \"540x\""},
        {{}, "# fine\nvolume loud\n", "settings.conf:2: \"volume loud\" is not a line of the form key = value"},
        {{}, "developer = maybe\n", "settings.conf:1: developer must be true or false, not \"maybe\""},
        {{}, "speed = 2\n", "settings.conf:1: there is no setting \"speed\""},
        {{}, "window = 10x10\n", "settings.conf:1: the window size \"10x10\""},
        // A key is a secret: the line names the setting, never the value.
        {{}, "ads_app_key = 5ecret00\n", "settings.conf:1: ads_app_key must be 8 hexadecimal characters"},
        // Empty values, as the first run's file explains them, are read: the run gets as far as the display.
        {{}, "data_dir =\nwindow =\nclock_url =\nads_app_key =\n", "no display"},
        {{"--settings", folder / "none.conf"}, nullptr, "none.conf does not exist"},
        {{"--data-dir", "/dev/null/data"}, nullptr, "the data folder /dev/null/data"},
    };
    for (const auto& [flags, settingsText, says] : cases) {
        WriteWhole(settings, settingsText ? settingsText : "");
        const Outcome outcome = RunProgram(Command(flags), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_NE(outcome.status, 0) << says;
        EXPECT_THAT(outcome.err, IsOneLineSaying(std::string(says)));
        EXPECT_THAT(outcome.err, testing::Not(HasSubstr("5ecret00")));
    }
}

TEST_F(DesktopTest, WithoutADisplayItSaysSo) {
    const Outcome outcome =
        RunProgram(Command({}), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}, 20);
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.err, IsOneLineSaying(std::string("ostrel: no display")));
}

TEST_F(DesktopTest, HelpAndVersionAnswerAndEnd) {
    const Outcome help = RunProgram({ProgramPath("ostrel-demo"), "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--data-dir", "--window", "--clock-url", "--developer", "--settings", "--version"})
        EXPECT_THAT(help.out, HasSubstr(flag));
    const Outcome version = RunProgram({ProgramPath("ostrel-demo"), "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, testing::StartsWith("ostrel "));
}

TEST_F(DesktopTest, AFirstRunWritesTheSettingsFileWithEveryKey) {
    const std::string home = folder / "config";
    RunProgram({ProgramPath("ostrel-demo"), "--data-dir", "/dev/null/data"}, {{"XDG_CONFIG_HOME", home}});
    const std::string written = ReadWhole(home + "/ostrel/settings.conf");
    for (const char* key : {"data_dir", "window", "clock_url", "developer", "ads_app_key", "dev_server_port"})
        EXPECT_THAT(written, HasSubstr(std::string("# ") + key + " ="));
    // The file that it wrote reads back: the run goes on to the data folder.
    const Outcome again =
        RunProgram({ProgramPath("ostrel-demo"), "--data-dir", "/dev/null/data"}, {{"XDG_CONFIG_HOME", home}});
    EXPECT_THAT(again.err, IsOneLineSaying(std::string("the data folder /dev/null/data")));
}

TEST_F(DesktopTest, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
    std::filesystem::create_directories(folder.Path() / "data");
    WriteWhole(folder / "data/preferences.txt", "the first copy's");
    const int first = open((folder / "data/ostrel.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);

    const Outcome outcome = RunProgram(Command({}));
    close(first);
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.err, IsOneLineSaying(std::string("already running on the data folder")));
    EXPECT_EQ(ReadWhole(folder / "data/preferences.txt"), "the first copy's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "data"), {}), 2);
}

TEST_F(DesktopTest, AMissingResourceFolderIsNamed) {
    std::filesystem::create_directories(folder.Path() / "bin");
    std::filesystem::copy_file(ProgramPath("ostrel-demo"), folder.Path() / "bin/ostrel-demo");
    const Outcome outcome =
        RunProgram({folder / "bin/ostrel-demo", "--settings", folder / "settings.conf", "--data-dir", folder / "data"});
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.err, IsOneLineSaying("the resource folder " + folder / "resources" + " is missing"));
}

// --- In a real window, under Xvfb: slower, so only in the long run.

class LongDesktop : public DesktopTest {};

// An X server of its own, on a display number that it picks itself and tells.
class VirtualScreen {
public:
    VirtualScreen()
        : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1080x1920x24", "-nolisten", "tcp", "-noreset"}) {
        for (int tries = 0; tries < 1000; ++tries) {
            const std::string told = server_.OutputSoFar();
            if (told.ends_with('\n')) {
                name_ = ":" + told.substr(0, told.size() - 1);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (name_ == ":none") {
            ADD_FAILURE() << "Xvfb did not start";
            return;
        }
        // The server names its display as soon as it listens; a client may still find it busy starting.
        for (int tries = 0; tries < 500; ++tries) {
            if (Display* server = XOpenDisplay(name_.c_str())) {
                XCloseDisplay(server);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "Xvfb took no connection on " << name_;
    }
    const std::string& Name() const { return name_; }
    // The X server goes away, as it does when the session ends under the game.
    void Kill() { kill(server_.Pid(), SIGKILL); }

private:
    Running server_;
    std::string name_ = ":none";
};

// The colour of one pixel of a window, from the dump that xwd makes of it: a header of 32-bit big-endian fields, a
// colour map, then the pixels.
std::array<int, 3> PixelOf(const std::string& display, const std::string& window, int x, int y) {
    const Outcome dump = RunProgram({"xwd", "-silent", "-display", display, "-id", window});
    const std::string& bytes = dump.out;
    const auto field = [&](int index) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(index * 4 + i));
        return value;
    };
    const std::uint32_t headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19),
                        littleEndian = field(7) == 0;
    EXPECT_EQ(bitsPerPixel, 32u);
    const std::size_t at = headerSize + colours * 12 + y * bytesPerLine + x * 4;
    std::uint32_t pixel = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(at + (littleEndian ? 3 - i : i)));
        pixel = pixel << 8 | byte;
    }
    return {static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255), static_cast<int>(pixel & 255)};
}

MATCHER_P(IsNearColour, hex, "") {
    const std::array<int, 3> expected{hex >> 16 & 255, hex >> 8 & 255, hex & 255};
    *result_listener << "is " << arg[0] << " " << arg[1] << " " << arg[2];
    for (int i = 0; i < 3; ++i) {
        if (std::abs(arg[i] - expected[i]) > 3) return false;
    }
    return true;
}

TEST_F(LongDesktop, ClicksInARealWindowAndQuitsOnSigtermSaving) {
    ASSERT_EQ(RunProgram({"sh", "-c", "command -v Xvfb xdotool xwd"}).status, 0) << "install xvfb, xdotool, x11-apps";
    const VirtualScreen screen;
    const Environment environment{{"DISPLAY", screen.Name()}, {"SDL_AUDIODRIVER", "dummy"}};
    Running game(Command({"--window", "540x960"}), environment);

    const Outcome found = RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrel$"},
                                     {{"DISPLAY", screen.Name()}}, 30);
    ASSERT_EQ(found.status, 0) << "no window appeared";
    const std::string window = found.out.substr(0, found.out.find('\n'));
    // The backdrop's first shade, then the second after one tap on the button, in the lower middle of the window.
    const auto backdrop = [&] { return PixelOf(screen.Name(), window, 20, 20); };
    for (int tries = 0; tries < 100 && !testing::Value(backdrop(), IsNearColour(0x1F2938)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_THAT(backdrop(), IsNearColour(0x1F2938));

    RunProgram({"xdotool", "mousemove", "--window", window, "270", "605", "click", "1"}, {{"DISPLAY", screen.Name()}});
    for (int tries = 0; tries < 100 && !testing::Value(backdrop(), IsNearColour(0x4D244D)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_THAT(backdrop(), IsNearColour(0x4D244D));

    kill(game.Pid(), SIGTERM);
    const Outcome ended = game.Wait(20);
    EXPECT_EQ(ended.status, 0) << ended.err;
    HostFiles files(folder / "data");
    EXPECT_EQ(Preferences(files).GetInt("demo_taps"), 1);
}

TEST_F(LongDesktop, ClosingTheTerminalThatStartedItQuitsSaving) {
    const VirtualScreen screen;
    Running game(Command({"--window", "540x960"}), {{"DISPLAY", screen.Name()}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrel$"},
                         {{"DISPLAY", screen.Name()}}, 30)
                  .status,
              0);
    kill(game.Pid(), SIGHUP);
    const Outcome ended = game.Wait(20);
    EXPECT_EQ(ended.status, 0) << ended.err;
    HostFiles files(folder / "data");
    EXPECT_TRUE(Preferences(files).HasKey("demo_taps"));
}

TEST_F(LongDesktop, ABrokenSceneIsOneLine) {
    const VirtualScreen screen;
    const Outcome outcome = RunProgram(
        Command({}),
        {{"DISPLAY", screen.Name()}, {"SDL_AUDIODRIVER", "dummy"}, {"OSTREL_DEMO_PREFAB", "Prefabs/Broken"}});
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.err, IsOneLineSaying(std::string("cannot start: Prefabs/Broken.xml")));
}

// The game itself, in a window of 540x960 on its own data folder, offline. Another program's window stands beside it,
// to take the focus from it.
class LongGameWindow : public DesktopTest {
protected:
    LongGameWindow()
        : game_({ProgramPath("ostrel"), "--settings", folder / "settings.conf", "--data-dir", folder / "data",
                 "--clock-url", "", "--window", "540x960"},
                {{"DISPLAY", screen.Name()}, {"SDL_AUDIODRIVER", "dummy"}}),
          other_({"xclock"}, {{"DISPLAY", screen.Name()}}) {
        window_ = Find("^Ostrel$");
        otherWindow_ = Find("^xclock$");
    }

    std::string Find(const std::string& name) {
        const Outcome found = RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", name},
                                         {{"DISPLAY", screen.Name()}}, 30);
        EXPECT_EQ(found.status, 0) << "no window " << name;
        return found.out.substr(0, found.out.find('\n'));
    }
    void Focus(const std::string& window) {
        RunProgram({"xdotool", "windowfocus", window}, {{"DISPLAY", screen.Name()}});
    }
    bool Saved() const { return std::filesystem::exists(folder.Path() / "data/userData/data.dat"); }
    std::filesystem::file_time_type SavedAt() const {
        return std::filesystem::last_write_time(folder.Path() / "data/userData/data.dat");
    }
    // Nothing is saved until the game has loaded: the focus goes to the game and away until a save is there.
    void AwaitSavedByFocusLoss() {
        for (int tries = 0; tries < 60 && !Saved(); ++tries) {
            Focus(window_);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            Focus(otherWindow_);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        ASSERT_TRUE(Saved()) << "no focus loss saved the game";
    }
    // The saves so far are thrown away: what is there after this was saved after it.
    void ForgetSaves() {
        for (const char* file : {"data/userData/data.dat", "data/userData/data.dat.bak", "data/preferences.txt"})
            std::filesystem::remove(folder.Path() / file);
    }

    VirtualScreen screen;
    Running game_, other_;
    std::string window_, otherWindow_;
};

// A game left open behind other work is kept: each loss of the focus saves once, and the game plays on.
TEST_F(LongGameWindow, ALossOfTheFocusSavesOnceAndTheGamePlaysOn) {
    ASSERT_EQ(RunProgram({"sh", "-c", "command -v Xvfb xdotool xclock"}).status, 0)
        << "install xvfb, xdotool, x11-apps";
    AwaitSavedByFocusLoss();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto first = SavedAt();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(SavedAt(), first) << "saved again with the focus still away";
    Focus(window_);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Focus(otherWindow_);
    for (int tries = 0; tries < 40 && SavedAt() == first; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(SavedAt(), first) << "the second loss did not save";
    kill(game_.Pid(), SIGTERM);
    EXPECT_EQ(game_.Wait(20).status, 0);
}

// The window destroyed by another program, or the display gone: the game saves before it ends, and says why in a line.
TEST_F(LongGameWindow, AWindowClosedByAnotherProgramSavesBeforeTheGameEnds) {
    AwaitSavedByFocusLoss();
    ForgetSaves();
    RunProgram({"xdotool", "windowclose", window_}, {{"DISPLAY", screen.Name()}});
    const Outcome ended = game_.Wait(20);
    EXPECT_EQ(ended.status, 0);
    EXPECT_THAT(ended.err, IsOneLineSaying(std::string("ostrel: the window went away")));
    EXPECT_TRUE(Saved());
}

TEST_F(LongGameWindow, ADisplayThatGoesAwaySavesBeforeTheGameEnds) {
    AwaitSavedByFocusLoss();
    ForgetSaves();
    screen.Kill();
    const Outcome ended = game_.Wait(20);
    EXPECT_EQ(ended.status, 0);
    EXPECT_THAT(ended.err, IsOneLineSaying(std::string("ostrel: the display went away")));
    EXPECT_TRUE(Saved());
}

// What the X server shows of the display's window, as 0xRRGGBB rows from the top.
std::vector<std::uint32_t> Shown(SdlDisplay& display) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(display.NativeWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* server = info.info.x11.display;
    XSync(server, False);
    int width = 0, height = 0;
    SDL_GetWindowSize(display.NativeWindow(), &width, &height);
    XImage* image = XGetImage(server, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
}

// A street at rest under passers-by, in real windows: each frame, the window that keeps its picture and shows only
// what changed shows what one that paints and shows the whole frame shows, pixel for pixel, whether the picture is
// kept in the window's own buffer or in one beside it.
TEST(LongWindowPicture, AWindowThatShowsOnlyWhatChangedShowsWhatPaintingAllWouldShow) {
    ASSERT_EQ(RunProgram({"sh", "-c", "command -v Xvfb"}).status, 0) << "install xvfb";
    const VirtualScreen screen;
    setenv("DISPLAY", screen.Name().c_str(), 1);
    for (const bool inWindow : {true, false}) {
        SCOPED_TRACE(inWindow ? "kept in the window" : "kept beside it");
        // The smallest window there is; side by side, so that neither covers the other.
        SdlDisplay kept({180, 320, false, inWindow}), whole({180, 320, false, inWindow});
        SDL_SetWindowPosition(kept.NativeWindow(), 0, 0);
        SDL_SetWindowPosition(whole.NativeWindow(), 300, 0);
        const auto same = [&](const QuadStreet& street, const std::string& when) {
            const DrawList list = street.Draw();
            kept.Present(list);
            whole.Repaint();
            whole.Present(list);
            int width = 0, height = 0;
            EXPECT_EQ(kept.Pixels(width, height), whole.Pixels(width, height)) << when;
            const std::vector<std::uint32_t> shown = Shown(kept), painted = Shown(whole);
            ASSERT_EQ(shown.size(), 180u * 320u) << when;
            EXPECT_EQ(Differing(shown, painted), 0) << when;
            // The picture itself, not only what both leave black.
            EXPECT_NE(shown[160 * 180 + 40], 0u) << when;
        };
        QuadStreet street;
        same(street, "the first frame");
        same(street, "a frame like the one before");
        // Long enough for the ground and the building under the walker to be kept below what changes.
        for (int step = 1; step <= 40; ++step) {
            street.walked = step * 3.7f;
            same(street, "walked " + std::to_string(step));
        }
        const std::function<void(QuadStreet&)> changes[] = {
            [](QuadStreet& street) { street.building = 120; },
            [](QuadStreet& street) { street.camera = -37.5f; },
            [](QuadStreet& street) {
                street.board = {0, 0, 1080, 1300};
            },
            [](QuadStreet& street) { street.board = {}; },
            [](QuadStreet& street) { street.behind = true; },
            [](QuadStreet& street) {
                street.behind = false;
                street.walked += 2;
            },
            [](QuadStreet& street) { street.twin = true; },
            [](QuadStreet& street) { street.walked += 3; },
            [](QuadStreet& street) { street.twin = false; },
            [](QuadStreet& street) { street.walked = 500; },
        };
        // The walker and the car move at once, far apart: both are shown, whether apart or as one.
        for (int step = 1; step <= 10; ++step) {
            street.walked = 500 - step * 6.1f;
            street.driven = -step * 23.3f;
            same(street, "walked and driven " + std::to_string(step));
        }
        for (std::size_t change = 0; change < std::size(changes); ++change) {
            changes[change](street);
            same(street, "change " + std::to_string(change));
            same(street, "change " + std::to_string(change) + ", a frame later");
        }
        kept.Repaint();
        same(street, "uncovered");
    }
}

}  // namespace
}  // namespace ostrel
