#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace ostrel {

class Preferences;
struct XmlNode;

// The running game's way to the machine.
class Application {
public:
    static Platform& GetPlatform();
    static Preferences& GetPreferences();

    // Reads "PATH.xml" from the resources. Throws XmlError, naming the file, when it is missing or malformed.
    static XmlNode LoadXml(std::string_view path);
    // The same from these, on any thread that may use them.
    static XmlNode LoadXml(std::string_view path, Files& files, Xml& xml);

    // Ends the game after this frame, as closing the window does.
    static void Quit();
    static void SetExitStatus(int status);
};

inline Preferences& Prefs() { return Application::GetPreferences(); }

namespace Log {
void Developer(const std::string& line);
void Error(const std::string& line);
// Something that the game names does not exist. Play goes on; a test fails.
void ContentFault(const std::string& line);
}  // namespace Log

}  // namespace ostrel
