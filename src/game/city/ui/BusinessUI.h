#pragma once

#include <cstdint>
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace ostrel {

class BusinessHandler;

// What the player sees and touches of a business on the map: its progress ring, the bubble of stored profit, its
// capo's face with the sign that a free capo could run it, the arrow of an affordable level, the lock sign with the
// buy control, and the tutorial's hand. A tap on the building opens its upgrade board.
class BusinessUI : public Component {
public:
    // From a tap on the building, or from the upgrade board when it moves to a neighbour.
    void BusinessClick(bool bTouchBuilding);
    void StorageProfitClick();
    void BuyClick();

    BusinessHandler& Business() const { return *business_; }
    // The construction of a business just bought is playing.
    bool bEffectBuilding = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void UpdateProfit(int busiId);
    void UpdateManager();
    void HandleTweenProfit(bool bUpdateManager);
    void HandleNotifyUpgradeBusiness();
    void HandleBuySuccess(int businessId);
    void HandleBuildDone(int businessId);
    void UpdateActiveBuilding(bool bActive);
    void AutoCollectProfit();
    void UpdateGuideTutorial(int busiIndex, bool bActive, std::uint8_t pTypeShowGuideTutorial, float posY);
    void ClearGuide(std::uint8_t type);
    void ShowLockName();
    // Moves the lock sign along to the right while the street's left edge puts it under the side buttons.
    void KeepLockClearOfFeatures();

    BusinessHandler* business_ = nullptr;
    Child<Node> MainCanvasPanel{this, "Canvas"}, MainAnimationPanel{this, "Animation"}, WidgetGO{this, "Widget"};
    Child<Node> TouchGO{this, "Building"};
    Child<Node> CircleObject{this, "CircleProgressBar"};
    Child<Image> CircleProgressBar{this, "CircleProgressBar/Ring"};
    Child<Node> ProfitGO{this, "Profit"};
    Child<Text> StorageProfitText{this, "StorageProfitText"};
    Child<Image> ManagerImage{this, "CircleProgressBar/Manager"};
    Child<Node> NotifyAssignManager{this, "NotifyAssignManager"}, ArrowUpgrade{this, "ArrowUpgrade"};
    Child<Image> GuideTutorialImage{this, "GuideTutorial"};
    Child<Node> LockGO{this, "Lock"};
    Child<Text> LockBusinessNameText{this, "LockBusinessNameText"};
    Child<ParticleSystem> CollectProfitVFX{this, "CollectProfitVFX"};

    Tween TweenArrowUpgrade, TweenProfit, TweenGuideTutorial;
    Vec2 TraceProfitTranform;
    std::uint8_t typeShowGuideTutorial = 0;
    bool ringFull_ = false;
    float lockX_ = 0;  // Where the lock sign stands over its building.
};

}  // namespace ostrel
