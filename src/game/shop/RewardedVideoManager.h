#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

struct AdEvent;

// The one way to a rewarded video. A feature asks whether a video is ready, then hands over the routine that grants
// its reward, which starts only once a video has been watched to its reward and closed. While a video is open the
// game's time stands still.
//
//     if (!RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
//     RewardedVideoManager::instance().ShowVideoAds(ClaimByVideo());
class RewardedVideoManager : public Singleton<RewardedVideoManager> {
public:
    static constexpr const char* placementIdAndroid = "DefaultRewardedVideo";

    void Init();
    void LoadVideoAds();
    // Tells the attribution service that a video could be offered, then whether one is ready.
    bool IsRewardVideoAvailable();
    // The network's answer alone.
    bool _IsRewardVideoAvailable() const;
    // Does not ask whether a video is ready: the caller has.
    void ShowVideoAds(Routine routine);
    static void TrackRewardVideoAttribution(const std::string& advertiserId);

    // Hands over what the network has said since the last frame.
    void Pump();

    bool bRewarded = false;

private:
    void Handle(const AdEvent& event);

    std::optional<Routine> endVideoAction;
};

}  // namespace ostrel
