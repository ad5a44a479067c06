#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Collider;

// A part of the interface that the pointer can hit, within its node's rectangle. Pictures and texts are not hit.
class PointerTarget : public Component {
protected:
    friend class Pointer;

    // Small controls are hit from a little further off, where no other control is.
    virtual Vec2 MinimumTouchSize() const { return {}; }
    // A target of another shape than its rectangle is hit only where this holds; the point is on the screen.
    virtual bool HitsShape(Vec2 /*screenPoint*/) const { return true; }

    virtual void OnPress() {}
    // The press is over: the pointer went up, or began to drag.
    virtual void OnRelease() {}
    virtual void OnTap() {}

    // A drag goes to the pressed target, or to the nearest ancestor that takes it. Positions are on the screen.
    virtual bool TakesDrag(Vec2 /*movement*/) const { return false; }
    virtual void OnDragBegin(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnDragEnd(Vec2 /*position*/) {}
    virtual bool OnWheel(float /*notches*/) { return false; }
};

// Takes the taps that would otherwise reach what is drawn behind it.
class Blocker : public PointerTarget {};

// The finger: turns presses, moves and releases into taps and drags.
class Pointer : public Singleton<Pointer> {
public:
    // Every target under a point of the screen, topmost first.
    static std::vector<PointerTarget*> RayCast(Vec2 screenPoint);
    // The same for many points at once, in one walk of the scene: what lies under each, in their order.
    static std::vector<std::vector<PointerTarget*>> RayCastEach(const std::vector<Vec2>& screenPoints);

    Vec2 Position() const { return position_; }
    bool IsDown() const { return down_; }
    bool WentDown() const { return wentDown_; }

private:
    friend class Engine;

    void BeginFrame() { wentDown_ = false; }
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 position, float notches);
    void Cancel();
    void BeginDrag();

    Vec2 position_, pressedAt_;
    Handle<PointerTarget> pressed_, dragged_;
    Handle<Collider> pressedCollider_;
    bool down_ = false, wentDown_ = false;
};

// The keys. The back key is for one frame to see; the others go to whoever listens.
class Keyboard : public Singleton<Keyboard> {
public:
    bool BackPressed = false;
    Event<std::string_view> OnText;
    Event<> OnBackspace, OnEnter;
};

}  // namespace ostrel
