/*
 * Turns elapsed time into values on a node. Advance moves the running tweens on through GoTo,
 * which works out the loop and the place in it. Show eases that, calls `apply` and hands the eased
 * time to the steps of a sequence, which go through GoTo in turn. A callback may rewind or kill
 * the tween under way, so `rewinds` is compared before the work goes on.
 */
#include "engine/tween/TweenState.h"

#include "engine/runtime/Time.h"

namespace ostrel {

namespace {
// Frame times are floats, and their sum may fall a hair short of a duration.
constexpr double TIME_TOLERANCE = 1e-5;
}  // namespace

float TweenState::TotalSeconds() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

void TweenState::GoTo(double seconds, bool forwards) {
    time = seconds;
    if (seconds + TIME_TOLERANCE < delay && !started) return;
    // A started tween that is moved back into its delay is held at its start.
    const double run = std::max(0.0, seconds - delay);
    const bool endless = loops == Tween::FOREVER && duration > 0;
    const bool ended = !endless && seconds + TIME_TOLERANCE >= TotalSeconds();
    // With delay 1, duration 2 and 3 loops, 5.5 s gives a run of 4.5, so loop 2 and 0.5 s into it.
    const long reached = ended ? std::max(loops, 1) - 1 : duration > 0 ? static_cast<long>(run / duration) : 0;
    const auto isReturning = [this](long index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    const unsigned rewindsBefore = rewinds;
    const auto isUndisturbed = [&] { return rewinds == rewindsBefore && !killed; };

    if (reached > loop) {
        // Finishes the loop being left, so that a long frame does not skip its last value or its
        // late steps.
        Show(isReturning(loop) ? 0 : duration, forwards && !isReturning(loop));
        if (!isUndisturbed()) return;
        if (!isReturning(reached)) ResetLoop();
    }
    loop = reached;
    const float into = ended ? duration : static_cast<float>(run - static_cast<double>(reached) * duration);
    Show(isReturning(loop) ? duration - into : into, forwards && !isReturning(loop));
    if (!isUndisturbed()) return;

    // Going back before the end clears this, so that ShowSteps runs the step again on the way
    // forwards.
    completed = ended;
    if (!ended || !forwards) return;
    playing = false;
    if (!kept && !nested) killed = true;
    if (completeOwner && onComplete) {
        // A copy, as the action may replace onComplete while it runs.
        const std::function<void()> action = onComplete;
        action();
    }
}

void TweenState::Show(float seconds, bool forwards) {
    // Without a duration the bool serves as progress: 1 going forwards, 0 going back.
    const float progress = Evaluate(ease, duration > 0 ? seconds / duration : forwards);
    if (apply && IsAlive()) apply(*this, progress);
    started = true;
    ShowSteps(progress * duration, forwards);
}

void TweenState::ShowSteps(float seconds, bool forwards) {
    const unsigned rewindsBefore = rewinds;
    for (std::size_t i = 0; i < steps.size() && rewinds == rewindsBefore && IsAlive(); ++i) {
        // Going back, the earliest step has the last word on a value that several steps change.
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        const double into = seconds - step.start;
        if (step.tween->killed) continue;
        // Forwards, a step long past its end still gets one call, which completes it.
        if (forwards ? !step.tween->completed && into + TIME_TOLERANCE >= 0
                     : step.tween->started && into < step.tween->TotalSeconds()) {
            step.tween->GoTo(into, forwards);
        }
    }
}

void TweenState::ResetLoop() {
    waypoint = 0;
    if (started) Show(0, false);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->Rewind();
}

void TweenState::Rewind() {
    ++rewinds;
    time = 0;
    loop = 0;
    playing = completed = false;
    ResetLoop();
}

std::shared_ptr<TweenState> TweenRunner::Create(Node& target, float seconds) {
    const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = std::max(seconds, 0.f);
    return tween;
}

void TweenRunner::Advance() {
    // The count is taken first, so tweens created by a callback wait for the next frame. An index
    // still holds when the vector grows.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.playing || tween.nested || !tween.IsAlive()) continue;
        tween.GoTo(tween.time + Time::DeltaTime());
    }
    // Steps hold their own share of a nested tween.
    std::erase_if(tweens_, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const Node& target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : tweens_) {
        if (tween->target.Get() == &target && !tween->nested) found.push_back(tween);
    }
    return found;
}

}  // namespace ostrel
