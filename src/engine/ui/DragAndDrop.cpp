/*
 * Lets a card be carried from one cell to another of its area. A drag lifts the card and moves it
 * with the pointer. Its end puts the card back first, then asks the area's listeners, and a
 * permitted drop swaps the children of the two cells. `lifted_` keeps a card disabled in mid-drag
 * from dropping.
 */
#include "engine/ui/DragAndDrop.h"

namespace ostrel {

OSTREL_COMPONENT(DropArea);
OSTREL_COMPONENT(DropCell);
OSTREL_COMPONENT(DragItem);

namespace {

DropCell* CellAt(Vec2 screenPoint, const DropArea& area) {
    for (PointerTarget* hit : Pointer::RayCast(screenPoint)) {
        auto* cell = dynamic_cast<DropCell*>(hit);
        if (cell && cell->GetNode().IsWithin(area.GetNode())) return cell;
    }
    return nullptr;
}

void SwapChildren(Node& first, Node& second) {
    // Listed before any child moves, as `first` holds both sets after the first loop.
    const std::vector<Node*> fromFirst = first.Children();
    for (Node* child : second.Children()) child->SetParent(first);
    for (Node* child : fromFirst) child->SetParent(second);
}

}  // namespace

bool DragItem::TakesDrag(Vec2) const {
    return GetNode().Parent()->TryGet<DropCell>() && GetNode().TryGetInParents<DropArea>();
}

void DragItem::OnDragBegin(Vec2 position) {
    lifted_ = true;
    home_ = GetNode().Position();
    // Kept as an offset, so that the card does not jump to the pointer.
    grab_ = GetNode().ScreenPosition() - position;
    GetNode().SetSortingLayer(SortingLayer::Overlay);
}

void DragItem::OnDrag(Vec2 position) {
    if (lifted_) GetNode().SetScreenPosition(position + grab_);
}

void DragItem::OnDragEnd(Vec2 position) {
    if (!lifted_) return;
    PutBack();
    // TakesDrag let the drag begin only with a cell as parent and an area above.
    DropArea& area = *GetNode().TryGetInParents<DropArea>();
    DropReport report{DropReport::Kind::Request, &GetNode().Parent()->Get<DropCell>(), CellAt(position, area), this,
                      true};
    if (!report.Destination || report.Destination == report.Source) return;

    area.OnDrop(report);
    if (report.Permission) SwapChildren(report.Source->GetNode(), report.Destination->GetNode());
    report.TriggerKind = DropReport::Kind::Finished;
    // Source and Destination still name the cells as before the swap; if permitted, Item now sits
    // in Destination.
    area.OnDrop(report);
}

void DragItem::OnDisable() { PutBack(); }

void DragItem::PutBack() {
    if (!std::exchange(lifted_, false)) return;
    GetNode().SetPosition(home_);
    GetNode().SetSortingLayer(std::nullopt);
}

}  // namespace ostrel
