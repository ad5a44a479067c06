#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Handle.h"
#include "engine/scene/Geometry.h"
#include "engine/tween/Ease.h"

namespace ostrel {

class Camera;
class Image;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// Changes a value of a node over game time, starting from what it is when the tween first runs:
//
//     Tween::Scale(board, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Ready(); });
//
// A tween dies with its target, and when it completes unless it is kept. A callback is dropped with its owner. This
// class only refers to the tween: it can be copied or thrown away, and does nothing once the tween is gone.
class Tween {
public:
    static constexpr int FOREVER = -1;

    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween MoveOnScreen(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
    static Tween Rotate(Node& node, float degrees, float seconds);
    static Tween Fade(Node& node, float alpha, float seconds);
    static Tween Tint(Image& image, Color to, float seconds);
    static Tween Fill(Image& image, float amount, float seconds);
    static Tween Zoom(Camera& camera, float orthographicSize, float seconds);
    // Both die away and end where they began.
    static Tween Shake(Node& node, float strength, float seconds);
    static Tween ShakeRotation(Node& node, float degrees, float seconds);
    // From the first point along straight lines at an even pace; a closed path returns to it.
    static Tween Path(Node& node, std::vector<Vec2> points, float seconds, bool closed = false);
    // Calls the function with the eased progress from 0 to 1. It may capture what lives as long as the target.
    static Tween Value(Node& target, float seconds, std::function<void(float)> apply);
    // An empty, linear timeline for Append, Join and Insert.
    static Tween Sequence(Node& target);

    static void KillAll(const Node& target);

    Tween() = default;

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The end value is added to the start value.
    Tween SetRelative() const;
    // Outlives its completion, to be rewound or restarted.
    Tween Keep() const;
    Tween OnComplete(const Tracked* owner, std::function<void()> action) const;
    // Of a path: called with the index of each point reached after the first.
    Tween OnWaypoint(const Tracked* owner, std::function<void(int)> action) const;

    // Of a sequence, which takes the other tween over: after all before it, beside the last appended, or at a time.
    Tween Append(Tween tween) const;
    Tween Join(Tween tween) const;
    Tween Insert(float seconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(const Tracked* owner, std::function<void()> action) const;

    Tween Play() const;
    Tween Pause() const;
    // Back to the start value, and paused.
    Tween Rewind() const;
    Tween Restart() const { return Rewind().Play(); }
    // Jumps to the end, with the callbacks on the way.
    void Complete() const;
    void Kill() const;

    bool IsAlive() const { return Lock() != nullptr; }
    bool IsPlaying() const;

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    template <class T, class Get, class Set>
    static Tween Property(Node& node, T to, float seconds, Get get, Set set);
    template <class Change>
    Tween With(Change change) const;
    std::shared_ptr<TweenState> Lock() const;

    std::weak_ptr<TweenState> state_;
};

}  // namespace ostrel
