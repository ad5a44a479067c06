/*
 * Turns each analytics or attribution call into one line of text and passes it to Add, which drops
 * the oldest line once the log is full.
 */
#include "backends/sandbox/EventLog.h"

namespace ostrel {

void EventLog::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Add("analytics " + name + " " + parameter + "=" + value);
}

void EventLog::SetUserProperty(const std::string& key, const std::string& value) {
    Add("analytics property " + key + "=" + value);
}

void EventLog::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string line = "attribution " + name;
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    Add(std::move(line));
}

void EventLog::Add(std::string line) {
    // Dropping before appending keeps the size within MOST_LINES: the 257th line pushes out the
    // first.
    if (lines_.size() == MOST_LINES) lines_.pop_front();
    lines_.push_back(std::move(line));
}

}  // namespace ostrel
