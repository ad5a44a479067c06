#include "backends/sdl/XDisplayWatch.h"

// Last: Xlib's macros would change the words of the headers above.
#include <X11/Xlib.h>

namespace ostrel {
namespace {

std::function<void(const std::string&)> displayLost;
std::string windowLost;

// Every error of the window's requests ends the game; the first one says why.
int OnError(Display* display, XErrorEvent* error) {
    if (windowLost.empty()) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        windowLost = std::string("the window went away: ") + text;
    }
    return 0;
}

int OnDisplayGone(Display*) {
    if (displayLost) displayLost("the display went away");
    return 0;
}

}  // namespace

void XDisplayWatch::Start(std::function<void(const std::string& why)> lost) {
    displayLost = std::move(lost);
    XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnDisplayGone);
}

const std::string& XDisplayWatch::WindowLost() { return windowLost; }

}  // namespace ostrel
