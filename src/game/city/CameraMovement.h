#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace ostrel {

class ScrollView;

// Moves the main camera. On the street it follows an invisible scroll view that the player drags, unless a zoom on a
// building or a glide has taken it over. While another tab or a fight covers the street it waits at the origin.
class CameraMovement : public Component, public Unique<CameraMovement> {
public:
    // Scroll-content pixels per world unit.
    static constexpr float distanceX = 160, distanceY = 284.44446f;

    void LoadMapSize();
    void Prestige();
    bool CanMovementCamera() const { return !streetCovered_ && !bTakeBusinessWithFight; }
    bool IsStreetShown() const { return !streetCovered_; }

    void Zoom(float posX, float posY);
    void ClearZoom();
    // Ends a zoom within this frame.
    void ClearZoomAtOnce();
    void Move(float posX, float posY);

    // Leaving the street, and coming back to it.
    void SaveCameraPos();
    void SetSaveCameraPos();

    void EffectZoomIn();
    void SetPosYWhenFight(float posY);
    void ResetPosYWhenFight();

    bool bZoom = false, bMove = false, bTakeBusinessWithFight = false, bEffectMoveInFight = false;

private:
    void OnCreate() override;
    void CameraPositionUpdate();
    void ScrollTo(Vec2 cameraPosition);
    void StopTweens();
    Vec2 PositionAfterZoom() const;
    float ClampY(float y) const;

    Child<Camera> camera_{this, ""};
    Handle<ScrollView> scrollView_;
    Vec2 traceCameraPos_;
    float halfMaxY_ = 0;
    bool streetCovered_ = false;
};

}  // namespace ostrel
