#include "game/shop/ui/VideoBoostPanelUI.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/TimeFormat.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/VideoBoostController.h"

namespace ostrel {

OSTREL_COMPONENT(VideoBoostPanelUI);

namespace {

VideoBoostController& Boost() { return VideoBoostController::instance(); }

}  // namespace

void VideoBoostPanelUI::OnCreate() {
    WhileAlive(OfficeUI::OnShowVideoBoost, [this] { Show(); });
}

void VideoBoostPanelUI::OnShow() {
    Bind("Begin/BeginBoostButton", [this] { WatchVideo(); });
    Bind("Progress/AddBoostButton", [this] { WatchVideo(); });
    Bind("Full/FullBoostButton", [this] {
        PlayClick();
        Hide();
    });
    WhileShown(VideoBoostController::OnNotifyVideoBoost, [this] { Draw(); });
    GetNode()
        .Find<Text>("Progress/MaxTimeText")
        .SetText(TimeFormat::FormatShortcut(VideoBoostController::MAX_TIME_BOOST));
    Draw();
}

void VideoBoostPanelUI::Draw() {
    Node& board = GetNode();
    const int state = Boost().boostState;
    board.Find("Begin").SetActive(state == 0);
    board.Find("Progress").SetActive(state == 1);
    board.Find("Full").SetActive(state == 2);
    shownSeconds_ = -1;
    Update();
}

void VideoBoostPanelUI::Update() {
    const double left = std::max(0.0, Boost().fTimerBoost);
    const int seconds = static_cast<int>(left);
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    Node& board = GetNode();
    board.Find<Text>("Progress/ProgressBoostText").SetText(TimeFormat::FormatWithColon(seconds));
    board.Find<Text>("Full/FullTimeBoostText").SetText(TimeFormat::FormatWithColon(seconds));
    board.Find<Image>("Progress/Bar/Fill")
        .SetFillAmount(static_cast<float>(left / VideoBoostController::MAX_TIME_BOOST));
}

void VideoBoostPanelUI::WatchVideo() {
    PlayClick();
    if (!RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
    RewardedVideoManager::instance().ShowVideoAds(VideoBoostController::WatchVideoDone());
}

}  // namespace ostrel
