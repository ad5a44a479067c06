/*
 * Turns SDL's events into WindowEvents, which Poll hands out one at a time from the queue
 * pending_. SDL is asked for more only when that queue is empty, so events leave in the order in
 * which they came. Two reasons to quit do not come through SDL: the flag that RequestQuit sets,
 * and the error text that XDisplayWatch keeps. Poll looks at both before it reads anything else.
 */
#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <atomic>
#include <string_view>

#include "backends/sdl/SdlDisplay.h"
#include "backends/sdl/XDisplayWatch.h"

namespace ostrel {
namespace {

// Atomic and outside the class, since a signal handler sets it at any moment and has no window
// object at hand.
std::atomic<bool> quitRequested = false;

}  // namespace

// SDL_TEXTINPUT, which Translate turns into Text, arrives only while text input is on.
SdlWindow::SdlWindow(SdlDisplay& display) : display_(display) { SDL_StartTextInput(); }

void SdlWindow::RequestQuit() { quitRequested = true; }

void SdlWindow::SetFrameRate(int framesPerSecond, bool verticalSync) {
    // Zero and negative rates become 1, so FramesPerSecond() can be divided by.
    framesPerSecond_ = std::max(1, framesPerSecond);
    SDL_RenderSetVSync(display_.NativeRenderer(), verticalSync ? 1 : 0);
}

void SdlWindow::OnDisplayLost(std::function<void(const std::string& why)> action) {
    // Only Xlib has the handlers that the watch replaces. With another video driver the action is
    // dropped and WindowLost stays empty.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") XDisplayWatch::Start(std::move(action));
}

const std::string& SdlWindow::WindowLost() const { return XDisplayWatch::WindowLost(); }

std::optional<WindowEvent> SdlWindow::Poll() {
    // Read and cleared in one step, so that a request arriving in between is not lost and gives
    // one Quit.
    if (quitRequested.exchange(false)) pending_.push_back({WindowEvent::Kind::Quit});
    // The reason stays set for good, so lost_ lets it queue a single Quit. Without it each Poll
    // would return another, and a caller that polls until nothing is left, as Engine::Frame does,
    // would never finish.
    if (!lost_ && !WindowLost().empty()) {
        lost_ = true;
        pending_.push_back({WindowEvent::Kind::Quit});
    }
    // Many SDL events mean nothing to the game and queue nothing, so reading goes on until one
    // does or SDL has no more.
    SDL_Event event;
    while (pending_.empty() && SDL_PollEvent(&event)) Translate(event);
    if (pending_.empty()) return std::nullopt;
    WindowEvent next = std::move(pending_.front());
    pending_.pop_front();
    return next;
}

void SdlWindow::Translate(const SDL_Event& event) {
    using Kind = WindowEvent::Kind;
    // Event positions are passed on in the display's reference units, not in window pixels.
    const auto pointer = [&](Kind kind, int x, int y) {
        const SdlDisplay::Point at = display_.ToReference(static_cast<float>(x), static_cast<float>(y));
        pending_.push_back({kind, at.x, at.y});
    };
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: pending_.push_back({Kind::Quit}); break;
        case SDL_APP_WILLENTERBACKGROUND: pending_.push_back({Kind::Background}); break;
        case SDL_APP_DIDENTERFOREGROUND: pending_.push_back({Kind::Foreground}); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer(Kind::PointerDown, event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer(Kind::PointerUp, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: pointer(Kind::PointerMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The wheel's event is read for its distance alone; the place comes from where the
            // mouse is now.
            SDL_GetMouseState(&x, &y);
            const SdlDisplay::Point at = display_.ToReference(static_cast<float>(x), static_cast<float>(y));
            // A flipped wheel reports its values negated, so they are turned back: -1.5 becomes
            // 1.5. Fractions of a notch are kept.
            const float notches = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            pending_.push_back({Kind::Wheel, at.x, at.y, notches});
            break;
        }
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // A held key repeats; a held back key must not close one board after another.
                    if (!event.key.repeat) pending_.push_back({Kind::Back});
                    break;
                // Unlike Back, this lets the repeats of a held key through, so holding it goes on
                // deleting.
                case SDLK_BACKSPACE: pending_.push_back({Kind::Backspace}); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: pending_.push_back({Kind::Enter}); break;
                default: break;
            }
            break;
        case SDL_TEXTINPUT: pending_.push_back({Kind::Text, 0, 0, 0, event.text.text}); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The old value decides: a second minimise in a row queues nothing.
                    if (!std::exchange(minimised_, true)) pending_.push_back({Kind::Minimised});
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // These events also come to a window that was never minimised, which must not
                    // report Restored. The display takes its new size in either case.
                    if (std::exchange(minimised_, false)) pending_.push_back({Kind::Restored});
                    display_.Resize();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: display_.Resize(); break;
                // What covered the window took its picture: it is shown whole again.
                case SDL_WINDOWEVENT_EXPOSED: display_.Repaint(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                // Once for each loss: a window that never had the focus has nothing to lose.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (std::exchange(focused_, false)) pending_.push_back({Kind::FocusLost});
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace ostrel
