/*
 * Turns the event of a finished mission into a notice that runs itself. The panel looks up the
 * mission, picks a place and creates the notice from a prefab; SetInfo then starts both the drop
 * and the routine that ends by destroying the node. The panel keeps handles and asks a notice
 * whether it is leaving to learn if its place is free. Nothing is queued: a mission that finishes
 * with no place free gets no notice.
 */
#include "game/progress/ui/NotifyMissionCompletePanelUI.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/MissionItemUI.h"
#include "game/progress/ui/MissionUI.h"
#include "game/progress/ui/ShownReward.h"

namespace ostrel {

// A notice that slides down from the top edge, fills its bar, flashes and leaves again.
class NotifyMissionCompleteUI : public Component {
public:
    void SetInfo(const MissionBase& info, int pos) {
        MissionTitleText->SetText(info.CreateTitle());
        ProgressText->SetText(MissionProgressText(info));
        MissionItemImage->SetSprite(info.missionConfig->MissionIcon);
        if (const auto reward = ShownReward::Of(info.missionConfig->RewardID)) RewardItemImage->SetSprite(reward->Icon);
        GetNode().SetY(HIDDEN_Y);
        // Places stack downwards: place 0 rests 110 below the top edge (190 - 300), place 1 at 320
        // and place 3 at 740.
        const float y = HIDDEN_Y - FIRST_DROP - static_cast<float>(pos) * PITCH;
        Tween::Sequence(GetNode())
            .Append(Tween::MoveY(GetNode(), y, SLIDE_SECONDS).SetEase(Ease::OutCubic))
            .Append(Tween::Fill(ProgressImage, 1, 0.68f).SetEase(Ease::Linear))
            .AppendCallback(this, [this] { Fade(); });
        // Runs beside the sequence, so their times have to agree: slide and fill end after 0.4 +
        // 0.68 = 1.08 seconds, the nine fades of 0.12 take as long again, and the notice leaves at
        // 3.16.
        StartRoutine(Leave());
    }

    // One that is on its way out has given up its place.
    bool IsLeaving() const { return leaving_; }

private:
    static constexpr float HIDDEN_Y = SCREEN_SIZE.y / 2 + 190, FIRST_DROP = 300, PITCH = 210;
    static constexpr float SLIDE_SECONDS = 0.4f, STAY_SECONDS = 3.1599998f;

    void Fade() { Tween::Fade(FadeImage, 1, 0.12f).SetEase(Ease::InOutCubic).SetLoops(9, LoopType::Yoyo); }

    Routine Leave() {
        co_await Yielders::Get(STAY_SECONDS);
        leaving_ = true;
        Tween::MoveY(GetNode(), HIDDEN_Y, SLIDE_SECONDS).SetEase(Ease::InCubic);
        // Longer than the slide of 0.4, so that the notice is out of sight before its node goes.
        co_await Yielders::Get(0.5f);
        GetNode().Destroy();
    }

    Child<Node> FadeImage{this, "Flash"};
    Child<Image> MissionItemImage{this, "MissionIcon"}, ProgressImage{this, "Fill"},
        RewardItemImage{this, "RewardIcon"};
    Child<Text> MissionTitleText{this, "TitleText"}, ProgressText{this, "BarText"};
    bool leaving_ = false;
};

void NotifyMissionCompletePanelUI::OnEnable() {
    WhileShown(MissionBase::OnHandleOnceMissionFinishEvent, [this](int id) { HandleEventMissionComplete(id); });
}

void NotifyMissionCompletePanelUI::HandleEventMissionComplete(int missionId) {
    const MissionBase* mission = MissionManager::instance().GetMission(missionId);
    if (!mission || (MissionUI::Exists() && MissionUI::instance().IsInView())) return;
    // A leaving notice counts as gone, so a new one may drop into its place while the old one
    // still slides out.
    const auto place = std::ranges::find_if(mPosStates, [](auto& notice) { return !notice || notice->IsLeaving(); });
    if (place == mPosStates.end()) return;
    *place = Instantiate<NotifyMissionCompleteUI>("Prefabs/Progress/MissionNotice", GetNode());
    (*place)->SetInfo(*mission, static_cast<int>(place - mPosStates.begin()));
}

int NotifyMissionCompletePanelUI::ShownCount() const {
    return static_cast<int>(
        std::ranges::count_if(mPosStates, [](auto& notice) { return notice && !notice->IsLeaving(); }));
}

OSTREL_COMPONENT(NotifyMissionCompleteUI);
OSTREL_COMPONENT(NotifyMissionCompletePanelUI);

}  // namespace ostrel
