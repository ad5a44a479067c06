#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Desktop.h"
#include "backends/headless/HeadlessPlatform.h"
#include "backends/host/HostFiles.h"
#include "backends/sandbox/SandboxServices.h"
#include "engine/Engine.h"
#include "engine/scene/Geometry.h"

namespace ostrel {

class Node;
class SdlDisplay;
class SdlFonts;

// A step that could not be done; its message is one line.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the game as a player would, through pointer and key events only, on a simulated clock and as fast as it can.
// Pictures are drawn without a display, with the real fonts, so the layout is the one a player sees.
class Driver {
public:
    struct Options {
        std::string DataFolder;
        std::uint64_t Seed = 1;
        std::int64_t StartTicks = SimulatedClock::DEFAULT_START;
        int Language = 10;
        int Width = 540, Height = 960;  // Of the pictures.
        bool Developer = false;         // The developer's short cuts, as ostrel --developer.
    };
    static constexpr float FRAME_SECONDS = 1.f / 60;

    // Throws std::runtime_error with one line.
    Driver(const Options& options, Program program);
    ~Driver();

    // Starts the game and gives it a frame.
    void Start();
    // Tells the game that it quits, which saves it.
    void Finish();

    void Wait(float seconds);
    void Tap(const std::string& path);
    // In reference pixels from the top left.
    void Tap(Vec2 point);
    void Drag(const std::string& from, const std::string& to);
    void Back();
    void Type(const std::string& text);
    void Background();
    void Foreground();
    void Restart(double secondsAway);
    void Shot(const std::string& file);
    void Expect(const std::string& path, const std::optional<std::string>& text);
    // Every shown node that can be tapped or says something, with its path and text.
    std::vector<std::string> List();

    // Throws StepFailure for a missing sprite, clip or text since the last call.
    void CheckContent();

private:
    void Step();
    void Send(WindowEvent::Kind kind, Vec2 point = {});
    Node& Shown(const std::string& path);
    // Where a tap on the node lands, in reference pixels from the top left; fails when it would reach another.
    Vec2 TapPoint(const std::string& path);

    Program program_;
    DesktopSettings settings_;
    // Offline, with its files, pictures and glyphs replaced, and the sandbox services on its simulated clock.
    HeadlessPlatform machine_;
    SandboxServices sandbox_{machine_.Time};
    std::unique_ptr<HostFiles> files_;
    std::unique_ptr<SdlDisplay> display_;
    std::unique_ptr<SdlFonts> fonts_;
    std::vector<std::string> faults_;
    std::optional<Engine> engine_;
    bool broken_ = false;
};

}  // namespace ostrel
