#pragma once

#include <functional>
#include <string>

namespace ostrel {

// On an X display, Xlib ends the process at once when the game's window is destroyed by another program or the display
// goes away: these take the place of its handlers, so that the game hears of it and saves first.
class XDisplayWatch {
public:
    // Once the display is open. The action runs when the display has gone, and must not return: Xlib ends the process
    // when it does.
    static void Start(std::function<void(const std::string& why)> displayLost);
    // Why the window is no longer there, once an error has said so; empty before.
    static const std::string& WindowLost();
};

}  // namespace ostrel
