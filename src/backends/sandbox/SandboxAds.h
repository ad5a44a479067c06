#pragma once

#include <deque>

#include "platform/Ads.h"

namespace ostrel {

class Clock;

// Rewarded videos that cost nothing and reach no network: a video is ready a moment after the last one closed, and
// plays for five seconds of the device's monotonic clock, whatever the game's own time does.
class SandboxAds : public Ads {
public:
    static constexpr double VIDEO_SECONDS = 5, READY_AFTER_SECONDS = 1;

    explicit SandboxAds(Clock& clock) : clock_(clock) {}

    void ValidateIntegration() override {}
    void Init(const std::string& appKey) override { initialised_ = !appKey.empty(); }
    void FollowNetworkState() override {}
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement) override;
    std::string AdvertiserId() override { return "sandbox"; }
    std::optional<AdEvent> Poll() override;

    // Ends the video that is playing before its reward, as a player who gives up does.
    void CloseEarly();
    bool IsPlaying() const { return playing_; }
    // Negative when no video plays.
    double SecondsLeft();

private:
    Clock& clock_;
    std::deque<AdEvent> events_;
    bool initialised_ = false, playing_ = false;
    double startedAt_ = 0, closedAt_ = -READY_AFTER_SECONDS;
    std::string placement_;
};

}  // namespace ostrel
