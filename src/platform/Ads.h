#pragma once

#include <optional>
#include <string>

namespace ostrel {

// What the rewarded-video network has to say, read between frames.
struct AdEvent {
    enum class Kind { Opened, Started, Ended, Rewarded, Closed, AvailabilityChanged, ShowFailed };
    Kind kind = Kind::Opened;
    bool available = false;  // Of AvailabilityChanged.
    std::string detail{};    // The placement of Rewarded, the error of ShowFailed.
};

// A rewarded-video advertising network.
class Ads {
public:
    virtual ~Ads() = default;

    // Checks the network's integration; it reports to the developer log only.
    virtual void ValidateIntegration() = 0;
    // For the rewarded-video unit; may be called again, and follows the device's network state from then on.
    virtual void Initialise(const std::string& appKey) = 0;
    virtual bool IsVideoReady() = 0;
    // Answered by the events, from Opened to Closed, or by ShowFailed.
    virtual void ShowVideo(const std::string& placement) = 0;
    virtual std::string AdvertiserId() = 0;
    virtual std::optional<AdEvent> Poll() = 0;
};

}  // namespace ostrel
