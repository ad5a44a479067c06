#pragma once

#include <optional>
#include <string>

namespace ostrel {

// What the advertising network has to say of its rewarded videos. It is handed over by Poll, on the game's own loop.
struct AdEvent {
    enum class Kind { Opened, Closed, AvailabilityChanged, Started, Ended, Rewarded, ShowFailed };
    Kind kind = Kind::Opened;
    bool available = false;  // AvailabilityChanged.
    std::string detail{};    // The placement of Rewarded, the error of ShowFailed.
};

// A network of rewarded videos. The application key is a secret: it is passed on and never written anywhere.
class Ads {
public:
    virtual ~Ads() = default;
    // Reports to the developer log only.
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void FollowNetworkState() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual std::string AdvertiserId() = 0;
    virtual std::optional<AdEvent> Poll() = 0;
};

}  // namespace ostrel
