#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "engine/scene/Component.h"

namespace ostrel {

// The tree of all nodes, and the per-frame calls of their components.
class Scene : public Singleton<Scene> {
public:
    Scene();
    ~Scene();

    Node& Root() { return *root_; }
    // Brings every grid and stack up to date. Happens by itself before anything is drawn, hit or located.
    void ArrangeLayouts();

    // The first component of that class in the tree, active or not; null when there is none.
    template <class T>
    static T* Find() {
        static Handle<T> found;
        if (!found) {
            const std::vector<T*> all = instance().Root().GetAll<T>();
            found = all.empty() ? nullptr : all.front();
        }
        return found.Get();
    }
    // As Find, but throws ContentError.
    template <class T>
    static T& Get() {
        if (T* component = Find<T>()) return *component;
        instance().Root().FailMissing(typeid(T));
    }

    int NodeCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void Update();
    void NotifyPause(bool paused);
    void NotifyQuit();
    std::vector<Handle<Component>> EnabledComponents() const;
    void FreeDestroyed();
    void Clear();

    std::unique_ptr<Node> root_;
    std::vector<Component*> updating_;
    std::vector<Handle<Node>> unarranged_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    bool arranging_ = false;
};

// Gives a component that stands once in the scene its `instance()`: `class OfficeUI : public Component, public
// Unique<OfficeUI>`. It is found whether it is switched on or not.
template <class T>
class Unique {
public:
    static T& instance() { return Scene::Get<T>(); }
    static bool Exists() { return Scene::Find<T>() != nullptr; }
};

std::string ClassName(const std::type_info& type);

// A service that is a component. When the scene holds none, the first use creates a node named after the class.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        if (T* existing = Scene::Find<T>()) return *existing;
        return Scene::instance().Root().CreateChild(ClassName(typeid(T))).template Add<T>();
    }
    static bool Exists() { return Scene::Find<T>() != nullptr; }
};

}  // namespace ostrel
