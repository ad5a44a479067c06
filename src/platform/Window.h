#pragma once

#include <optional>
#include <string>

namespace ostrel {

// One thing that the player or the system did, in the order in which it happened.
struct WindowEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Text,
        Backspace,
        Enter,
        Minimised,  // The game saves, then goes on simulating without drawing.
        Restored,
        FocusLost,   // Another window came to the front: the game saves and plays on.
        Background,  // The game saves and gets no frames until Foreground.
        Foreground,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    float x = 0, y = 0;  // Pointer and wheel events: reference pixels from the top left.
    float notches = 0;   // Wheel: positive away from the player.
    std::string text{};  // Text: UTF-8.
};

// The source of input and of the application's comings and goings.
class Window {
public:
    virtual ~Window() = default;
    virtual std::optional<WindowEvent> Poll() = 0;
    virtual void SetFrameRate(int framesPerSecond, bool verticalSync) = 0;
};

}  // namespace ostrel
