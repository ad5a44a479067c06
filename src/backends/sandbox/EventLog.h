#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/Analytics.h"

namespace ostrel {

// Analytics and attribution that keep what they are told in memory and send it nowhere. The log holds the newest
// lines only, so that a game that runs for weeks does not grow it.
class EventLog : public Analytics, public Attribution {
public:
    static constexpr std::size_t MOST_LINES = 256;

    void CheckDependencies(std::function<void(const std::string& status)> answer) override { answer("Available"); }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    // "analytics Prestige Prestige=3", "attribution af_reward_video af_adv_id=sandbox af_quantity=1".
    const std::deque<std::string>& Lines() const { return lines_; }

private:
    void Add(std::string line);
    std::deque<std::string> lines_;
};

}  // namespace ostrel
