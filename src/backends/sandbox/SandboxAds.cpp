/*
 * Plays a pretend rewarded video by the clock alone. Showing one queues its opening events; Poll
 * then notices when the time has run out, queues the ending and hands out one event per call.
 * Nothing runs between calls, so a video ends only inside Poll or CloseEarly.
 */
#include "backends/sandbox/SandboxAds.h"

#include "platform/Clock.h"

namespace ostrel {

bool SandboxAds::IsRewardedVideoAvailable() {
    // closedAt_ starts at -1, so even with the clock at 0 the first video needs no wait.
    return initialised_ && !playing_ && clock_.MonotonicSeconds() - closedAt_ >= READY_AFTER_SECONDS;
}

void SandboxAds::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        events_.push_back({AdEvent::Kind::ShowFailed, false, "no video is ready"});
        return;
    }
    playing_ = true;
    placement_ = placement;
    startedAt_ = clock_.MonotonicSeconds();
    events_.push_back({AdEvent::Kind::AvailabilityChanged, false});
    events_.push_back({AdEvent::Kind::Opened});
    events_.push_back({AdEvent::Kind::Started});
}

double SandboxAds::SecondsLeft() { return playing_ ? VIDEO_SECONDS - (clock_.MonotonicSeconds() - startedAt_) : -1; }

void SandboxAds::CloseEarly() {
    if (!playing_) return;
    playing_ = false;
    closedAt_ = clock_.MonotonicSeconds();
    events_.push_back({AdEvent::Kind::Closed});
}

std::optional<AdEvent> SandboxAds::Poll() {
    // All four ending events are queued together, so the caller needs several polls to receive
    // them.
    if (playing_ && clock_.MonotonicSeconds() - startedAt_ >= VIDEO_SECONDS) {
        playing_ = false;
        closedAt_ = clock_.MonotonicSeconds();
        events_.push_back({AdEvent::Kind::Ended});
        events_.push_back({AdEvent::Kind::Rewarded, false, placement_});
        events_.push_back({AdEvent::Kind::Closed});
        events_.push_back({AdEvent::Kind::AvailabilityChanged, true});
    }
    if (events_.empty()) return std::nullopt;
    AdEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

}  // namespace ostrel
