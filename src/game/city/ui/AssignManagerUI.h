#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

class BusinessHandler;

// The capo board of a business: the capo who runs it, with a recall button, above the capos of its type who could,
// best income first. Assigning one who runs another business asks first. When a capo comes or goes the board closes,
// and the upgrade board shows what changed.
class AssignManagerUI : public Board, public Unique<AssignManagerUI> {
public:
    void ViewManager(BusinessHandler& business);
    // The street went away under it: it closes within this frame.
    void ForceHideBoardAssignManager();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Close() override;
    void OnBackKey() override;
    BusinessHandler* Business() const;
    void UpdateAssignManagerUI();
    void UpdateListManagerUI();
    void AssignManager(int managerId, Node& row);
    void Assign(int managerId, Node& row);
    void RecallManager();
    // Slides the row out, and then closes and tells the upgrade board.
    void LeaveAfter(Node& moving, int oldManagerId, float oldRatio, bool bNewManager);
    void Lock(bool locked);

    Child<Node> ManagerActiveGO{this, "ManagerActive"}, ManagerDeactiveGO{this, "ManagerDeactive"};
    Child<Node> AssignManagerPanel{this, "List/Content"}, InputGuard{this, "InputGuard"};
    int businessId_ = 0;
    // From the start of a slide until the board is gone, taps and the back key are ignored.
    bool leaving_ = false;
};

}  // namespace ostrel
