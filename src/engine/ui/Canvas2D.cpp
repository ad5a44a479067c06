#include "engine/ui/Canvas2D.h"

namespace ostrel {

// Prefabs call it Canvas; in code that name is the platform's.
[[maybe_unused]] static const bool known =
    RegisterComponent("Canvas", []() -> std::unique_ptr<Component> { return std::make_unique<Canvas2D>(); });

void Canvas2D::Configure(Attributes& attributes) {
    bool inWorld = false;
    attributes.Read("space", inWorld, {"screen", "world"});
    GetNode().space_ = inWorld ? Node::Space::WorldPixels : Node::Space::Screen;
    if (!inWorld) GetNode().SetSize(SCREEN_SIZE);
}

}  // namespace ostrel
