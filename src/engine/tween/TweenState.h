#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace ostrel {

// A tween itself: a function of time, so it can be stepped, rewound and nested in the same way.
struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && target; }
    float TotalSeconds() const;
    // Shows the tween as it is that long after its start. Only a move forwards calls back.
    void GoTo(double seconds, bool forwards = true);
    void Rewind();

    Handle<Node> target;
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false, kept = false;

    // Takes the eased progress. On its first call `started` is still false.
    std::function<void(TweenState&, float)> apply;
    std::vector<Step> steps;  // Of a sequence, by start time.
    float lastAppendedAt = 0;

    Handle<const Tracked> completeOwner, waypointOwner;
    std::function<void()> onComplete;
    std::function<void(int)> onWaypoint;

    double time = 0;
    long loop = 0;
    int waypoint = 0;
    unsigned rewinds = 0;  // Tells a caller that a callback has rewound the tween under it.
    bool playing = true, started = false, completed = false, killed = false, nested = false;

private:
    void Show(float seconds, bool forwards);
    void ShowSteps(float seconds, bool forwards);
    void ResetLoop();
};

// Owns the tweens and steps them once a frame, oldest first.
class TweenRunner : public Singleton<TweenRunner> {
public:
    std::shared_ptr<TweenState> Create(Node& target, float seconds);
    void Advance();
    void Clear() { tweens_.clear(); }
    std::vector<std::shared_ptr<TweenState>> Of(const Node& target) const;
    int Count() const { return static_cast<int>(tweens_.size()); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace ostrel
