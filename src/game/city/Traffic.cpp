/*
 * Runs the street's traffic by a small handshake between a group and its lanes. GroupCar picks a
 * lane whose bWaiting is set, clears that flag and sets bAlowedDepart; the lane's next Update uses
 * up the permission and starts its tween. At the last point the lane rewinds, takes a new car
 * model and sets bWaiting again. The figure is turned at the start and at the way points,
 * according to the direction of the leg ahead.
 */
#include "game/city/Traffic.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace ostrel {

OSTREL_COMPONENT(CarAnimationController);
OSTREL_COMPONENT(MoveCar);
OSTREL_COMPONENT(GroupCar);
OSTREL_COMPONENT(BallRotate);

namespace {
// Matches the prefabs Car_1 to Car_6, from which ChangeCar draws.
constexpr int CAR_MODELS = 6;
}  // namespace

// --- CarAnimationController

void CarAnimationController::Configure(Attributes& attributes) {
    attributes.Read("leftDown", leftDownAnimationName);
    attributes.Read("leftUp", leftUpAnimationName);
    attributes.Read("rightDown", rightDownAnimationName);
    attributes.Read("rightUp", rightUpAnimationName);
}

void CarAnimationController::OnCreate() { figure_ = GetNode().TryGet<SkeletonAnimation>(); }

void CarAnimationController::Play(const std::string& name) {
    if (SkeletonAnimation* figure = figure_.Get()) figure->SetAnimation(0, name, true);
}

// --- MoveCar

void MoveCar::Configure(Attributes& attributes) {
    attributes.Read("path", ways);
    attributes.Read("speed", speed);
    attributes.Read("sortingLayer", sortingLayerName,
                    {"Backdrop", "Ground", "Default", "Building", "Widget", "FightCanvas", "UI", "Popup", "Overlay"});
    attributes.Read("orderInLayer", orderInLayer);
}

void MoveCar::OnCreate() {
    distance = 0;
    // The leg from the last point back to the first is counted, because the tween's path is
    // closed. Points (0, 0), (3, 0), (3, 4) give 3 + 4 + 5 = 12, and at speed 2 the duration is 6
    // seconds; leaving that leg out would make the car too fast.
    for (std::size_t i = 0; i < ways.size(); ++i) distance += (ways[(i + 1) % ways.size()] - ways[i]).Length();
    if (!ways.empty()) GetNode().SetPosition(ways.front());
    // Up to a tenth is added so that lanes do not run in step: 2 becomes something from 2 to 2.2.
    // A speed of 0 becomes exactly 1.
    speed = speed != 0 ? speed * (1 + Random::Range(0.f, 0.1f)) : 1;
    // The model hangs on a child of its own, so it can be swapped without touching the node that
    // the tween moves.
    carTransform_ = &GetNode().CreateChild("Car");
    ChangeCar();
    // The lane is closed, but the car jumps back on reaching its last point, so the way home is never driven.
    movement_ = Tween::Path(GetNode(), ways, distance / speed, true)
                    .SetEase(Ease::Linear)
                    .Keep()
                    .OnWaypoint(this, [this](int wpIndex) { WayPointReached(wpIndex); })
                    .Rewind();
    bAlowedDepart = false;
    bWaiting = true;
}

void MoveCar::Update() {
    if (!bAlowedDepart) return;
    bAlowedDepart = false;
    movement_.Restart();
    if (ways.size() >= 2) Turn(ways[1] - ways[0]);
}

void MoveCar::WayPointReached(int wpIndex) {
    // With three points, indices 0 and 1 turn the car into the next leg, and index 2 ends the run.
    if (wpIndex + 1 >= static_cast<int>(ways.size())) {
        movement_.Rewind();
        bWaiting = true;
        ChangeCar();
    } else {
        Turn(ways[wpIndex + 1] - ways[wpIndex]);
    }
}

void MoveCar::ChangeCar() {
    carTransform_->DestroyChildren();
    const int model = Random::Range(1, CAR_MODELS + 1);
    Node& car = Instantiate("Prefabs/Car/Car_" + std::to_string(model), *carTransform_);
    car.SetSortingLayer(sortingLayerName);
    car.SetSortingOrder(orderInLayer);
    // The first three models are drawn large, to be shrunk a little differently each time.
    if (model <= 3) car.SetScale(Random::Range(0.6f, 0.8f));
    carAnimation = car.TryGet<CarAnimationController>();
}

// Picks by the signs of the leg: (3, -1) shows the right-down figure. A leg along an axis, or one
// of no length, matches none of the first three cases and gets right-up.
void MoveCar::Turn(Vec2 segment) {
    CarAnimationController* car = carAnimation.Get();
    if (!car) return;
    const float length = segment.Length();
    if (length > 0) segment = segment * (1 / length);
    if (segment.x > 0 && segment.y < 0) {
        car->RightDown();
    } else if (segment.x < 0 && segment.y < 0) {
        car->LeftDown();
    } else if (segment.x < 0 && segment.y > 0) {
        car->LeftUp();
    } else {
        car->RightUp();
    }
}

// --- GroupCar

void GroupCar::OnCreate() {
    // The lanes are gathered once, as plain pointers, so they must live as long as the group does.
    cars = GetNode().GetAll<MoveCar>();
    randTime = Random::Range(0.1f, 2.f);
    waitingCars.clear();
}

void GroupCar::Update() {
    if (randTime >= 0) {
        randTime -= Time::DeltaTime();
        return;
    }
    // The next wait is drawn before looking for a lane, so if all are driving the group tries
    // again after another 2 to 6 seconds.
    randTime = Random::Range(2.f, 6.f);
    waitingCars.clear();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Places in the list are kept as bytes, which is enough for 256 lanes.
        if (cars[i]->bWaiting) waitingCars.push_back(static_cast<std::uint8_t>(i));
    }
    if (waitingCars.empty()) return;
    MoveCar* car = cars[waitingCars[Random::Range(0, static_cast<int>(waitingCars.size()))]];
    // Cleared here rather than by the car, so a lane that has been let go cannot be picked again
    // before it is back.
    car->bWaiting = false;
    car->bAlowedDepart = true;
}

// --- BallRotate

void BallRotate::OnCreate() {
    // Each round adds a full turn and so ends at the angle where it began, which keeps the loop
    // free of a jump.
    Tween::Rotate(GetNode(), -360, 4).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
}

}  // namespace ostrel
