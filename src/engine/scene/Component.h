#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

namespace ostrel {

class ChildLink;
class Painter;

// Behaviour attached to a node. What it starts or subscribes to ends with it, so nothing can call into a dead one.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    // Whether its node is active in the scene.
    bool IsEnabled() const { return enabled_; }
    void SetActive(bool active) { node_->SetActive(active); }

    // Runs the routine up to its first wait. It stops when this component is switched off or destroyed; one that is
    // switched off starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    // A routine that waits that much game time, then calls the action.
    RoutineHandle Delay(float seconds, std::function<void()> action);
    void StopAllRoutines() { ++routineEpoch_; }

    // Listens until this component is switched off. Call it in OnEnable or OnShow.
    template <class Listener, class... Args>
    void WhileShown(Event<Args...>& event, Listener listener) {
        if (enabled_) whileShown_.push_back(event.Subscribe(std::move(listener)));
    }
    // Listens until this component is destroyed, also while it is switched off. Call it in OnCreate.
    template <class Listener, class... Args>
    void WhileAlive(Event<Args...>& event, Listener listener) {
        if (IsAlive()) whileAlive_.push_back(event.Subscribe(std::move(listener)));
    }

    // Makes the action what the button at that path below this node does, in place of the one bound before. An empty
    // path is this node itself.
    void Bind(std::string_view path, std::function<void()> action);

protected:
    // Reads the prefab's attributes. The node has no children yet.
    virtual void Configure(Attributes&) {}
    // Once, when the whole prefab stands, switched on or not; children first.
    virtual void OnCreate() {}
    // Each time that its node becomes active in the scene; children first.
    virtual void OnEnable() {}
    // Once, before its first Update.
    virtual void Start() {}
    // Every frame while enabled. A class that does not override this is not called again.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void OnDisable() {}
    // Not called when the engine ends: then only destructors run.
    virtual void OnDestroy() {}

    // A minimised window pauses and resumes at once, since the game goes on running.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void Paint(Painter&) const {}
    // Whether it may draw an opaque picture over the whole screen, and whether it need not be painted under one: a
    // text draws its glyphs as it is first painted, and a hidden one need not have them yet.
    virtual bool MayCoverScreen() const { return false; }
    virtual bool PaintedOnlyWhenSeen() const { return false; }

private:
    friend class ChildLink;
    friend class Node;
    friend class PrefabBuilder;
    friend class Renderer;
    friend class Scene;
    friend class Scheduler;

    void ResolveLinks();
    void Create();
    void SetEnabled(bool enabled);
    void Retire();

    Node* node_ = nullptr;
    ChildLink* links_ = nullptr;
    std::vector<Subscription> whileShown_, whileAlive_;
    unsigned routineEpoch_ = 0;
    bool created_ = false, enabled_ = false, started_ = false, wantsUpdate_ = true, scheduled_ = false;
};

// What a component knows of its Child members: they form a list through themselves, which the component walks to
// find every part before OnCreate.
class ChildLink {
public:
    ChildLink(const ChildLink&) = delete;

protected:
    ChildLink(Component* owner, const char* path) : path_(path), next_(std::exchange(owner->links_, this)) {}
    ~ChildLink() = default;

private:
    friend class Component;
    virtual void Resolve(Node& child) = 0;
    const char* path_;
    ChildLink* next_;
};

// A member that refers to a part of the component's prefab: `Child<Text> CostText{this, "CostText"};`. It is found
// before OnCreate, so a missing part fails as soon as the prefab is built. An empty path is the node itself.
template <class T>
class Child final : ChildLink {
public:
    Child(Component* owner, const char* path) : ChildLink(owner, path) {}

    T* operator->() const { return part_; }
    T& operator*() const { return *part_; }
    operator T&() const { return *part_; }

private:
    void Resolve(Node& child) override {
        if constexpr (std::is_same_v<T, Node>) {
            part_ = &child;
        } else {
            part_ = &child.Get<T>();
        }
    }
    T* part_ = nullptr;
};

bool RegisterComponent(std::string_view name, std::unique_ptr<Component> (*create)());

// Lets prefabs name the class. Goes into its .cpp file.
#define OSTREL_COMPONENT(Type)                        \
    [[maybe_unused]] static const bool Type##_Known = \
        RegisterComponent(#Type, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })

}  // namespace ostrel
