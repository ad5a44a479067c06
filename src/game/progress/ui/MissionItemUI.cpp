#include "game/progress/ui/MissionItemUI.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "game/city/CameraMovement.h"
#include "game/core/config/ConstAudio.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/state/GameDataModel.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/ShownReward.h"

namespace ostrel {

OSTREL_COMPONENT(MissionItemUI);

namespace {

// Tiles stand 360 apart, centred, in a row 1080 wide that the bar shrinks to its plate; a lone tile takes the whole
// row. The two looks of a tile are drawn at the size of the screen, the running one a few pixels short of the tile's
// place and the completed one within it.
constexpr float ROW_WIDTH = 1080, TILE_SPACING = 360, TILE_GAP = 6, COMPLETED_INSET = 20;
constexpr float ANIMATION_SECONDS = 0.5f;

}  // namespace

std::string MissionProgressText(const MissionBase& mission) {
    const MissionModel& data = *mission.missionData;
    return NumberFormat::FormatLessDetails(std::min(data.Value, data.FinishValue)) + "/" +
           NumberFormat::FormatLessDetails(data.FinishValue);
}

void MissionItemUI::Init(const MissionBase& mission) {
    MissionId = mission.Id();
    Node& tile = GetNode();
    tile.SetName("Mission_" + std::to_string(MissionId));
    const float width = mission.maxIndex <= 1 ? ROW_WIDTH : TILE_SPACING;
    tile.SetSize({width, tile.Size().y});
    tile.SetX(TILE_SPACING / 2 * static_cast<float>(2 * mission.index - mission.maxIndex + 1));
    const float shrink = tile.Parent()->Scale().x;
    const Vec2 face{width * shrink - TILE_GAP, tile.Size().y * shrink};
    RunningGO->SetScale(1 / shrink);
    RunningGO->SetSize(face);
    CompletedGO->SetScale(1 / shrink);
    CompletedGO->SetSize(face - Vec2{COMPLETED_INSET, COMPLETED_INSET});
    Bind("", [this] { ShowDetailMission(); });
    if (mission.bNewMission) {
        tile.SetScale({0, 1});
        Tween::Scale(tile, 1, ANIMATION_SECONDS).SetEase(Ease::OutBounce);
    }
    ShowMissionInfo(mission);
    UpdateMissionProgress(mission, mission.bNewMission);
}

void MissionItemUI::ShowMissionInfo(const MissionBase& mission) {
    TitleText->SetBuilder([this] {
        const MissionBase* active = MissionManager::instance().GetMission(MissionId);
        return active ? active->CreateTitle() : std::string();
    });
    IconImage->SetSprite(mission.missionConfig->MissionIcon);
    if (const auto reward = ShownReward::Of(mission.missionConfig->RewardID)) RewardItemImage->SetSprite(reward->Icon);
}

void MissionItemUI::UpdateMissionProgress(const MissionBase& mission, bool bAnimate) {
    ProgressText->SetText(MissionProgressText(mission));
    filling_.Kill();
    // A finished mission fills its bar before it turns to its reward, even when the bar is only being built again.
    if ((bAnimate || mission.IsFinished()) && ProgressBarImage->FillAmount() < mission.Progress()) {
        filling_ = Tween::Fill(ProgressBarImage, mission.Progress(), ANIMATION_SECONDS);
        if (mission.IsFinished()) filling_.OnComplete(this, [this] { ShowCompleted(); });
    } else {
        ProgressBarImage->SetFillAmount(mission.Progress());
        if (mission.IsFinished()) ShowCompleted();
    }
}

void MissionItemUI::ShowCompleted() {
    AudioManager::instance().PlaySound(ConstAudio::SOUND_NOTI_MISSION_DONE);
    RunningGO->SetActive(false);
    CompletedGO->SetActive(true);
    // A pulse of 6 %, whatever the scale that keeps the look at the screen's size.
    Tween::Scale(CompletedGO, CompletedGO->Scale().x * 1.06f, ANIMATION_SECONDS)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void MissionItemUI::ShowDetailMission() const {
    PlayClick();
    if (!CameraMovement::instance().bZoom) MissionManager::instance().ShowDetailMission(MissionId, false);
}

}  // namespace ostrel
