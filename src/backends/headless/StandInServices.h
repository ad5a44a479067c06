#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Review.h"
#include "platform/Store.h"

namespace ostrel {

// Stand-ins for the outside services, which a test can set up and read back. Left as they are made they behave as a
// machine with none of the services: the store fails to start, no video is ever ready, and a review is refused.

class StandInStore : public Store {
public:
    void Initialise(const std::vector<std::string>& consumables) override;
    std::optional<StoreEvent> Poll() override;
    std::optional<StoreProduct> Product(const std::string& id) override;
    void Purchase(const std::string& id) override;
    void Confirm(const std::string& id) override { Confirmed.push_back(id); }

    // Whether Initialise succeeds; each registered product then costs this, in US dollars.
    bool Reachable = false;
    double PriceInDollars = 0.99;
    // A purchase of a product named here fails with that reason.
    std::map<std::string, std::string> Refusals;

    std::vector<std::string> Registered, Purchases, Confirmed;

private:
    std::deque<StoreEvent> events_;
    bool ready_ = false;
};

class StandInAds : public Ads {
public:
    void ValidateIntegration() override {}
    void Initialise(const std::string& appKey) override { AppKey = appKey; }
    bool IsVideoReady() override { return VideoReady; }
    // A ready video plays through at once: opened, started, ended, rewarded, closed.
    void ShowVideo(const std::string& placement) override;
    std::string AdvertiserId() override { return "stand-in"; }
    std::optional<AdEvent> Poll() override;

    bool VideoReady = false;
    std::string AppKey;
    std::vector<std::string> Shown;

private:
    std::deque<AdEvent> events_;
};

// Keeps the latest events, oldest first, so that a long run stays small.
class StandInAnalytics : public Analytics, public Attribution {
public:
    static constexpr std::size_t EVENTS_KEPT = 256;

    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void SetUserProperty(const std::string& key, const std::string& value) override { Properties[key] = value; }
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    // "Name parameter=value", and "name key=value ..." for attribution, in order.
    std::deque<std::string> Events, Attributions;
    std::map<std::string, std::string> Properties;
};

class StandInReview : public Review {
public:
    std::unique_ptr<Step> RequestFlow() override;
    std::unique_ptr<Step> LaunchFlow(Step& request) override;

    bool Available = false;
    int Launches = 0;
};

}  // namespace ostrel
