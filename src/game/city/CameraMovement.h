#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

class Camera;
class ScrollView;

// Moves the main camera. On the street it follows an invisible scroll view that the player drags, unless a zoom on a
// building or a glide has taken it over. While another tab or a fight covers the street it waits at the origin.
class CameraMovement : public Component, public Unique<CameraMovement> {
public:
    void LoadMapSize();
    void Prestige();
    bool CanMovementCamera() const { return !streetCovered_ && !bTakeBusinessWithFight; }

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
