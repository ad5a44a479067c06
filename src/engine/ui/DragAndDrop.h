#pragma once

#include "engine/ui/Pointer.h"

namespace ostrel {

class DragItem;
class DropCell;

// What a drop tells the screen: which item went from which cell to which, and whether it may.
struct DropReport {
    // A Request comes first, and a listener may withdraw its permission. Finished follows whether permitted or not.
    enum class Kind { Request, Finished };

    Kind TriggerKind;
    DropCell* Source;
    DropCell* Destination;
    DragItem* Item;
    bool Permission;
};

// Stands above a set of cells, and reports the drops among them.
class DropArea : public Component {
public:
    Event<DropReport&> OnDrop;
};

// A place for one card, its child. When an item is dropped on it, the two cells swap their children.
class DropCell : public PointerTarget {};

// A card that can be dragged from its cell to another of the same area. It may be a Button as well.
class DragItem : public PointerTarget {
    void OnDisable() override;
    bool TakesDrag(Vec2 movement) const override;
    void OnDragBegin(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnDragEnd(Vec2 position) override;
    void PutBack();

    Vec2 home_, grab_;
    bool lifted_ = false;
};

}  // namespace ostrel
