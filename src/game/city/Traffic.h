#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ostrel {

class SkeletonAnimation;

// Turns a car's figure to the way that it drives.
//
// Attributes: leftDown, leftUp, rightDown, rightUp (animation names).
class CarAnimationController : public Component {
public:
    void LeftDown() { Play(leftDownAnimationName); }
    void LeftUp() { Play(leftUpAnimationName); }
    void RightDown() { Play(rightDownAnimationName); }
    void RightUp() { Play(rightUpAnimationName); }

    std::string leftDownAnimationName = "left_down", leftUpAnimationName = "left_up";
    std::string rightDownAnimationName = "right_down", rightUpAnimationName = "right_up";

private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;
    void Play(const std::string& name);

    Handle<SkeletonAnimation> figure_;
};

// One lane of cars. It waits at its first point until its group lets it go, drives to its last point with a model
// drawn at random, and jumps back to wait again.
//
// Attributes: path (the way points, "x y, x y, ..."), speed (units a second; 0 is 1), sortingLayer (of the layers of a
// node; Building unless given) and orderInLayer: where every car of the lane is drawn among the street's pieces.
class MoveCar : public Component {
public:
    bool bAlowedDepart = false, bWaiting = true;
    SortingLayer sortingLayerName = SortingLayer::Building;
    int orderInLayer = 0;

    const std::vector<Vec2>& Ways() const { return ways; }
    float Distance() const { return distance; }
    float Speed() const { return speed; }

private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;
    void Update() override;
    void WayPointReached(int wpIndex);
    void ChangeCar();
    void Turn(Vec2 segment);

    std::vector<Vec2> ways;
    float speed = 0, distance = 0;
    Tween movement_;
    Node* carTransform_ = nullptr;
    Handle<CarAnimationController> carAnimation;
};

// Lets the cars of its lanes go one at a time, after a random wait.
class GroupCar : public Component {
private:
    void OnCreate() override;
    void Update() override;

    std::vector<MoveCar*> cars;
    float randTime = 0;
    std::vector<std::uint8_t> waitingCars;
};

// Spins a wheel of the scenery for ever, clockwise.
class BallRotate : public Component {
    void OnCreate() override;
};

}  // namespace ostrel
