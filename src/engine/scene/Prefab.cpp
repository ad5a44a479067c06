/*
 * Turns blueprints into live nodes. RegisterComponent fills a map from class names to factories,
 * and PrefabBuilder looks them up while it builds the tree recursively, then links and creates the
 * components in separate passes.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "engine/runtime/Application.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "platform/Files.h"

namespace ostrel {

namespace {
auto& ComponentTypes() {
    // Built at first use, so registering works from static initialisers whatever their order.
    static std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> types;
    return types;
}
}  // namespace

bool RegisterComponent(std::string_view name, std::unique_ptr<Component> (*create)()) {
    return ComponentTypes().emplace(name, create).second;
}

// Builds the whole tree before any component runs, so that each finds its parts and its neighbours.
class PrefabBuilder {
public:
    Node& Build(const Blueprint& blueprint, std::string defaultName, Node& parent) {
        // The tree is adopted only when complete, so a throw in BuildNode leaves the parent
        // untouched.
        Node& root = parent.Adopt(BuildNode(blueprint, std::move(defaultName)));
        for (Component* component : components_) component->ResolveLinks();
        for (Component* component : components_) component->Create();
        root.RefreshActive();
        return root;
    }

private:
    std::unique_ptr<Node> BuildNode(const Blueprint& blueprint, std::string defaultName) {
        auto node = std::make_unique<Node>(std::move(defaultName));
        Attributes attributes(blueprint.Values, blueprint.Place);
        node->Configure(attributes);
        for (const std::string& name : blueprint.Components) {
            const auto type = ComponentTypes().find(name);
            if (type == ComponentTypes().end()) attributes.Fail("unknown component " + name);
            Component& component = *node->components_.emplace_back(type->second());
            // Set before Configure, which may already ask for its node, as ParticleSystem's does.
            component.node_ = node.get();
            component.Configure(attributes);
        }
        // The node and its components read from one Attributes object, so leftovers show only
        // after the last of them.
        attributes.RequireAllRead();

        for (const Blueprint& child : blueprint.Children) node->Adopt(BuildNode(child, ""));
        // Children have added theirs by now, so components below are linked and created before
        // those above.
        for (const auto& component : node->components_) components_.push_back(component.get());
        return node;
    }

    std::vector<Component*> components_;
};

Node& Instantiate(std::string_view prefab, Node& parent) {
    // "Prefabs/Car/Car_1" names the root "Car_1"; without a slash, npos + 1 is 0 and the whole
    // string is kept.
    return PrefabBuilder().Build(Blueprint::Of(prefab), std::string(prefab.substr(prefab.rfind('/') + 1)), parent);
}

bool PrefabExists(std::string_view prefab) {
    return Application::GetPlatform().files->ReadResource(std::string(prefab) + ".xml").has_value();
}

}  // namespace ostrel
