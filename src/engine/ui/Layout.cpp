/*
 * Puts a node's active children in a line or a grid. Arrange drops the inactive ones and calls
 * Place, which measures the content, resizes the node if it grows, and gives each child its centre
 * through PlaceCentre. The resize has to come first, since places count from the corner of the new
 * rectangle.
 */
#include "engine/ui/Layout.h"

namespace ostrel {

OSTREL_COMPONENT(Stack);
OSTREL_COMPONENT(Grid);

void Layout::Configure(Attributes& attributes) {
    attributes.Read("spacing", spacing_);
    attributes.Read("padding", padding_);
    attributes.Read("align", align_, {"start", "center", "end"});
    attributes.Read("grow", grow_);
    GetNode().hasLayout_ = true;
}

void Layout::Arrange() {
    std::vector<Node*> children = GetNode().Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });
    Place(children);
}

void Layout::PlaceCentre(Node& child, Vec2 fromTopLeft) {
    const Rect parent = child.Parent()->LocalRect();
    const Vec2 wanted{parent.Min.x + fromTopLeft.x, parent.Max.y - fromTopLeft.y};
    // At position zero, the matrix's origin holds just the offset that does not come from the
    // position. That and the rectangle's own centre are taken off.
    child.SetPosition({});
    child.SetPosition(wanted - child.LocalMatrix(parent).Origin - child.LocalRect().Centre());
}

void Stack::Configure(Attributes& attributes) {
    Layout::Configure(attributes);
    attributes.Read("direction", direction_, {"horizontal", "vertical"});
}

void Stack::Place(const std::vector<Node*>& children) {
    const bool horizontal = direction_ == Direction::Horizontal;
    float Vec2::*const along = horizontal ? &Vec2::x : &Vec2::y;
    // Starts one gap short, as the loop adds one per child: three of 100 with spacing 10 make 320.
    float length = children.empty() ? 0 : -(spacing_.*along);
    for (const Node* child : children) length += child->Size().*along + spacing_.*along;

    Vec2 size = GetNode().Size();
    if (grow_) {
        size.*along = length + 2 * padding_.*along;
        GetNode().SetSize(size);
    }
    // A length of 320 in a node of 500 with padding 20 leaves 140; centred, the line starts at 90.
    float start = padding_.*along + Indent(size.*along - 2 * padding_.*along - length);
    for (Node* child : children) {
        Vec2 centre = size / 2;
        centre.*along = start + child->Size().*along / 2;
        PlaceCentre(*child, centre);
        start += child->Size().*along + spacing_.*along;
    }
}

void Grid::Configure(Attributes& attributes) {
    // Set before the base reads `align`, so it is only the default.
    align_ = Align::Start;
    Layout::Configure(attributes);
    attributes.Read("cell", cell_);
    attributes.Read("columns", columns_);
    if (columns_ < 1) attributes.Fail("a grid needs at least one column");
}

void Grid::Place(const std::vector<Node*>& children) {
    const auto count = static_cast<int>(children.size());
    const Vec2 pitch = cell_ + spacing_;
    const int rows = (count + columns_ - 1) / columns_;
    const Vec2 block = pitch * Vec2{static_cast<float>(columns_), static_cast<float>(rows)} - spacing_;
    // Without rows, block.y would be minus one gap.
    if (grow_) GetNode().SetSize({GetNode().Size().x, rows == 0 ? 0 : block.y + 2 * padding_.y});

    const Vec2 first = Vec2{(GetNode().Size().x - block.x) / 2, padding_.y} + cell_ / 2;
    for (int i = 0; i < count; ++i) {
        // Seven children in three columns leave two cells empty in row 2, so centring moves the
        // last child one column right. Full rows get 0.
        const int row = i / columns_, emptyCells = std::max(0, (row + 1) * columns_ - count);
        const float column = static_cast<float>(i % columns_) + Indent(static_cast<float>(emptyCells));
        PlaceCentre(*children[i], first + pitch * Vec2{column, static_cast<float>(row)});
    }
}

}  // namespace ostrel
