#pragma once

#include <deque>

#include "platform/Window.h"

namespace ostrel {

// A window whose events are whatever has been pushed; the next frame takes them.
class QueuedWindow : public Window {
public:
    void Push(WindowEvent event) { events_.push_back(std::move(event)); }

    std::optional<WindowEvent> Poll() override {
        if (events_.empty()) return std::nullopt;
        WindowEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    void SetFrameRate(int framesPerSecond, bool) override { FramesPerSecond = framesPerSecond; }

    int FramesPerSecond = 0;

private:
    std::deque<WindowEvent> events_;
};

}  // namespace ostrel
