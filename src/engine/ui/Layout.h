#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ostrel {

// Places its node's active children, in order, whenever they come, go or change size. It counts a child's size, not
// its scale. Attributes: spacing ("x y"); padding ("h v"); grow (the node takes the length of its content, as the
// content of a scroll view does); align ("start", "center", "end").
class Layout : public Component {
public:
    void Arrange();

protected:
    enum class Align { Start, Center, End };

    void Configure(Attributes& attributes) override;
    virtual void Place(const std::vector<Node*>& children) = 0;
    // Puts the child's middle that far right of and below the node's top left corner.
    static void PlaceCentre(Node& child, Vec2 fromTopLeft);
    float Indent(float room) const { return room * 0.5f * static_cast<float>(align_); }

    Vec2 spacing_, padding_;
    Align align_ = Align::Center;
    bool grow_ = false;
};

// One line of children, centred across it. Attribute: direction ("horizontal", the default, or "vertical").
class Stack : public Layout {
    enum class Direction { Horizontal, Vertical };

    void Configure(Attributes& attributes) override;
    void Place(const std::vector<Node*>& children) override;

    Direction direction_ = Direction::Horizontal;
};

// Rows of equal cells from the top down. The block is centred, and align places a last row that is not full.
// Attributes: cell ("width height"), columns.
class Grid : public Layout {
    void Configure(Attributes& attributes) override;
    void Place(const std::vector<Node*>& children) override;

    Vec2 cell_{100, 100};
    int columns_ = 1;
};

}  // namespace ostrel
