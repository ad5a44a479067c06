#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

class BusinessHandler;
class Node;
struct BusinessModel;

// The businesses of the current street as a whole: it fills their records from the rank table, puts their buildings
// on the map and keeps the total profit per second.
class BusinessManager : public Singleton<BusinessManager> {
public:
    void SetBusinessPanel(Node& businessPanel);
    // Replaces the saved businesses. Prices follow the saved rank, which must already be this one.
    void LoadBusinessFromConfig(std::uint8_t rankId);
    void LoadBusinessesUI();
    // The drawing order of a figure that stands at that place of the street: the further across the avenues, the
    // earlier, by y - x / 2 in pixels, as the map orders its pieces and the lanes of its cars. So a building is drawn
    // behind what stands before it, wherever its slot comes in the street's order.
    static int DepthOrder(float x, float y);
    // Closes whatever is open on the buildings, and takes them down. A prestige begins with this.
    void ClearAllBusiness();
    void Prestige(std::uint8_t rankId);

    void UpdateTotalProfitPerSecond();
    int CalculateTotalLevelOfBusinesses() const;
    // In the current language; empty for 0.
    std::string GetBusinessName(int busiId) const;

    // The saved business of that kind, or the one that the capo runs; null when the street has none.
    BusinessModel* FindBusiness(int busiId) const;
    BusinessModel* FindBusinessOfManager(int managerId) const;
    // In slot order.
    std::vector<BusinessHandler*> Buildings() const;
    BusinessHandler* FindBuilding(int busiId) const;

    void ChangeStateBuilding(bool bActive) { OnHandleChangeStateBuilding(bActive); }
    void AutoCollectProfit() { OnHandleAutoCollectProfit(); }
    void SetActiveMissionPanel(bool bActive);
    bool IsActiveMissionPanel() const { return bActiveMissionPanel; }
    void SetStepUpgrade(std::uint8_t stepUpgrade);

    static inline StaticEvent<bool> OnHandleChangeStateBuilding;
    static inline StaticEvent<> OnHandleAutoCollectProfit;
    static inline StaticEvent<bool> OnHandleActiveMissionPanel;
    // The buildings are about to go.
    static inline StaticEvent<> OnClearBusinesses;

    Handle<Node> BusinessPanel;
    // ConstValue::UPGRADE_x1 or UPGRADE_xMax.
    std::uint8_t StepUpgrade = 0;
    // The slot that is for sale.
    int NextIDUnlock = 0;
    // The kind whose upgrade board is open; 0 when none is.
    int CurUpgradeBusinessId = 0;

private:
    bool bActiveMissionPanel = true;
};

}  // namespace ostrel
