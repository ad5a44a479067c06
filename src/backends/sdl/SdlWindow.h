#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/Window.h"

union SDL_Event;

namespace ostrel {

class SdlDisplay;

// The desktop's input as a phone's: the left button is the finger, the wheel scrolls, Escape is the back key.
// Closing the window, SIGINT and SIGTERM quit; minimising is told apart from the phone's background, and a window that
// loses the focus is told as one that the player has left for other work.
class SdlWindow : public Window {
public:
    explicit SdlWindow(SdlDisplay& display);

    std::optional<WindowEvent> Poll() override;
    void SetFrameRate(int framesPerSecond, bool verticalSync) override;
    int FramesPerSecond() const { return framesPerSecond_; }

    // From a signal handler: the next Poll says Quit.
    static void RequestQuit();
    // On an X display. A window that another program destroys makes the next Poll say Quit, and WindowLost says why;
    // a display that goes away runs the action, which must end the process, having saved.
    void OnDisplayLost(std::function<void(const std::string& why)> action);
    // Empty while the window is there.
    const std::string& WindowLost() const;

private:
    void Translate(const SDL_Event& event);

    SdlDisplay& display_;
    std::deque<WindowEvent> pending_;
    int framesPerSecond_ = 60;
    bool minimised_ = false, focused_ = false, lost_ = false;
};

}  // namespace ostrel
