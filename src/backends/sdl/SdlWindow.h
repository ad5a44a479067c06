#pragma once

#include <deque>

#include "platform/Window.h"

union SDL_Event;

namespace ostrel {

class SdlDisplay;

// The desktop's input as a phone's: the left button is the finger, the wheel scrolls, Escape is the back key.
// Closing the window, SIGINT and SIGTERM quit; minimising is told apart from the phone's background.
class SdlWindow : public Window {
public:
    explicit SdlWindow(SdlDisplay& display);

    std::optional<WindowEvent> Poll() override;
    void SetFrameRate(int framesPerSecond, bool verticalSync) override;
    int FramesPerSecond() const { return framesPerSecond_; }

    // From a signal handler: the next Poll says Quit.
    static void RequestQuit();

private:
    void Translate(const SDL_Event& event);

    SdlDisplay& display_;
    std::deque<WindowEvent> pending_;
    int framesPerSecond_ = 60;
    bool minimised_ = false;
};

}  // namespace ostrel
