/*
 * Drives a component's life as its node directs: links are resolved, then it is created, switched
 * on and off, and finally retired.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"

namespace ostrel {

namespace {
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Yielders::Get(seconds);
    action();
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
    return node_->IsActive() ? Scheduler::instance().Start(*this, std::move(routine)) : RoutineHandle{};
}

RoutineHandle Component::Delay(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::Bind(std::string_view path, std::function<void()> action) {
    node_->Find<Button>(path).OnClick(this, std::move(action));
}

void Component::ResolveLinks() {
    // Each link puts itself at the head of the list, so the member declared last is resolved
    // first.
    for (ChildLink* link = links_; link; link = link->next_) link->Resolve(node_->Find(link->path_));
}

void Component::Create() {
    if (!IsAlive()) return;
    created_ = true;
    OnCreate();
}

void Component::SetEnabled(bool enabled) {
    // Nothing happens before Create or when the state is unchanged, so OnEnable and OnDisable
    // alternate.
    if (!created_ || std::exchange(enabled_, enabled) == enabled) return;
    if (enabled) {
        // The scheduled_ flag keeps a component that is switched on again from being listed twice.
        if (wantsUpdate_ && !std::exchange(scheduled_, true)) Scene::instance().updating_.push_back(this);
        OnEnable();
    } else {
        StopAllRoutines();
        whileShown_.clear();
        OnDisable();
    }
}

void Component::Retire() {
    SetEnabled(false);
    // Clearing created_ first makes OnDestroy run at most once, and never without OnCreate.
    if (std::exchange(created_, false)) OnDestroy();
    whileAlive_.clear();
    Expire();
}

}  // namespace ostrel
