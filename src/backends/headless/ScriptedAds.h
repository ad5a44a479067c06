#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace ostrel {

// A network that does what a test says: it is ready when told, records what it is asked, and hands over the events
// that the test queues, late, failing or twice as the test likes.
class ScriptedAds : public Ads {
public:
    void ValidateIntegration() override { Calls.push_back("validate"); }
    void Init(const std::string& appKey) override { Calls.push_back("init " + appKey); }
    void FollowNetworkState() override { Calls.push_back("follow"); }
    bool IsRewardedVideoAvailable() override { return Ready; }
    void ShowRewardedVideo(const std::string& placement) override { Calls.push_back("show " + placement); }
    std::string AdvertiserId() override { return "test-advertiser"; }
    std::optional<AdEvent> Poll() override {
        if (Events.empty()) return std::nullopt;
        AdEvent event = Events.front();
        Events.pop_front();
        return event;
    }

    // A video watched to its end: opened, ended, rewarded, closed.
    void Watch() {
        for (AdEvent::Kind kind :
             {AdEvent::Kind::Opened, AdEvent::Kind::Ended, AdEvent::Kind::Rewarded, AdEvent::Kind::Closed})
            Events.push_back({kind});
    }

    bool Ready = false;
    std::deque<AdEvent> Events;
    std::vector<std::string> Calls;
};

}  // namespace ostrel
