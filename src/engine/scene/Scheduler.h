#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

class Component;

// A started routine, and what it waits for.
struct RoutineState {
    Handle<Component> owner;
    unsigned ownerEpoch = 0;
    bool stopped = false;
    std::vector<Routine> calls;  // Each awaits the next; the last one runs.

    Wait wait = NextFrame();
    long waitingSinceFrame = 0;
    double due = 0;
};

// Resumes routines in the order in which they were started. A stopped routine is only marked; its frames are freed at
// the end of the engine's frame, so it may be stopped from anywhere, even from within.
class Scheduler : public Singleton<Scheduler> {
public:
    static bool IsRunning(const RoutineState& routine);

    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    void DropStopped();
    void Clear() { routines_.clear(); }
    int Count() const { return static_cast<int>(routines_.size()); }

private:
    static void Call(RoutineState& state, Routine routine);
    static void Resume(RoutineState& routine);
    void ResumeWhere(bool (*isDue)(const RoutineState&));

    friend struct Routine::promise_type;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace ostrel
