/*
 * Drives the components of the node tree and keeps the lists around it: those to update, layouts
 * to arrange and destroyed nodes to free. Callbacks may change the tree, so the loops go by index
 * or through handles.
 */
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/ui/Layout.h"

namespace ostrel {

namespace {
int CountBelow(const Node& node) {
    int count = node.ChildCount();
    for (int i = 0; i < node.ChildCount(); ++i) count += CountBelow(node.GetChild(i));
    return count;
}
}  // namespace

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "ostrel::Scene" becomes "Scene"; a name without a colon stays whole.
    return name.substr(name.rfind(':') + 1);
}

// The root has no parent to take its activity from, and active_ starts out false.
Scene::Scene() : root_(std::make_unique<Node>("")) { root_->active_ = true; }
Scene::~Scene() = default;

int Scene::NodeCount() const { return CountBelow(*root_); }

void Scene::Update() {
    // Components that are switched on meanwhile join the list, so none is drawn before its Start.
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        Component& component = *updating_[i];
        if (component.enabled_ && !std::exchange(component.started_, true)) component.Start();
        // Asked again, because Start may have switched the component off.
        if (component.enabled_) component.Update();
    }
}

void Scene::ArrangeLayouts() {
    // A call from within Arrange returns here, while nodes it adds to the list are still reached
    // by the loop below.
    if (unarranged_.empty() || std::exchange(arranging_, true)) return;
    for (std::size_t i = 0; i < unarranged_.size(); ++i) {
        // The handle is empty if the node was destroyed after it joined the list.
        if (Node* node = unarranged_[i].Get()) {
            node->Get<Layout>().Arrange();
            node->layoutPending_ = false;
        }
    }
    unarranged_.clear();
    arranging_ = false;
}

std::vector<Handle<Component>> Scene::EnabledComponents() const {
    std::vector<Handle<Component>> enabled;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (!node.active_) return;
        for (const auto& component : node.components_) enabled.emplace_back(component.get());
        for (const auto& child : node.children_) self(self, *child);
    };
    collect(collect, *root_);
    return enabled;
}

void Scene::NotifyPause(bool paused) {
    // The list is a snapshot of handles: a callback may destroy a later component, whose handle
    // then tests false.
    for (const Handle<Component>& component : EnabledComponents()) {
        if (component) component->OnApplicationPause(paused);
    }
}

void Scene::NotifyQuit() {
    for (const Handle<Component>& component : EnabledComponents()) {
        if (component) component->OnApplicationQuit();
    }
}

void Scene::FreeDestroyed() {
    // Must come before destroyed_ is cleared, since it reads flags of components that may belong
    // to those nodes.
    std::erase_if(updating_, [](Component* component) {
        component->scheduled_ = component->enabled_ && component->wantsUpdate_;
        return !component->scheduled_;
    });
    destroyed_.clear();
}

void Scene::Clear() {
    updating_.clear();
    destroyed_.clear();
    // The children are moved out first, so their destructors run while the root's own list is
    // already empty.
    std::exchange(root_->children_, {}).clear();
}

}  // namespace ostrel
