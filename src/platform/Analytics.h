#pragma once

#include <functional>
#include <map>
#include <string>

namespace ostrel {

// Counts what players do: an event is a name with one parameter.
class Analytics {
public:
    virtual ~Analytics() = default;
    // Checks, and where it can mends, what the service needs; the status comes later, maybe from another thread.
    virtual void CheckDependencies(std::function<void(const std::string& status)> answer) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
    // Throws std::runtime_error when the service refuses.
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

// Tells where players came from: an event is a name with string values.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace ostrel
