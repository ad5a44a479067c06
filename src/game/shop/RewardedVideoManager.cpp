/*
 * Holds one reward routine while a video plays and starts it once the network has reported the
 * video as rewarded and then closed. ShowVideoAds stores the routine; Pump drains the network's
 * events into Handle, which drives the reward flag, the game's time scale and the routine.
 * Attribution events are sent along the way. Without an ad network nothing is loaded, shown or
 * paid.
 */
#include "game/shop/RewardedVideoManager.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/Game.h"
#include "game/core/hub/SceneMain.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"

namespace ostrel {

namespace {

// Null on a platform without ads, so callers test it before use.
Ads* Network() { return Application::GetPlatform().ads; }

// Does nothing when the platform has no attribution service, so callers need not check.
void TrackAttribution(const std::string& name, const std::map<std::string, std::string>& values = {}) {
    if (Attribution* attribution = Application::GetPlatform().attribution) attribution->TrackEvent(name, values);
}

}  // namespace

void RewardedVideoManager::Init() {
    Ads* network = Network();
    if (!network) return;
    network->ValidateIntegration();
    network->Init(GameSettings::instance().AdsAppKey);
    LoadVideoAds();
}

void RewardedVideoManager::LoadVideoAds() {
    if (Ads* network = Network()) {
        network->Init(GameSettings::instance().AdsAppKey);
        network->FollowNetworkState();
    }
}

bool RewardedVideoManager::IsRewardVideoAvailable() {
    TrackAttribution("af_rewarded_ad_eligible");
    return _IsRewardVideoAvailable();
}

bool RewardedVideoManager::_IsRewardVideoAvailable() const {
    Ads* network = Network();
    return network && network->IsRewardedVideoAvailable();
}

void RewardedVideoManager::ShowVideoAds(Routine routine) {
    TrackAttribution("af_rewarded_api_called");
    // A routine of a video that was never rewarded is dropped here.
    endVideoAction.reset();
    endVideoAction.emplace(std::move(routine));
    // The routine is already stored at this point; without a network it stays unused until the
    // next call replaces it.
    Ads* network = Network();
    if (!network) return;
    network->ShowRewardedVideo(placementIdAndroid);
    TrackRewardVideoAttribution(network->AdvertiserId());
}

void RewardedVideoManager::TrackRewardVideoAttribution(const std::string& advertiserId) {
    TrackAttribution("af_reward_video", {{"af_adv_id", advertiserId}, {"af_quantity", "1"}});
}

// Polls until the network has nothing left, so a reward and a close that arrive between two frames
// are both handled, in order, in the same call.
void RewardedVideoManager::Pump() {
    if (Ads* network = Network())
        while (const std::optional<AdEvent> event = network->Poll()) Handle(*event);
}

void RewardedVideoManager::Handle(const AdEvent& event) {
    using Kind = AdEvent::Kind;
    switch (event.kind) {
        case Kind::Opened:
            // Clears a flag left over from an earlier video, which would otherwise let this one
            // pay without being rewarded.
            bRewarded = false;
            // Stops game time; the cases for the end, the reward, the close and a failed show each
            // set it running again.
            Time::SetScale(0);
            TrackAttribution("af_rewarded_ad_displayed");
            Log::Developer("ADS:RewardedVideoAdOpenedEvent");
            break;
        case Kind::Started: Log::Developer("ADS:RewardedVideoAdStartedEvent"); break;
        case Kind::Ended:
        // Either event marks the video as rewarded. When both come, the second changes nothing,
        // because the payment waits for the close.
        case Kind::Rewarded:
            Time::SetScale(1);
            bRewarded = true;
            Log::Developer(event.kind == Kind::Ended ? "ADS:RewardedVideoAdEndedEvent"
                                                     : "ADS:RewardedVideoAdRewardedEvent");
            break;
        case Kind::Closed:
            // A close with neither an end nor a reward before it has to restore the time here. It
            // also comes before the reward routine starts, so the routine does not begin in
            // stopped time.
            Time::SetScale(1);
            LoadVideoAds();
            // A repeated close, or one without a reward, finds nothing to start: a video pays once.
            if (bRewarded) {
                if (endVideoAction && SceneMain::Exists())
                    SceneMain::instance().StartRoutine(std::move(*endVideoAction));
                // An optional still counts as filled after its content has been moved out, so it
                // must be emptied explicitly.
                endVideoAction.reset();
                bRewarded = false;
            }
            Log::Developer("ADS:RewardedVideoAdClosedEvent");
            break;
        case Kind::AvailabilityChanged:
            Log::Developer(std::string("INTER:RewardedVideoAvailabilityChangedEvent:") +
                           (event.available ? "True" : "False"));
            break;
        case Kind::ShowFailed:
            // A failure after the video opened would otherwise leave the game's time standing still.
            Time::SetScale(1);
            Log::Developer("ADS:RewardedVideoAdShowFailedEvent:" + event.detail);
            break;
    }
}

}  // namespace ostrel
