#include "app/Desktop.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "OstrelVersion.h"
#include "app/DataLock.h"
#include "backends/host/HostClock.h"
#include "backends/host/HostFiles.h"
#include "backends/host/HostHttp.h"
#include "backends/host/HostMessagePack.h"
#include "backends/host/HostXml.h"
#include "backends/host/Resources.h"
#include "backends/sandbox/SandboxServices.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlDisplay.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/SdlWindow.h"
#include "engine/Engine.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Blueprint.h"
#include "platform/Platform.h"

namespace ostrel {
namespace {

// A frame that took longer, such as one that loaded a screen, counts as this long, so that nothing jumps.
constexpr double LONGEST_FRAME = 0.25;
constexpr int FRAMES_PER_SECOND = 60;
// In bytes: blocks of at least this size are mapped from the system each on its own.
constexpr int LARGE_BLOCK = 1 << 20, KEPT_TOP = 32 << 20;

void Fail(const std::string& line) { std::cerr << "ostrel: " << line << "\n"; }

extern "C" void OnSignal(int) { SdlWindow::RequestQuit(); }

// Flags first, then the file that they name or the default one, which a first run writes with every key explained.
DesktopSettings ReadFlagsAndSettings(int argc, char** argv, std::optional<int>& exitNow) {
    CLI::App flags("Ostrel: run a street, win capos, conquer seven continents.", "ostrel");
    std::string dataFolder, window, clockUrl, settingsFile;
    bool developer = false;
    flags.add_option("--data-dir", dataFolder, "Where the save is kept")->type_name("DIR");
    flags.add_option("--window", window, "The window's size in points, such as 540x960")->type_name("WxH");
    const CLI::Option* clockFlag =
        flags.add_option("--clock-url", clockUrl, "The server that tells the true time; empty: offline")
            ->type_name("URL");
    flags.add_flag("--developer", developer, "Opens the developer tools");
    flags.add_option("--settings", settingsFile, "The settings file, instead of " + DefaultSettingsPath())
        ->type_name("FILE");
    flags.set_version_flag("--version", "ostrel " OSTREL_VERSION);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {
            exitNow = flags.exit(error);
        } else {
            Fail(std::string(error.what()) + " (see --help)");
            exitNow = 2;
        }
        return {};
    }

    DesktopSettings settings;
    const std::string path = settingsFile.empty() ? DefaultSettingsPath() : settingsFile;
    HostFiles files("");
    if (files.Exists(path)) {
        ReadSettings(path, files.Read(path), settings);
    } else if (!settingsFile.empty()) {
        throw SettingsError("the settings file " + path + " does not exist");
    } else {
        try {
            files.CreateFolder(std::filesystem::path(path).parent_path());
            files.Write(path, DefaultSettingsText());
        } catch (const FileError&) {
            // The defaults are all there is to it; a settings folder that cannot be written is no reason not to play.
        }
    }
    if (!dataFolder.empty()) settings.DataFolder = dataFolder;
    if (!window.empty()) std::tie(settings.Width, settings.Height) = ParseWindowSize(window);
    // An empty one says: offline, whatever the file says.
    if (clockFlag->count() > 0) settings.ClockUrl = clockUrl;
    settings.Developer |= developer;
    if (settings.DataFolder.empty()) settings.DataFolder = DefaultDataFolder();
    return settings;
}

int DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        return LanguageNumber(value).value_or(10);
    }
    return 10;
}

int Play(const DesktopSettings& settings, const Program& program) {
#ifdef __GLIBC__
    // Pages and pictures, which a driver that draws on the processor keeps in the process's memory, are mapped from
    // the system each on its own and given back whole when let go, so that those freed after loading leave no holes in
    // the heap: the allocator would otherwise raise this bound to the largest block freed. The heap's top is kept up to
    // a size that each frame's passing blocks never reach, or they would be given back and taken again every frame;
    // the display gives back what is free at each of its sweeps, and whenever it lets pages go.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP);
#endif
    const DataLock lock(settings.DataFolder);
    Resources::Require();

    // Quitting goes through the frame loop, so that it saves; a closed terminal hangs up on a game started from it.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);

    HostXml xml;
    xml.ParseAhead(program.FirstXml);
    if (!program.FirstPrefab.empty()) {
        // Its own reader and parser, which nothing else uses while it runs.
        auto files = std::make_shared<HostFiles>("");
        auto parser = std::make_shared<HostXml>();
        Blueprint::ExpandAhead(program.FirstPrefab, [files, parser](std::string_view prefab) {
            return Application::LoadXml(prefab, *files, *parser);
        });
    }
    SdlDisplay display({settings.Width, settings.Height, false, true, program.FirstPages});
    SdlWindow window(display);
    SdlFonts fonts(&display);
    SdlAudio audio;
    HostFiles files(settings.DataFolder);
    HostClock clock;
    HostHttp http;
    HostMessagePack messagePack;
    SandboxServices sandbox(clock);
    Platform platform;
    platform.window = &window;
    platform.canvas = &display;
    platform.fonts = &fonts;
    platform.audio = &audio;
    platform.files = &files;
    platform.clock = &clock;
    platform.http = &http;
    platform.xml = &xml;
    platform.messagePack = &messagePack;
    sandbox.PlugInto(platform);
    platform.deviceLanguage = DeviceLanguage();
    platform.log = [developer = settings.Developer](LogLevel level, const std::string& line) {
        if (level == LogLevel::Developer && !developer) return;
        std::cerr << (level == LogLevel::ContentFault ? "ostrel: missing: " : "ostrel: ") << line << "\n";
    };
    if (settings.Developer && !audio.Silence().empty()) platform.log(LogLevel::Developer, "silent: " + audio.Silence());

    Engine engine(platform);
    window.SetFrameRate(FRAMES_PER_SECOND, true);
    try {
        program.Start(settings);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("cannot start: ") + error.what());
    }
    // Xlib ends the process when the display has gone and this returns: the game saves before, as a quit does.
    window.OnDisplayLost([&](const std::string& why) {
        Fail(why);
        std::_Exit(engine.Shutdown());
    });
    double last = clock.MonotonicSeconds();
    while (!engine.WantsToQuit()) {
        const double now = clock.MonotonicSeconds();
        engine.Frame(static_cast<float>(std::min(now - last, LONGEST_FRAME)));
        last = now;
        if (!engine.IsMinimised() && !engine.IsInBackground()) display.Present(engine.BuildFrame());
        // Vertical sync paces the loop where there is a display that has it; elsewhere the loop waits for itself.
        const double due = now + 1.0 / window.FramesPerSecond(), left = due - clock.MonotonicSeconds();
        if (left > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    const std::string lost = window.WindowLost();
    if (!lost.empty()) Fail(lost);
    const int status = engine.Shutdown();
    // The rest only closes the window and the sound, and writes nothing. A window that is gone cannot be closed:
    // Xlib would end the process on the attempt, once the display has its own handlers back.
    if (!lost.empty()) std::_Exit(status);
    window.OnDisplayLost([status](const std::string&) { std::_Exit(status); });
    return status;
}

}  // namespace

int RunDesktop(int argc, char** argv, const Program& program) {
    try {
        std::optional<int> exitNow;
        const DesktopSettings settings = ReadFlagsAndSettings(argc, argv, exitNow);
        if (exitNow) return *exitNow;
        return Play(settings, program);
    } catch (const std::exception& error) {
        Fail(error.what());
        return 1;
    }
}

}  // namespace ostrel
