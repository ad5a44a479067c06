#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

class BuildingAnimationController;
struct BusinessModel;
struct ManagerModel;

// One business of the street. It runs the production cycle, and makes every change that the player can make to it:
// buying, collecting, upgrading and putting a capo in charge. The screens decide what is allowed, and redraw on its
// events.
class BusinessHandler : public Component {
public:
    // --- Production

    // Of one cycle at that level, under the assigned capo or under another (0 for none).
    double GetProfit(int busiLevel) const;
    double GetProfit(int busiLevel, int managerId) const;
    float CycleSeconds() const;
    bool IsOwned() const;
    bool IsAutomated() const;
    void OnStartTimer();
    void CollectProfit();
    // Staggers the collect-all, so that the street pays out from its first slot to its last.
    float GetDelayTimeAutoCollect() const;

    // --- Acquisition

    void TakeBusiness();
    void BuyWithCash();
    void TakeWithFight();
    void WinTakeWithFight() { SuccessfullyPurchase(); }
    void LoseTakeWithFight(int busiId);
    void SuccessfullyPurchase();

    // --- Levels

    double NextStoreCost() const { return TotalStoreCost(1); }
    double TotalStoreCost(int addLevel) const;
    // The milestones above, and at or below, a level.
    static int SupLevel(int level);
    static int InfLevel(int level);
    // How many levels one purchase buys in the player's step mode.
    int UpgradeStep() const;
    // The caller has checked the price, and that the step does not pass a milestone.
    void Upgrade(int step);

    // --- Capos

    // Null when none is assigned.
    ManagerModel* AssignedManager() const;
    // The kind of the other business that the capo runs; 0 when there is none.
    int ManagerIsWorking(int managerId) const;
    bool WouldAutomate(const ManagerModel* manager) const;
    // Whether some idle capo of the right type could automate this business.
    bool HasFreeManager() const;
    // The owned capos of this type but its own, best income first.
    std::vector<ManagerModel*> Candidates() const;
    void AssignManager(int managerId);
    void RecallManager();

    // --- Boards

    void HandleShowUpgrade();
    void HideUpgrade();
    void HandleShowUpgradeBoardCapo(int capoId) { OnHandleShowUpgradeManager(capoId); }
    void NextBusiness();
    void PreBusiness();

    static inline StaticEvent<int /*businessId*/> OnUpdateProfitBusiness;
    static inline StaticEvent<> OnUpdateManagerBusiness;
    static inline StaticEvent<int /*businessId*/> OnHandleShowUpgradeBusiness;
    static inline StaticEvent<int /*stepUpgrade*/, double /*addProfit*/> OnHandleUpgradeBusiness;
    static inline StaticEvent<> OnHandleNotifyUpgradeBusiness;
    static inline StaticEvent<int /*businessId*/> OnHandleTakeBusiness;
    static inline StaticEvent<int /*businessId*/> OnHandleBuySuccessBusiness;
    // Asks for the capo's detail board, over the business's capo list.
    static inline StaticEvent<int /*capoId*/> OnHandleShowUpgradeManager;
    static inline StaticEvent<int /*slot*/, bool /*bNext*/> OnHandleShowNeighborBusiness;

    // Set when the building is made, before its first frame.
    BusinessModel* BusinessInfo = nullptr;
    Handle<BuildingAnimationController> AnimationController;
    // Whether a cycle is running.
    bool StartTimer = false;

private:
    void Start() override;
    void Update() override;
    bool CanStartCycle() const;
    double InvestorFactor() const;
};

}  // namespace ostrel
