#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

// Callbacks of an outside service held back for a while, as a slow network delivers them, and handed over in order.
template <typename Event>
class Held {
public:
    explicit Held(Clock& clock) : clock_(clock) {}
    void Push(Event event, double seconds) {
        events_.push_back({std::move(event), clock_.MonotonicSeconds() + seconds});
    }
    std::optional<Event> Pop() {
        if (events_.empty() || events_.front().due > clock_.MonotonicSeconds()) return std::nullopt;
        Event event = std::move(events_.front().event);
        events_.pop_front();
        return event;
    }
    void Clear() { events_.clear(); }

private:
    struct Due {
        Event event;
        double due;
    };
    Clock& clock_;
    std::deque<Due> events_;
};

// The sandbox's videos, which can be told to fail as a network does: refuse to show, fail once opened, end before the
// reward, never be ready, or report every callback twice; and to hold each callback back for some seconds.
class FlakyAds : public Ads {
public:
    enum class Fault { None, ShowFails, EndsEarly, NeverReady, FailsAfterOpening, Repeats };
    // What a script writes after "videos", and the monkey says it does.
    static constexpr std::pair<Fault, const char*> FAULTS[] = {
        {Fault::None, "work"},
        {Fault::ShowFails, "fail to show"},
        {Fault::EndsEarly, "end early"},
        {Fault::NeverReady, "are never ready"},
        {Fault::FailsAfterOpening, "fail once open"},
        {Fault::Repeats, "repeat"},
    };

    FlakyAds(SandboxAds& videos, Clock& clock) : videos_(videos), held_(clock) {}

    void ValidateIntegration() override {}
    void Init(const std::string& appKey) override { videos_.Init(appKey); }
    void FollowNetworkState() override {}
    bool IsRewardedVideoAvailable() override {
        return NextFault != Fault::NeverReady && videos_.IsRewardedVideoAvailable();
    }
    void ShowRewardedVideo(const std::string& placement) override;
    std::string AdvertiserId() override { return videos_.AdvertiserId(); }
    std::optional<AdEvent> Poll() override;

    // What befalls the videos from now on.
    Fault NextFault = Fault::None;
    // How long each callback is held back.
    double DelaySeconds = 0;

private:
    void Report(AdEvent event);

    SandboxAds& videos_;
    Held<AdEvent> held_;
};

// The sandbox's store, which can be told to fail as a real one does: refuse to start or to sell, or deliver a purchase
// twice under one transaction; and to hold each callback back for some seconds.
class FlakyStore : public Store {
public:
    enum class Fault { None, StartFails, SaleFails, DeliversTwice };
    // What a script writes after "store", and the monkey says it does.
    static constexpr std::pair<Fault, const char*> FAULTS[] = {
        {Fault::None, "works"},
        {Fault::StartFails, "fails to start"},
        {Fault::SaleFails, "fails to sell"},
        {Fault::DeliversTwice, "delivers twice"},
    };

    FlakyStore(SandboxStore& store, Clock& clock) : store_(store), held_(clock) {}

    void Initialize(const std::vector<std::string>& consumableProductIds) override;
    const StoreProduct* FindProduct(const std::string& productId) const override {
        return store_.FindProduct(productId);
    }
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override { store_.ConfirmPurchase(transactionId); }
    std::optional<StoreEvent> Poll() override;

    // What befalls the store from now on.
    Fault NextFault = Fault::None;
    // How long each callback is held back.
    double DelaySeconds = 0;

private:
    void Report(StoreEvent event);

    SandboxStore& store_;
    Held<StoreEvent> held_;
};

// A step that could not be done; its message is one line.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game quit, as the back key lets a player do.
class GameQuit : public StepFailure {
public:
    GameQuit() : StepFailure("the game quit") {}
};

// A text as a player reads it and a script writes it: a space that holds two words on one line is a space, and the
// marks that hold two characters together or let a line break between them are nothing. Every reading of a shown text
// goes through it: the look of the autoplay, the follower, expect and list.
std::string AsRead(std::string text);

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
    // The length of each frame from now on, in seconds: a player who plays for weeks is driven in longer ones.
    void SetFrame(float seconds) { frame_ = seconds; }
    void Tap(const std::string& path);
    // In reference pixels from the top left.
    void Tap(Vec2 point);
    void Drag(const std::string& from, const std::string& to);
    void Back();
    void Type(const std::string& text);
    void Background();
    void Foreground();
    void Restart(double secondsAway);
    // Time passes with no frames, as it does while the phone is suspended.
    void Away(double seconds) { machine_.Time.Advance(seconds); }
    // Quits, throws the save away and starts a new player.
    void StartAfresh();
    // The player sets the device's clock: only the time of day and the date change, not the time that passes.
    void SetClock(std::int64_t utcTicks) { machine_.Time.Utc = utcTicks; }
    std::int64_t ClockTicks() const { return machine_.Time.Utc; }
    // A press at one point, moved to another in that many steps, and released; in reference pixels from the top left.
    void Press(Vec2 from, Vec2 to, int moves);
    void Shot(const std::string& file);
    // Builds the draw list of what is on screen, as the window does before it draws, without drawing it.
    void BuildDrawList() { engine_->BuildFrame(); }
    void Expect(const std::string& path, const std::optional<std::string>& text);
    // What a player sees of one shown node: where it lies, what it says, and whether a tap there does something.
    struct Seen {
        std::string Path;
        std::vector<std::string> Texts;
        bool Tappable = false;  // A part of the interface, or a shape of the world such as a building.
        bool Enabled = true;    // False for a button that is greyed out.
        Rect Area;              // In reference pixels from the top left.
    };
    // Every shown node that can be tapped, says something or is a named picture, in the order of the tree.
    std::vector<Seen> Look();
    // Those that can be tapped or say something, one line each, with the path and the texts.
    std::vector<std::string> List();
    // The middle of the visible part of every shown node that a tap there reaches, in reference pixels from the top
    // left.
    std::vector<Vec2> Targets();
    FlakyAds& Videos() { return ads_; }
    FlakyStore& Shop() { return store_; }
    // What one frame costs: the update of the game and the building of its draw list, in seconds of the processor,
    // the draw list's batches, and the allocations of the update.
    struct FrameCost {
        double updateSeconds = 0, drawSeconds = 0;
        int drawCalls = 0;
        std::uint64_t allocations = 0;
    };
    FrameCost MeasureFrame();
    // What a player would see wrong on screen: a shown text that leaves its box, whose letters spill out of it, that
    // leaves a number alone on a line or is a raw key name; a text or a tappable control that another control of its
    // screen, or a notice, lies over in part; and an enabled button of the topmost screen that no tap reaches, even
    // after its list is scrolled to it. One line each.
    std::vector<std::string> Audit(const Node* topmost);
    // The node of that path, which must be shown.
    Node& Shown(const std::string& path);

    // Throws StepFailure for a missing sprite, clip or text since the last call.
    void CheckContent();

private:
    void Step();
    void Send(WindowEvent::Kind kind, Vec2 point = {});
    // Where a tap on the node lands, in reference pixels from the top left; fails when it would reach another.
    Vec2 TapPoint(const std::string& path);

    Program program_;
    DesktopSettings settings_;
    // Offline, with its files, pictures and glyphs replaced, and the sandbox services on its simulated clock.
    HeadlessPlatform machine_;
    SandboxServices sandbox_{machine_.Time};
    FlakyAds ads_{sandbox_.ads, machine_.Time};
    FlakyStore store_{sandbox_.store, machine_.Time};
    std::string dataFolder_;
    std::unique_ptr<HostFiles> files_;
    std::unique_ptr<SdlDisplay> display_;
    std::unique_ptr<SdlFonts> fonts_;
    std::vector<std::string> faults_;
    std::optional<Engine> engine_;
    bool broken_ = false;
    float frame_ = FRAME_SECONDS;
};

}  // namespace ostrel
