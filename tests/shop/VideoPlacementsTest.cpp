#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "game/core/hub/SceneMain.h"
#include "game/fights/CigarFightConfig.h"
#include "game/fights/FightHandler.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/safes/FreeSafeController.h"
#include "game/safes/ui/ConfirmBuySafePanelUI.h"
#include "game/shop/FreeGiftController.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ShopCashController.h"
#include "game/shop/VideoBoostController.h"
#include "game/shop/ui/FreeGiftPanelUI.h"
#include "game/shop/ui/LuckySpinPanel.h"
#include "game/shop/ui/VideoBoostPanelUI.h"
#include "game/world/ConquerTheWorldController.h"
#include "game/world/ui/BoosterScreens.h"
#include "safes/ScreenGame.h"

namespace ostrel {
namespace {

// A video placement on its real control: what brings the feature to where its video is offered, the button that asks
// for the video, and what its reward changes, by how much.
struct Placement {
    const char* place;
    std::function<void()> setUp;
    const char* control;
    std::function<double()> measure;
    double gain;
    double slack;  // What a running countdown loses while the test looks.
    // Opens the board anew before each ask, where a tap hides its button.
    std::function<void()> reopen = [] {};
};

// Every video placement pays once, only after a watched video has closed and 0.1 s have passed, counts the watch for
// the daily tasks and reports its place; while the video is open frame time stands still.
class VideoPlacements : public ScreenGame {
protected:
    VideoPlacements() {
        // One daily task that counts watched videos, far from done.
        platform.Disk.SetResource(
            "XmlConfigs/ExclusiveContractConfig.xml",
            R"(<ExclusiveContractConfig MaxContractLevel="2"><DailyTask><Day ID="1"><Task ID="1" EventID=")" +
                std::to_string(DTET_WatchVideos) +
                R"(" BindParam="0" FinishParam="50" ContractPoint="0"/></Day></DailyTask>
                <BasicRewards/><PremiumRewards/></ExclusiveContractConfig>)");
        ExclusiveContractConfig::instance().Init();
        DailyTaskManager::instance().RefreshDailyTask(1);
        DailyTaskManager::instance().LoadTask();
        ShopCashController::instance().Init();
        Build(R"(<Node name="Main">
            <BackSystem name="BackSystem"/>
            <Canvas name="Tabs"><Shop.Shop active="true"/></Canvas>
            <Canvas name="Boards" layer="Popup"><Shop.CashDetail/><Safes.ConfirmBuySafe/><Shop.VideoBoost/><Shop.FreeGift/>
              <Shop.LuckySpin/><World.CapoDetail/><World.VideoBooster/><Fights.FightScreen/><Fights.Victory/><Fights.Defeat/></Canvas>
            <Canvas name="Overlay" layer="Overlay"><Safes.OpenSafe/><Safes.RewardEffect/></Canvas>
        </Node>)");
        screen->Add<SceneMain>();  // Runs what a video pays.
        RewardedVideoManager::instance().Init();
    }

    static double Watched() { return DailyTaskManager::instance().GetTask(1)->taskData->Value; }
    long Reports(const std::string& place) const {
        return std::ranges::count(platform.Events.Lines(), "analytics Watch_Video Watch_Video=" + place);
    }
    long Shows() const { return std::ranges::count(platform.Videos.Calls, "show DefaultRewardedVideo"); }
    void Send(std::initializer_list<AdEvent::Kind> kinds) {
        for (const AdEvent::Kind kind : kinds) platform.Videos.Events.push_back({kind});
        RewardedVideoManager::instance().Pump();
    }

    std::vector<Placement> Placements() {
        return {
            // A campaign win of 100 cigars at a multiplier of 2 pays three times its reward. First, while no other
            // board covers the fight screen.
            {"x2FightEnergy",
             [this] {
                 Config& config = Config::instance();
                 config.m_ItemInfo.m_ItemMap[II_Cigar] = {II_Cigar, IT_Cigar, "Cigar", "icon_cigar", ""};
                 config.m_RewardConfig.m_RewardMap[2001] = {2001, RT_CigarFight, {{II_Cigar, 0}}};
                 tagCigarFightMap& campaign = CigarFightConfig::instance().m_CigarFightConfig;
                 campaign.m_MaxFightIDMap[1] = 1;
                 campaign.m_MaxState = 1;
                 campaign.m_CigarFightMap[1][1] = {1, 1, 2001, 1, {{101, 1, 1, 1, ET_Normal}}};
                 ManagerModel& capo = SavedGame().Managers[1];
                 capo.Unlocked = true;
                 capo.Level = 20;
                 capo.MaxLevel = 200;
                 SavedGame().CigarFight.CapoIds = {1, -1, -1, -1, -1};
                 ASSERT_TRUE(FightHandler::instance().InitCigarFight());
                 Play(0.1);
                 Tap("FightScreen/Layer/Bottom/FightButton");
                 for (int frame = 0; frame < 2000 && FightHandler::instance().m_MatchState != FightHandler::WIN;
                      ++frame) {
                     Play(0.05);
                     FightHandler::instance().Update();
                 }
                 ASSERT_EQ(FightHandler::instance().m_MatchState, FightHandler::WIN);
                 FightHandler::instance().bClaimx2 = true;
                 FightHandler::instance().fClaimx2Multi = 2;
                 for (int frame = 0; frame < 40; ++frame) {
                     Play(0.1);
                     FightHandler::instance().Update();
                 }
             },
             "Victory/Frame/Sheet/ClaimWithAds/Claimx2WithAdsButton",
             [] { return double(GameHandler::instance().CurrentCigar); }, 300, 0},
            {"FreeCash",
             [this] {
                 GameHandler::instance().CurrentProfitPerSecond = 0;
                 Tap("SafeShop/Page/CashToggle");
                 Tap("SafeShop/Page/CashSV/Content/Cash0");
                 Play(0.5);
             },
             "CashDetail/Frame/Sheet/FreeButton", [] { return GameHandler::instance().CurrentCash; }, 1000, 0},
            {"FreeSafe",
             [this] {
                 FreeSafeController::instance().Init();
                 FreeSafeController::instance().SetTimerWaitFreeSafe();
                 ConfirmBuySafePanelUI::instance().Open(ConstValue::SAFE_FREE);
                 Play(0.5);
             },
             "ConfirmBuySafe/BuyWithAdsButton", [] { return double(FreeSafeController::instance().bFreeSafe); }, 1, 0},
            // A claim spends one of the day's gifts.
            {"FreeGift",
             [this] {
                 // The reward row that a gift is paid through, as the shipped tables have it.
                 Config::instance().m_RewardConfig.m_RewardMap[FreeGiftController::REWARD_ID_FREE_GIFT];
                 FreeGiftController::instance().Init();
                 FreeGiftPanelUI::instance().Show();
                 Play(0.5);
             },
             "FreeGift/Frame/Sheet/VideoButton",
             [] { return double(FreeGiftController::instance().numberGiftClaimRemain); }, -1, 0},
            {"BoostCash",
             [this] {
                 VideoBoostController::instance().Init();
                 VideoBoostPanelUI::instance().Show();
                 Play(0.5);
             },
             "VideoBoost/Frame/Sheet/Begin/BeginBoostButton",
             [] { return VideoBoostController::instance().fTimerBoost; }, VideoBoostController::TIME_PER_VIDEO, 2},
            {"LuckySpin",
             [this] {
                 LuckySpinController::instance().Init();
                 LuckySpinController::instance().SetTimerWaitFreeSpin();
                 LuckySpinPanel::instance().Show();
                 Play(0.5);
             },
             "LuckySpin/Frame/Sheet/SkipTimeButton", [] { return double(LuckySpinController::instance().bFreeSpin); },
             1, 0},
            // A heal brings the capo back to full health.
            {"HealCapo_CTW",
             [] {
                 ManagerModel& capo = SavedGame().Managers[1];
                 capo.Unlocked = true;
                 capo.CurRatioHP_ConquerTheWorld = 0.5f;
                 ConquerTheWorldController::instance().numberHealCapoRemain = 6;
             },
             "SquadCapoDetail/Frame/Sheet/HealButton",
             [] { return double(SavedGame().Managers[1].CurRatioHP_ConquerTheWorld); }, 0.5, 1e-6,
             [this] {
                 ConquerTheWorldController::instance().ShowDetailCapo(1, false);
                 Play(0.5);
             }},
            // The booster video spends one of the day's booster videos.
            {"VideoBooster_CTW", [] { ConquerTheWorldController::instance().numberVideoBoosterRemain = 3; },
             "VideoBooster/Frame/Sheet/WatchVideoButton",
             [] { return double(ConquerTheWorldController::instance().numberVideoBoosterRemain); }, -1, 0,
             [this] {
                 VideoBoosterPanelUI::instance().Show();
                 Play(0.5);
             }},
        };
    }
};

TEST_F(VideoPlacements, EachPaysOnceAfterAWatchedVideoAndNothingOtherwise) {
    for (const Placement& p : Placements()) {
        SCOPED_TRACE(p.place);
        p.setUp();
        const double before = p.measure();
        const double watched = Watched();
        const long shows = Shows();

        // No video ready: nothing is asked for, nothing is paid.
        platform.Videos.Ready = false;
        p.reopen();
        Tap(p.control);
        Play(0.5);
        EXPECT_EQ(Shows(), shows);
        EXPECT_TRUE(Shown(p.control)) << "the button does not change";
        EXPECT_NEAR(p.measure(), before, p.slack);
        platform.Videos.Ready = true;

        // A show failure after the video opened: time runs again and nothing is paid.
        p.reopen();
        Tap(p.control);
        EXPECT_EQ(Shows(), shows + 1);
        Send({AdEvent::Kind::Opened});
        EXPECT_EQ(Time::Scale(), 0);
        platform.Videos.Events.push_back({AdEvent::Kind::ShowFailed, false, "no fill"});
        RewardedVideoManager::instance().Pump();
        EXPECT_EQ(Time::Scale(), 1);
        Send({AdEvent::Kind::Closed});
        Play(0.5);
        EXPECT_NEAR(p.measure(), before, p.slack);

        // Closed early: nothing is paid or counted.
        p.reopen();
        Tap(p.control);
        Send({AdEvent::Kind::Opened});
        Play(1);
        EXPECT_EQ(Time::Scale(), 0);
        Send({AdEvent::Kind::Closed});
        Play(0.5);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_NEAR(p.measure(), before, p.slack);
        EXPECT_EQ(Watched(), watched);
        EXPECT_EQ(Reports(p.place), 0);

        // Watched: time stands still while the video is open, then the reward comes 0.1 s after the close, once.
        p.reopen();
        Tap(p.control);
        Send({AdEvent::Kind::Opened});
        EXPECT_EQ(Time::Scale(), 0);
        Play(1);
        EXPECT_NEAR(p.measure(), before, p.slack) << "nothing while the video is open";
        Send({AdEvent::Kind::Ended, AdEvent::Kind::Rewarded, AdEvent::Kind::Closed});
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_NEAR(p.measure(), before, p.slack) << "nothing at the close itself";
        Play(0.05);
        EXPECT_NEAR(p.measure(), before, p.slack) << "nothing before 0.1 s";
        Play(0.25);
        EXPECT_NEAR(p.measure(), before + p.gain, p.slack);
        EXPECT_EQ(Watched(), watched + 1);
        EXPECT_EQ(Reports(p.place), 1);
        // The network repeats itself: the video has paid.
        Send({AdEvent::Kind::Rewarded, AdEvent::Kind::Closed});
        Play(0.5);
        EXPECT_NEAR(p.measure(), before + p.gain, p.slack * 2);
        EXPECT_EQ(Watched(), watched + 1);
        EXPECT_EQ(Reports(p.place), 1);
    }
}

}  // namespace
}  // namespace ostrel
