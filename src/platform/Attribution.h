#pragma once

#include <map>
#include <string>

namespace ostrel {

// An install-attribution service: events with a map of string values, often empty.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace ostrel
