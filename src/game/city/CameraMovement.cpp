/*
 * Keeps the camera and an invisible scroll view in step: dragging moves the content, and the
 * camera takes the content's position, negated and scaled to world units. Zooms and glides work
 * the other way round, moving the camera by tween and then setting the scroll view to match, with
 * bZoom and bMove holding off the drag meanwhile. SaveCameraPos and SetSaveCameraPos bracket the
 * time when the street is covered. StopTweens drops completion callbacks too, so whoever cuts a
 * tween short has to settle the flags itself.
 */
#include "game/city/CameraMovement.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/city/RankConfig.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/Util.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(CameraMovement);

void CameraMovement::OnCreate() {
    bZoom = false;
    bTakeBusinessWithFight = false;
    if (Node* scroll = GetNode().Parent()->TryFind("StreetScroll")) {
        scrollView_ = scroll->Get<ScrollView>();
        scrollView_->SetContentPosition({});
        WhileAlive(scrollView_->OnValueChanged, [this] { CameraPositionUpdate(); });
    }
    // The map's size depends on the saved rank, so it waits until the saved game is there.
    WhileAlive(PersistData::OnLoadDataComplete, [this] { LoadMapSize(); });
}

// Sets how far the scroll view can travel. A rank without a size keeps the limits of the one
// before.
void CameraMovement::LoadMapSize() {
    const auto& sizes = RankConfig::instance().m_MapSizes;
    const auto size = sizes.find(SavedGame().RankId);
    if (size == sizes.end()) return;
    const Vec2 map = size->second;
    const float aspect = ConstValue::SCREEN_WIDTH / Util::GetScreenHeight();
    // The screen shows 1080 reference pixels across at 9:16, and more on a wider screen.
    const float width = distanceX * (map.x - 1080 * aspect / ConstValue::BASE_RATIO) / 100;
    const float height = (map.y - 1920) * distanceY / 100;
    // Half the vertical travel in world units. A map 2920 high leaves 1000 pixels beyond the
    // screen, which is 10 units, so the camera may go 5 up and 5 down.
    halfMaxY_ = height * 0.5f / distanceY;
    if (ScrollView* scroll = scrollView_.Get()) {
        // The content is larger than the view by the camera's travel.
        scroll->Content().SetSize(scroll->GetNode().Size() + Vec2{std::max(width, 0.f), std::max(height, 0.f)});
    }
}

void CameraMovement::Prestige() {
    LoadMapSize();
    ScrollTo({});
}

float CameraMovement::ClampY(float y) const {
    if (y > halfMaxY_) return halfMaxY_;
    if (y < -halfMaxY_) return -halfMaxY_;
    return y;
}

// The inverse of the conversion in CameraPositionUpdate: a camera at (2, 1) puts the content at
// about (-320, -284.4).
void CameraMovement::ScrollTo(Vec2 cameraPosition) {
    if (ScrollView* scroll = scrollView_.Get())
        scroll->SetContentPosition({-distanceX * cameraPosition.x, -distanceY * cameraPosition.y});
}

void CameraMovement::CameraPositionUpdate() {
    Node& eye = GetNode();
    if (CanMovementCamera()) {
        // A running zoom or glide owns the camera; following the content now would pull against
        // its tween.
        if (bZoom || bMove || !scrollView_) return;
        const Vec2 content = scrollView_->Content().Position();
        eye.SetPosition({-content.x / distanceX, -content.y / distanceY});
    } else if (!bEffectMoveInFight) {
        eye.SetPosition({});
    }
}

void CameraMovement::StopTweens() { Tween::KillAll(GetNode()); }

void CameraMovement::Zoom(float posX, float posY) {
    bZoom = true;
    StopTweens();
    // A glide cut short by the zoom never completes, and the end of the zoom puts the scroll view where it leaves.
    bMove = false;
    Tween::Move(GetNode(), {posX, posY}, ConstValueCamera::ZOOM_TIME).SetEase(Ease::InOutQuad);
    Tween::Zoom(*camera_, ConstValueCamera::ZOOM_IN_SIZE, ConstValueCamera::ZOOM_TIME).SetEase(Ease::InOutQuad);
}

// One unit above the present spot, kept within the map: from 4.6 with a limit of 5 it gives 5, not
// 5.6. It reads the live position, so tweens are stopped before it is called to end a zoom.
Vec2 CameraMovement::PositionAfterZoom() const {
    const Vec2 at = GetNode().Position();
    return {at.x, ClampY(at.y + 1)};
}

void CameraMovement::ClearZoom() {
    StopTweens();
    const Vec2 target = PositionAfterZoom();
    Tween::Move(GetNode(), target, ConstValueCamera::ZOOM_TIME).SetEase(Ease::InOutQuad);
    // The scroll view is set at once, while bZoom still keeps the camera from following it. By the
    // time the flag drops, the tween has brought the camera to the same place.
    ScrollTo(target);
    Tween::Zoom(*camera_, ConstValueCamera::ZOOM_NORMAL_SIZE, ConstValueCamera::ZOOM_TIME)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [this] { bZoom = false; });
}

void CameraMovement::ClearZoomAtOnce() {
    if (!bZoom) return;
    StopTweens();
    const Vec2 target = PositionAfterZoom();
    camera_->OrthographicSize = ConstValueCamera::ZOOM_NORMAL_SIZE;
    bZoom = false;
    // With the street covered the camera stays where it is, and just the scroll view takes the new
    // place.
    if (CanMovementCamera()) GetNode().SetPosition(target);
    ScrollTo(target);
}

void CameraMovement::Move(float posX, float posY) {
    bMove = true;
    StopTweens();
    Tween::Move(GetNode(), {posX, ClampY(posY)}, 0.6f).SetEase(Ease::OutCubic).OnComplete(this, [this] {
        // The flag is lowered before the scroll view is set, so that dragging can take over from
        // the spot where the glide ended.
        bMove = false;
        ScrollTo(GetNode().Position());
    });
}

void CameraMovement::SaveCameraPos() {
    // Read before the camera is sent to the origin, as SetSaveCameraPos returns to this spot.
    traceCameraPos_ = GetNode().Position();
    // A zoom that is cut short comes back where its end would have left the street.
    if (bZoom) {
        traceCameraPos_ = PositionAfterZoom();
        ScrollTo(traceCameraPos_);
    }
    StopTweens();
    // The tweens that were killed would have cleared these.
    bMove = false;
    bZoom = false;
    camera_->OrthographicSize = ConstValueCamera::ZOOM_NORMAL_SIZE;
    GetNode().SetPosition({});
    streetCovered_ = true;
}

void CameraMovement::SetSaveCameraPos() {
    GetNode().SetPosition(traceCameraPos_);
    streetCovered_ = false;
}

void CameraMovement::EffectZoomIn() {
    camera_->OrthographicSize = 15;
    Tween::Zoom(*camera_, ConstValueCamera::ZOOM_NORMAL_SIZE, 0.4f).SetEase(Ease::InOutQuad);
}

void CameraMovement::SetPosYWhenFight(float posY) {
    // Raised before the tween starts, or a scroll event could snap the camera back to the origin.
    bEffectMoveInFight = true;
    Tween::MoveY(GetNode(), posY, 0.3f);
}

void CameraMovement::ResetPosYWhenFight() {
    // A fight left at once would otherwise go on zooming or rising over the street.
    StopTweens();
    camera_->OrthographicSize = ConstValueCamera::ZOOM_NORMAL_SIZE;
    bEffectMoveInFight = false;
    // This leaves the camera at the origin; going back to the street spot is up to
    // SetSaveCameraPos.
    GetNode().SetPosition({});
    bTakeBusinessWithFight = false;
}

}  // namespace ostrel
