#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace ostrel {

// Builds a prefab such as "Prefabs/Car/Car_1" as the parent's last child. Throws ContentError, naming the file and
// the line, when it is missing or broken.
Node& Instantiate(std::string_view prefab, Node& parent);

// The same, for the component of that class on the prefab's root.
template <class T>
T& Instantiate(std::string_view prefab, Node& parent) {
    return Instantiate(prefab, parent).Get<T>();
}

bool PrefabExists(std::string_view prefab);

}  // namespace ostrel
