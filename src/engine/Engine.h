#pragma once

#include <memory>

namespace ostrel {

struct DrawList;
struct Platform;
struct WindowEvent;

// The frame loop, and the owner of everything that a running game holds: the scene, routines, tweens and singletons.
// Destroying it tears all of that down, so a test can start the whole game again. One exists at a time.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // Takes the window's events, then advances the game by that much real time, unless it is in the background.
    // An exception that leaves this call is fatal: report it, and destroy the engine without Shutdown.
    void Frame(float realSeconds);
    // Builds the picture of the present state. Changes nothing that the game can see.
    const DrawList& BuildFrame();
    // Tells the scene that the application quits, which saves the game. Returns the exit status.
    int Shutdown();

    bool WantsToQuit() const;
    bool IsMinimised() const;
    bool IsInBackground() const;

    struct Counts {
        int Nodes, Routines, Tweens, Subscriptions;
    };
    Counts Count() const;

private:
    friend class Application;
    struct State;
    void Handle(const WindowEvent& event);
    std::unique_ptr<State> state_;
};

}  // namespace ostrel
