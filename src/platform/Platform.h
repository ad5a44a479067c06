#pragma once

#include <functional>
#include <string>

namespace ostrel {

class Ads;
class Analytics;
class Attribution;
class Audio;
class Canvas;
class Clock;
class Files;
class Fonts;
class Http;
class MessagePack;
class Review;
class Sandbox;
class Store;
class Window;
class Xml;

enum class LogLevel {
    Developer,     // Shown only to developers.
    Error,         // One line that the player should see.
    ContentFault,  // A missing sprite, clip or text: the game goes on, a test fails.
};

// All that the game knows of the machine. Whoever starts the game owns the back ends, which outlive it.
struct Platform {
    Window* window = nullptr;
    Canvas* canvas = nullptr;
    Fonts* fonts = nullptr;
    Audio* audio = nullptr;
    Files* files = nullptr;
    Clock* clock = nullptr;
    Http* http = nullptr;
    Xml* xml = nullptr;
    MessagePack* messagePack = nullptr;
    // The outside services. Without them the game plays on: no video is ever ready, and nothing is counted.
    Ads* ads = nullptr;
    Analytics* analytics = nullptr;
    Attribution* attribution = nullptr;
    Store* store = nullptr;  // Without it no purchase can be made.
    Review* review = nullptr;
    // Only where the services above are stand-ins that a person answers on screen.
    Sandbox* sandbox = nullptr;

    int deviceLanguage = 10;  // Numbered as the language files are; 10 is English.
    std::function<void(LogLevel, const std::string&)> log;
};

}  // namespace ostrel
