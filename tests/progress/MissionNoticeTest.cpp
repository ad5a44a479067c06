#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/capos/ui/UpgradeManagerUI.h"
#include "game/city/BusinessHandler.h"
#include "game/city/ui/AssignManagerUI.h"
#include "game/city/ui/BusinessUI.h"
#include "game/core/config/ConstValue.h"
#include "game/core/hub/GameHandler.h"
#include "game/progress/MissionBase.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/NotifyMissionCompletePanelUI.h"
#include "progress/ShippedScreens.h"

namespace ostrel {
namespace {

// Notices over the capo boards: the shipped ones, with four missions of the rank that finish out of view of the bar.
class MissionNotice : public ShippedScreens {
protected:
    MissionNotice() {
        const std::uint8_t rank = SavedGame().RankId;
        MissionConfig& config = MissionConfig::instance();
        config.m_Ranks[rank] = {};
        for (int id = 1; id <= 4; ++id) config.m_Ranks[rank].push_back({id, 1, "icon_cash", ET_Own_Capo, 0, 1000});
        config.m_MapMaxJoinMissionSum[rank] = 4;
        config.m_MapMinMissionID[rank] = 1;
        config.m_MapMaxMissionID[rank] = 4;
        MissionManager::instance().Prestige(rank);
        Frames(5);
    }
    // That many missions finish at once, and their notices come down.
    void Finish(int count) {
        for (int id = 1; id <= count; ++id) MissionBase::OnHandleOnceMissionFinishEvent(id);
        Frames(6);
    }
    static std::vector<Rect> Notices() {
        std::vector<Rect> notices;
        for (const Node* notice : Scene::instance().Root().Find("MissionNotices").Children())
            if (notice->IsActive()) notices.push_back(notice->ScreenBounds());
        return notices;
    }
};

// However many notices stand, none lies over the close button of the capo's board or of a business's capo list, and
// a tap on that button closes its board.
TEST_F(MissionNotice, NoNoticeCoversTheCloseButtonOfACapoBoard) {
    const ManagerModel& capo = SavedGame().Managers.begin()->second;
    BusinessHandler& business = *Scene::instance().Root().GetAll<BusinessHandler>().front();
    const struct {
        const char* Name;
        std::function<void()> Open;
        std::function<Board&()> Shown;
    } boards[] = {
        {"capo",
         [&] {
             GameUI::instance().OpenTab(BP_Capo);
             UpgradeManagerUI::instance().Open(capo.ManagerId, ConstValue::CAPO_PARENT_PANEL);
         },
         []() -> Board& { return UpgradeManagerUI::instance(); }},
        {"capo list",
         [&] {
             // From the upgrade board of a business bought, which hides the bar.
             if (!business.IsOwned()) {
                 GameUI::instance().OpenTab(BP_Street);
                 GameHandler::instance().AddCash(1e9);
                 business.BuyWithCash();
                 Frames(100);
                 business.GetNode().Get<BusinessUI>().BusinessClick(true);
                 Frames(10);
             }
             AssignManagerUI::instance().ViewManager(business);
         },
         []() -> Board& { return AssignManagerUI::instance(); }},
    };
    for (const auto& board : boards) {
        for (const int count : {1, 2, 4}) {
            SCOPED_TRACE(std::string(board.Name) + " with " + std::to_string(count) + " notices");
            board.Open();
            Frames(5);
            ASSERT_TRUE(board.Shown().IsShown());
            Finish(count);
            ASSERT_EQ(Notices().size(), static_cast<std::size_t>(count));
            const Node& close = Part(board.Shown(), "CloseButton");
            for (const Rect& notice : Notices()) EXPECT_FALSE(notice.Overlaps(close.ScreenBounds()));
            Tap(close);
            EXPECT_FALSE(board.Shown().IsShown());
            Frames(40);
            ASSERT_EQ(Notices().size(), 0u);
        }
    }
}

}  // namespace
}  // namespace ostrel
