#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

// Below it, one unit is one pixel. <Canvas> covers the screen wherever it stands in the tree, ignores the camera and
// is on the UI layer unless told otherwise; <Canvas space="world"> stays at its place in the world.
class Canvas2D : public Component {
    void Configure(Attributes& attributes) override;
};

}  // namespace ostrel
