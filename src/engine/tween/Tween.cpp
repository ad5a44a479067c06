/*
 * Builds tweens and edits them through light handles. The factories have TweenRunner create a
 * TweenState for a node and, except for Sequence, give it an apply function that turns progress
 * into a change of the target. Settings and controls go through With, which changes the state if
 * it is still alive and returns the same handle, so calls can be chained. A sequence holds other
 * tweens as steps sorted by start time, and its duration grows as they are added.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Camera.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Image.h"

namespace ostrel {

namespace {

// Swings between -1 and 1 without a pattern that the eye could follow, and dies away as the progress reaches 1.
float Tremble(float progress, float seconds, float phase) {
    // The phase changes both frequencies instead of shifting the waves: 0 gives 67 and 109, 13
    // gives 80 and 83, so the two axes of a shake do not move together. The weights add up to 1,
    // which keeps the result within -1 and 1.
    const float time = progress * seconds;
    return (0.7f * std::sin(time * (67 + phase)) + 0.3f * std::sin(time * (109 - 2 * phase))) * (1 - progress);
}

}  // namespace

std::shared_ptr<TweenState> Tween::Lock() const {
    auto state = state_.lock();
    // Kill only sets a flag, so a state can still exist after its tween has ended. The handle has
    // to treat both cases alike.
    return state && state->IsAlive() ? state : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = Lock()) change(*state);
    return *this;
}

// Reads the start value on the first application, not on creation, so a tween that waits starts
// from wherever the node is by then. A relative end becomes absolute at the same moment: from 10
// with an end of 5 it runs to 15 and passes 12.5 halfway. At progress 1 the end value is set
// directly, free of rounding.
template <class T, class Get, class Set>
Tween Tween::Property(Node& node, T to, float seconds, Get get, Set set) {
    const auto state = TweenRunner::instance().Create(node, seconds);
    state->apply = [from = T{}, to, get, set](TweenState& tween, float progress) mutable {
        if (!tween.started) {
            from = get();
            if (tween.relative) to = from + to;
        }
        set(progress == 1 ? to : Lerp(from, to, progress));
    };
    return Tween(state);
}

// --- Kinds

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Property(
        node, to, seconds, [&node] { return node.Position(); }, [&node](Vec2 at) { node.SetPosition(at); });
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
    return Property(
        node, to, seconds, [&node] { return node.Position().x; }, [&node](float x) { node.SetX(x); });
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
    return Property(
        node, to, seconds, [&node] { return node.Position().y; }, [&node](float y) { node.SetY(y); });
}

Tween Tween::MoveOnScreen(Node& node, Vec2 to, float seconds) {
    return Property(
        node, to, seconds, [&node] { return node.ScreenPosition(); }, [&node](Vec2 at) { node.SetScreenPosition(at); });
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Property(
        node, to, seconds, [&node] { return node.Scale(); }, [&node](Vec2 scale) { node.SetScale(scale); });
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
    return Property(
        node, degrees, seconds, [&node] { return node.Rotation(); }, [&node](float angle) { node.SetRotation(angle); });
}

Tween Tween::Fade(Node& node, float alpha, float seconds) {
    return Property(
        node, alpha, seconds, [&node] { return node.Alpha(); }, [&node](float value) { node.SetAlpha(value); });
}

Tween Tween::Fill(Image& image, float amount, float seconds) {
    return Property(
        image.GetNode(), amount, seconds, [&image] { return image.FillAmount(); },
        [&image](float value) { image.SetFillAmount(value); });
}

Tween Tween::Zoom(Camera& camera, float orthographicSize, float seconds) {
    return Property(
        camera.GetNode(), orthographicSize, seconds, [&camera] { return camera.OrthographicSize; },
        [&camera](float size) { camera.OrthographicSize = size; });
}

Tween Tween::Tint(Image& image, Color to, float seconds) {
    return Value(image.GetNode(), seconds, [&image, to, from = std::optional<Color>()](float progress) mutable {
        if (!from) from = image.GetColor();
        image.SetColor(Lerp(*from, to, progress));
    });
}

// A shake adds to the value and takes its share back again, so that shakes and moves can overlap.
Tween Tween::Shake(Node& node, float strength, float seconds) {
    // Each call removes the offset added last time and adds the new one. A node at 100 with
    // offsets 3 and then -2 goes to 103 and then 98. The last offset is zero, so only what others
    // did to the position remains. The ease is linear because Tremble already shapes the fading.
    return Value(node, seconds,
                 [&node, strength, seconds, added = Vec2{}](float progress) mutable {
                     const Vec2 offset = Vec2{Tremble(progress, seconds, 0), Tremble(progress, seconds, 13)} * strength;
                     node.SetPosition(node.Position() - std::exchange(added, offset) + offset);
                 })
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Node& node, float degrees, float seconds) {
    return Value(node, seconds,
                 [&node, degrees, seconds, added = 0.f](float progress) mutable {
                     const float offset = Tremble(progress, seconds, -30) * degrees;
                     node.SetRotation(node.Rotation() - std::exchange(added, offset) + offset);
                 })
        .SetEase(Ease::Linear);
}

Tween Tween::Path(Node& node, std::vector<Vec2> points, float seconds, bool closed) {
    // The empty handle refers to no tween, so settings and controls called on it do nothing.
    if (points.size() < 2) return {};
    if (closed) points.push_back(points.front());
    // The running length of the path at each point. Points (0,0), (3,0), (3,4) give 0, 3, 7; at
    // progress 0.5 the node has travelled 3.5, which is an eighth of the second line, at (3, 0.5).
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + (points[i] - points[i - 1]).Length());

    const auto state = TweenRunner::instance().Create(node, seconds);
    state->apply = [&node, points, distances](TweenState& tween, float progress) {
        const float travelled = progress * distances.back();
        // Leaving the first and last distance out of the search keeps next between 1 and the last
        // index, even when an ease overshoots 0 or 1.
        const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, travelled) - distances.begin();
        const float length = distances[next] - distances[next - 1];
        node.SetPosition(
            Lerp(points[next - 1], points[next], length > 0 ? (travelled - distances[next - 1]) / length : 1));

        // One update can pass several points, and each is reported in order. A callback may rewind
        // or kill this tween, so both are checked again before the next point. The index is raised
        // before the call, so that no point is reported twice. On a closed triangle the return to
        // the start is reported as 3.
        const unsigned rewinds = tween.rewinds;
        tween.started = true;
        while (progress > 0 && tween.rewinds == rewinds && tween.IsAlive() && tween.waypoint + 1 < std::ssize(points) &&
               distances[tween.waypoint + 1] <= travelled) {
            ++tween.waypoint;
            if (tween.waypointOwner) tween.onWaypoint(tween.waypoint);
        }
    };
    return Tween(state);
}

// The function sees only the progress, so it has to remember a start value itself, as Tint does.
Tween Tween::Value(Node& target, float seconds, std::function<void(float)> apply) {
    const auto state = TweenRunner::instance().Create(target, seconds);
    state->apply = [apply = std::move(apply)](TweenState&, float progress) { apply(progress); };
    return Tween(state);
}

// Starts with no length, and is linear so that its steps run at the times they were given.
Tween Tween::Sequence(Node& target) { return Tween(TweenRunner::instance().Create(target, 0)).SetEase(Ease::Linear); }

void Tween::KillAll(const Node& target) {
    for (const auto& state : TweenRunner::instance().Of(target)) Tween(state).Kill();
}

// --- Settings

Tween Tween::SetEase(Ease ease) const {
    return With([=](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([=](TweenState& state) {
        state.loops = loops;
        state.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& state) { state.relative = true; });
}

Tween Tween::Keep() const {
    return With([](TweenState& state) { state.kept = true; });
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> action) const {
    // Capturing by reference works because With runs the change before it returns. A second call
    // replaces the earlier callback.
    return With([&](TweenState& state) {
        state.completeOwner = owner;
        state.onComplete = std::move(action);
    });
}

Tween Tween::OnWaypoint(const Tracked* owner, std::function<void(int)> action) const {
    return With([&](TweenState& state) {
        state.waypointOwner = owner;
        state.onWaypoint = std::move(action);
    });
}

// --- Sequences

Tween Tween::Insert(float seconds, Tween tween) const {
    const auto step = tween.Lock();
    if (!step) return *this;
    step->nested = true;
    return With([&](TweenState& state) {
        state.steps.insert(std::ranges::upper_bound(state.steps, seconds, {}, &TweenState::Step::start),
                           {seconds, step});
        state.duration = std::max(state.duration, seconds + step->TotalSeconds());
    });
}

// Moves the mark that Join uses to the present end. After appending 1 second and then 0.5 seconds,
// the mark is at 1, so a joined tween starts there, beside the second one.
Tween Tween::Append(Tween tween) const {
    return With([](TweenState& state) { state.lastAppendedAt = state.duration; }).Join(tween);
}

Tween Tween::Join(Tween tween) const {
    const auto state = Lock();
    return Insert(state ? state->lastAppendedAt : 0, tween);
}

Tween Tween::AppendInterval(float seconds) const {
    // The mark gets the old end, so a tween joined after an interval starts together with the
    // interval, not after it.
    return With(
        [=](TweenState& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + seconds); });
}

Tween Tween::AppendCallback(const Tracked* owner, std::function<void()> action) const {
    // The callback is the completion of an empty sequence, which gives it a place among the steps
    // like any other tween.
    return With([&](TweenState& state) { Append(Sequence(*state.target).OnComplete(owner, std::move(action))); });
}

// --- Control

Tween Tween::Play() const {
    // A completed tween does not start again by itself, which is why Restart rewinds first.
    return With([](TweenState& state) { state.playing = !state.completed; });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.playing = false; });
}

Tween Tween::Rewind() const {
    return With([](TweenState& state) { state.Rewind(); });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // A tween that loops forever has no end to jump to, so it is left as it is.
        if (!state.completed && state.loops != FOREVER) state.GoTo(state.TotalSeconds());
    });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.killed = true; });
}

bool Tween::IsPlaying() const {
    const auto state = Lock();
    return state && state->playing;
}

}  // namespace ostrel
