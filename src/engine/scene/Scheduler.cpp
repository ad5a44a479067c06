/*
 * Runs coroutines on behalf of components. A RoutineState holds a stack of nested calls: awaiting
 * a Wait records when to go on, awaiting a Routine pushes it, and Resume runs the top one.
 * Stopping only marks a routine; DropStopped erases it later.
 */
#include "engine/scene/Scheduler.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

namespace ostrel {

namespace {

// Frame times are floats, so six frames of 1/60 s may fall a hair short of 0.1 s.
constexpr double TIME_TOLERANCE = 1e-6;

bool IsDue(const RoutineState& routine) {
    // A wait lasts at least until the next frame, even one of zero seconds.
    if (routine.waitingSinceFrame == Time::FrameCount()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::GameSeconds: return Time::Elapsed() + TIME_TOLERANCE >= routine.due;
        case Wait::Kind::RealSeconds: return Time::UnscaledElapsed() + TIME_TOLERANCE >= routine.due;
        case Wait::Kind::Until: return routine.wait.condition();
    }
    return false;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->waitingSinceFrame = Time::FrameCount();
    // A wait of 2 s begun at 12.5 s is due at 14.5 s, on the clock that IsDue will compare with.
    state->due = (wait.kind == Wait::Kind::RealSeconds ? Time::UnscaledElapsed() : Time::Elapsed()) + wait.seconds;
    state->wait = std::move(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    // The suspension that follows returns to Resume, which finds the stack deeper and runs the
    // inner routine at once.
    Scheduler::Call(*state, std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && Scheduler::IsRunning(*state);
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

bool Scheduler::IsRunning(const RoutineState& routine) {
    // A changed epoch in the owner ends all routines it started before, without a search for them.
    return !routine.stopped && routine.owner && routine.owner->routineEpoch_ == routine.ownerEpoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->ownerEpoch = owner.routineEpoch_;
    Call(*state, std::move(routine));
    routines_.push_back(state);
    // The first stretch, up to the first wait, runs inside Start.
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Call(RoutineState& state, Routine routine) {
    routine.coroutine_.promise().state = &state;
    state.calls.push_back(std::move(routine));
}

void Scheduler::Resume(RoutineState& routine) {
    while (IsRunning(routine)) {
        const std::size_t depth = routine.calls.size();
        // A copy of the handle, because a nested call may grow the vector and move its elements.
        const auto coroutine = routine.calls.back().coroutine_;
        coroutine.resume();
        if (!coroutine.done()) {
            // The same depth means it awaits a Wait, so it is left until due.
            if (routine.calls.size() == depth) return;
            continue;
        }
        // Taken before pop_back, which drops the routine the promise belongs to.
        const std::exception_ptr failure = coroutine.promise().failure;
        routine.calls.pop_back();
        // A failure ends the whole stack; the outer calls are not resumed to handle it.
        if (failure || routine.calls.empty()) routine.stopped = true;
        if (failure) std::rethrow_exception(failure);
    }
}

void Scheduler::ResumeWhere(bool (*isDue)(const RoutineState&)) {
    // The count is fixed beforehand, so routines started during the pass are left out; Start has
    // already run them once.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& routine = *routines_[i];
        if (IsRunning(routine) && isDue(routine)) Resume(routine);
    }
}

void Scheduler::ResumeDue() { ResumeWhere(IsDue); }

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineState& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::DropStopped() {
    std::erase_if(routines_, [](const auto& routine) { return !IsRunning(*routine); });
}

}  // namespace ostrel
