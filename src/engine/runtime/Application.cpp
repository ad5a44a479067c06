/*
 * Loads XML resources through the platform's file and XML services, and passes log lines on to the
 * platform's log.
 */
#include "engine/runtime/Application.h"

#include "platform/Files.h"
#include "platform/Xml.h"

namespace ostrel {

XmlNode Application::LoadXml(std::string_view path) {
    Platform& platform = GetPlatform();
    return LoadXml(path, *platform.files, *platform.xml);
}

XmlNode Application::LoadXml(std::string_view path, Files& files, Xml& xml) {
    const std::string file = std::string(path) + ".xml";
    const std::optional<std::string> text = files.ReadResource(file);
    // Thrown outside the try block, since the catch below would put the file's name in front a
    // second time.
    if (!text) throw XmlError(file + ": there is no such resource");
    try {
        return xml.Parse(*text);
    } catch (const XmlError& error) {
        throw XmlError(file + ": " + error.what());
    }
}

namespace {
void Write(LogLevel level, const std::string& line) {
    // Without a log function the line is dropped.
    if (const auto& log = Application::GetPlatform().log) log(level, line);
}
}  // namespace

void Log::Developer(const std::string& line) { Write(LogLevel::Developer, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }
void Log::ContentFault(const std::string& line) { Write(LogLevel::ContentFault, line); }

}  // namespace ostrel
