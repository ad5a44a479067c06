/*
 * Shows the state of the video income boost and starts the videos that extend it. An event from
 * the office opens the panel; each opening binds the buttons, follows the controller's notices and
 * draws. Draw picks the group and its title from boostState, then Update keeps the countdown and
 * bar current. Time and state belong to VideoBoostController, and the panel remembers only the
 * last second it showed.
 */
#include "game/shop/ui/VideoBoostPanelUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/VideoBoostController.h"

namespace ostrel {

OSTREL_COMPONENT(VideoBoostPanelUI);

namespace {

VideoBoostController& Boost() { return VideoBoostController::instance(); }

constexpr float TITLE_ICON_GAP = 50;  // from the title's left end to its icon's middle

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
    // Tied to the panel being shown, since OnShow subscribes again at each opening.
    WhileShown(VideoBoostController::OnNotifyVideoBoost, [this] { Draw(); });
    const std::string cap = TimeFormat::FormatShortcut(VideoBoostController::MAX_TIME_BOOST);
    GetNode().Find<Text>("Progress/MaxTimeText").SetText(cap);
    GetNode().Find<Text>("Full/FullTimeBoostText").SetText(cap);
    Draw();
}

// The group's title, in the colours of its key's marks, with its icon just left of the centred text.
void VideoBoostPanelUI::DrawTitle(const std::string& group, std::function<std::string()> title) {
    Node& well = GetNode().Find(group + "/TitleWell");
    Text& text = well.GetChild(1).Get<Text>();
    // The text must be set before it is measured, or the icon would be placed by the old title's
    // width. A title 300 wide puts the icon at -150 - 50 = -200, with its height unchanged.
    text.SetBuilder(std::move(title));
    Node& icon = well.GetChild(0);
    icon.SetPosition({-text.MeasuredSize().x / 2 - TITLE_ICON_GAP, icon.Position().y});
}

void VideoBoostPanelUI::Draw() {
    Node& board = GetNode();
    const int state = Boost().boostState;
    board.Find("Begin").SetActive(state == 0);
    board.Find("Progress").SetActive(state == 1);
    board.Find("Full").SetActive(state == 2);
    // Shared by the running and the full group, whose titles read the same.
    const auto running = [] {
        return Optimizer::JoinString(KeyConfigText::lbl_jp_x2_cash_income, ConstValue::YELLOW_COLOR_RICHTEXT,
                                     ConstValue::END_RICHTEXT);
    };
    if (state == 0) {
        DrawTitle("Begin", [] {
            return Optimizer::JoinString(KeyConfigText::lbl_jp_x2_cash_income_hour, ConstValue::YELLOW_COLOR_RICHTEXT,
                                         ConstValue::END_RICHTEXT, ConstValue::GREEN_COLOR_RICHTEXT,
                                         ConstValue::END_RICHTEXT);
        });
    } else if (state == 1) {
        DrawTitle("Progress", running);
    } else if (state == 2) {
        DrawTitle("Full", running);
    }
    // No real countdown is negative, so -1 forces the Update below to write the text and bar even
    // if the second hasn't changed.
    shownSeconds_ = -1;
    Update();
}

void VideoBoostPanelUI::Update() {
    const double left = std::max(0.0, Boost().fTimerBoost);
    const int seconds = static_cast<int>(left);
    // Text and bar are written once per whole second: 59.8 and 59.1 both give 59, and the second
    // call returns here.
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    Node& board = GetNode();
    board.Find<Text>("Progress/ProgressBoostText").SetText(TimeFormat::FormatWithColon(seconds));
    board.Find<Image>("Progress/Bar/Fill")
        .SetFillAmount(static_cast<float>(left / VideoBoostController::MAX_TIME_BOOST));
}

void VideoBoostPanelUI::WatchVideo() {
    PlayClick();
    if (!RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
    // The panel grants nothing itself. It redraws when the controller raises OnNotifyVideoBoost.
    RewardedVideoManager::instance().ShowVideoAds(VideoBoostController::WatchVideoDone());
}

}  // namespace ostrel
