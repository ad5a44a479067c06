/*
 * Runs the game frame by frame: the window's events go to the pointer, the keyboard and the scene,
 * then the clock, components, routines and tweens advance in a fixed order. State holds the
 * platform, preferences, renderer and flags, and Application's functions reach it through the one
 * current engine. The scene, scheduler and tweens are singletons outside State, so the destructor
 * has to clear them itself.
 */
#include "engine/Engine.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Pointer.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Window.h"
#include "platform/Xml.h"

namespace ostrel {

namespace {
Engine* current = nullptr;
}

struct Engine::State {
    // Keeps a reference to the platform, which must outlive the engine and have its files set.
    explicit State(Platform& platform) : platform(platform), preferences(*platform.files) {}

    Platform& platform;
    Preferences preferences;
    Renderer renderer;
    int exitStatus = 0;
    // Two different conditions: a minimised game goes on running, while one in the background
    // stands still.
    bool quitting = false, minimised = false, inBackground = false;
};

Engine::Engine(Platform& platform) {
    if (current) throw std::logic_error("Only one engine can run at a time");
    state_ = std::make_unique<State>(platform);
    // Set only once State exists, so a failure to build it does not block a later engine.
    current = this;
    Time::Reset();
}

Engine::~Engine() {
    // Routines refer to components, and components to what the singletons hold.
    Scheduler::instance().Clear();
    TweenRunner::instance().Clear();
    Scene::instance().Clear();
    Singletons::DestroyAll();
    // Cleared last, so that whatever is torn down above can still call Current(). State itself is
    // freed after this body.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

void Engine::Frame(float realSeconds) {
    // Read before the events, because Foreground clears the flag. The first frame after a
    // suspension advances by 0, so ten minutes away do not reach the game as one step of 600
    // seconds.
    const bool wasSuspended = state_->inBackground;
    Pointer::instance().BeginFrame();
    // A press of Back lasts for one frame: it is cleared here, and set again only by an event of
    // this frame.
    Keyboard::instance().BackPressed = false;
    while (const std::optional<WindowEvent> event = state_->platform.window->Poll()) Handle(*event);
    // Checked after the events are drained, since Foreground has to get through to end the
    // suspension.
    if (state_->inBackground) return;

    Time::Advance(wasSuspended ? 0 : realSeconds);
    Scene& scene = Scene::instance();
    Scheduler& scheduler = Scheduler::instance();
    scene.Update();
    scheduler.ResumeDue();
    TweenRunner::instance().Advance();
    scheduler.ResumeAtEndOfFrame();
    // After everything that can change the scene in this frame, so that BuildFrame finds the
    // layouts arranged. Destroyed nodes are freed last, when no other step of the frame is left to
    // run.
    scene.ArrangeLayouts();
    scheduler.DropStopped();
    scene.FreeDestroyed();
}

void Engine::Handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    // The window counts from the top left with y down, the scene from the centre with y up. On a
    // screen of 1000 by 2000, (0, 0) becomes (-500, 1000).
    const Vec2 position{event.x - SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - event.y};
    Pointer& pointer = Pointer::instance();
    Keyboard& keyboard = Keyboard::instance();
    Scene& scene = Scene::instance();
    if (state_->inBackground && event.kind != Kind::Foreground && event.kind != Kind::Quit) return;

    switch (event.kind) {
        case Kind::PointerDown: pointer.Press(position); break;
        case Kind::PointerMove: pointer.Move(position); break;
        case Kind::PointerUp: pointer.Release(position); break;
        case Kind::Wheel: pointer.Wheel(position, event.notches); break;
        case Kind::Back: keyboard.BackPressed = true; break;
        case Kind::Text: keyboard.OnText(event.text); break;
        case Kind::Backspace: keyboard.OnBackspace(); break;
        case Kind::Enter: keyboard.OnEnter(); break;
        case Kind::Minimised:
            // A pause and a resume at once: components get their moment to save, yet go on running
            // behind the minimised window.
            if (std::exchange(state_->minimised, true)) break;
            pointer.Cancel();
            scene.NotifyPause(true);
            scene.NotifyPause(false);
            break;
        case Kind::Restored: state_->minimised = false; break;
        case Kind::FocusLost:
            // A desktop's way to the background: the game left open behind other work is kept, and goes on. A
            // minimised window has saved already.
            if (state_->minimised) break;
            pointer.Cancel();
            scene.NotifyPause(true);
            scene.NotifyPause(false);
            break;
        case Kind::Background:
            state_->inBackground = true;
            pointer.Cancel();
            scene.NotifyPause(true);
            break;
        case Kind::Foreground:
            // Without a Background before it, a Foreground must not send a resume that answers no
            // pause.
            if (std::exchange(state_->inBackground, false)) scene.NotifyPause(false);
            break;
        case Kind::Quit: state_->quitting = true; break;
    }
}

const DrawList& Engine::BuildFrame() { return state_->renderer.Build(); }

// The status is read after the scene has been told, so a component can still set it while
// quitting.
int Engine::Shutdown() {
    Scene::instance().NotifyQuit();
    return state_->exitStatus;
}

bool Engine::WantsToQuit() const { return state_->quitting; }
bool Engine::IsMinimised() const { return state_->minimised; }
bool Engine::IsInBackground() const { return state_->inBackground; }

Engine::Counts Engine::Count() const {
    return {Scene::instance().NodeCount(), Scheduler::instance().Count(), TweenRunner::instance().Count(),
            Subscription::Slot::count};
}

// Each of these throws std::logic_error when no engine is running, by way of Current().
Platform& Application::GetPlatform() { return Engine::Current().state_->platform; }
Preferences& Application::GetPreferences() { return Engine::Current().state_->preferences; }
void Application::Quit() { Engine::Current().state_->quitting = true; }
void Application::SetExitStatus(int status) { Engine::Current().state_->exitStatus = status; }

}  // namespace ostrel
