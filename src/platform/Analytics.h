#pragma once

#include <string>

namespace ostrel {

// An analytics service: events with one string parameter, and properties of the player.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
    // Throws std::runtime_error when the service fails.
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

}  // namespace ostrel
