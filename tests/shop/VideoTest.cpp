/*
 * Feeds scripted ad events to the rewarded video manager and checks when a reward is paid, when
 * time stops and what is logged. A test hands over a reward routine, queues events and calls Step,
 * which lets the manager read them and then runs a frame in which the reward can be paid. Payment
 * needs a watched video that has closed, and comes once even if the network repeats itself.
 */
#include <gmock/gmock.h>

#include <optional>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/hub/SceneMain.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/RewardedVideoManager.h"

namespace ostrel {
namespace {

// Outlives each test, so the fixture sets it back to 0.
int granted = 0;

// A coroutine: the count rises when the routine is run, not when Grant() is called, which is why
// it can still be 0 after ShowVideoAds.
Routine Grant() {
    ++granted;
    co_return;
}

class VideoTest : public testing::Test {
protected:
    VideoTest() {
        granted = 0;
        Node& driver = Scene::instance().Root().CreateChild("Driver");
        driver.Add<SceneMain>();
        Videos().Ready = true;
        Manager().Init();
    }

    static RewardedVideoManager& Manager() { return RewardedVideoManager::instance(); }
    ScriptedAds& Videos() { return platform.Videos; }
    std::vector<std::string> Lines() const { return {platform.Events.Lines().begin(), platform.Events.Lines().end()}; }
    // The order matters: Pump handles the close and lets time run again, so the 0.1 s frame after
    // it can pay the reward within the same step.
    void Step() {
        Manager().Pump();
        engine->Frame(0.1f);
    }

    // Declared before engine, which is built on it and so must be destroyed first.
    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

TEST_F(VideoTest, TheRewardComesAfterAWatchedVideoHasClosedAndTimeStandsStillMeanwhile) {
    ASSERT_TRUE(Manager().IsRewardVideoAvailable());
    Manager().ShowVideoAds(Grant());
    EXPECT_THAT(Videos().Calls, testing::Contains("show DefaultRewardedVideo"));

    Videos().Events.push_back({AdEvent::Kind::Opened});
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(granted, 0);

    // No Rewarded event is sent here: Ended followed by Closed is enough to pay.
    Videos().Events.push_back({AdEvent::Kind::Ended});
    Videos().Events.push_back({AdEvent::Kind::Closed});
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(granted, 1);

    // The network says it all again: the video has paid.
    Videos().Events.push_back({AdEvent::Kind::Rewarded});
    Videos().Events.push_back({AdEvent::Kind::Closed});
    Step();
    EXPECT_EQ(granted, 1);

    EXPECT_THAT(Lines(),
                testing::ElementsAre("attribution af_rewarded_ad_eligible", "attribution af_rewarded_api_called",
                                     "attribution af_reward_video af_adv_id=test-advertiser af_quantity=1",
                                     "attribution af_rewarded_ad_displayed"));
}

TEST_F(VideoTest, AVideoClosedEarlyPaysNothingAndTheNextPaysOnce) {
    Manager().ShowVideoAds(Grant());
    Videos().Events.push_back({AdEvent::Kind::Opened});
    // Neither Ended nor Rewarded came before this, so the video does not count as watched.
    Videos().Events.push_back({AdEvent::Kind::Closed});
    Step();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Time::Scale(), 1);

    Manager().ShowVideoAds(Grant());
    Videos().Watch();
    Step();
    EXPECT_EQ(granted, 1);

    // A failed show grants nothing and leaves the time alone.
    Manager().ShowVideoAds(Grant());
    Videos().Events.push_back({AdEvent::Kind::ShowFailed, false, "no fill"});
    Step();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VideoTest, AShowFailureAfterTheVideoOpenedLetsTimeRunAgainAndPaysNothing) {
    Manager().ShowVideoAds(Grant());
    Videos().Events.push_back({AdEvent::Kind::Opened});
    Step();
    // Makes sure that time did stop, or the check for 1 below would prove nothing.
    ASSERT_EQ(Time::Scale(), 0);
    Videos().Events.push_back({AdEvent::Kind::ShowFailed, false, "the player went offline"});
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    Videos().Events.push_back({AdEvent::Kind::Closed});
    Step();
    EXPECT_EQ(granted, 0);
}

TEST_F(VideoTest, NoVideoIsReadyWithoutANetworkAndEveryAskIsCounted) {
    Videos().Ready = false;
    EXPECT_FALSE(Manager().IsRewardVideoAvailable());
    EXPECT_FALSE(Manager().IsRewardVideoAvailable());
    // Each ask adds one line, even when the answer is no.
    EXPECT_EQ(Lines().size(), 2u);
    // The key is handed to the network, and to nothing else.
    EXPECT_THAT(Videos().Calls, testing::Contains("init c0ae53b9"));
    for (const std::string& line : platform.DeveloperLines)
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("c0ae53b9")));
}

TEST_F(VideoTest, AnalyticsEventsCarryOneParameterOfTheirName) {
    AnalysticManager::instance().Prestige(3);
    AnalysticManager::instance().WatchVideo("FreeGift");
    // The two numbers are joined as 3_27, which keeps the event to a single parameter.
    AnalysticManager::instance().ClaimMissionReward(3, 27);
    EXPECT_THAT(Lines(),
                testing::ElementsAre("analytics Prestige Prestige=3", "analytics Watch_Video Watch_Video=FreeGift",
                                     "analytics Claim_Mission Claim_Mission=3_27"));
}

}  // namespace
}  // namespace ostrel
