#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fights/EFightType.h"

namespace ostrel {

struct tagFightConfig;

// The fight tab: the campaign's ladder around the next fight, the idle cigars waiting to be claimed, and the three
// ways to fight (the next campaign fight, the instant fight and the world), the last two locked below their ranks.
// It changes nothing itself: it asks the fight engine, the income and the world.
class FightCanvasUI : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void UpdateCigarFightUI();
    void UpdateCigarFightIncomeUI();
    void ShowSlot(Node& slot, const tagFightConfig* row, bool coming);
    void CheckUnlockInstantFight();
    void CheckUnlockConquerTheWorld();
    void ClaimCigarIncome();
    void ShowBoardCigarFight();
    void EnterConquerTheWorld();
    void ShowCanvas(bool shown);
    void UpdateWhenPlayerLeaveFight(EFightType fightType);

    Child<Node> MainBoardFightCanvas{this, "Page/Ladder"}, MainSVModeFightGO{this, "Page/Modes"};
    Child<Node> BeginFightGO{this, "Page/Ladder/Begin"}, CigarFightGO{this, "Page/Ladder/Next"};
    Child<Button> CigarFightButton{this, "Page/Ladder/Next/CigarFightButton"};
    Child<Text> CigarFightPlace{this, "Page/Ladder/Next/CigarFightButton/Face/Place"};
    Child<Text> BeginFightPlace{this, "Page/Ladder/Begin/BeginFightButton/Face/Place"};
    Child<Text> CigarFightWord{this, "Page/Ladder/Next/CigarFightButton/Face/Label"};
    Child<Text> CigarFightText{this, "Page/Ladder/CigarFightText"};
    Child<Text> CigarIncomePerMinText{this, "Page/Ladder/Income/AmountText"};
    Child<Node> PreOneLevelGO{this, "Page/Ladder/PreOne"}, PreTwoLevelGO{this, "Page/Ladder/PreTwo"};
    Child<Node> NextOneLevelGO{this, "Page/Ladder/NextOne"}, NextTwoLevelGO{this, "Page/Ladder/NextTwo"};
    Child<Text> CigarTotalIncomeText{this, "Page/Idle/Amount/AmountText"};
    Child<Image> CigarIncomeProgressImage{this, "Page/Idle/Bar/Fill"};
    Child<Button> ClaimCigarIncomeButton{this, "Page/Idle/ClaimButton"};
    Child<Node> InstantFightButton{this, "Page/Modes/InstantFightButton"};
    Child<Node> LockInstantFightButton{this, "Page/Modes/LockInstantFight"};
    Child<Text> LockInstantFightText{this, "Page/Modes/LockInstantFight/Face/Label"};
    Child<Node> NotifyInstantFight{this, "Page/Modes/InstantFightButton/Badge"};
    Child<Node> EnterConquerTheWorldButton{this, "Page/Modes/WorldButton"};
    Child<Node> LockConquerTheWorldGO{this, "Page/Modes/LockWorld"};
    Child<Text> LockConquerTheWorldText{this, "Page/Modes/LockWorld/Face/Label"};
    Child<Text> RefreshConquerTheWorldText{this, "Page/Modes/RefreshText"};

    double fTimerRefreshConquerTheWorld = 0;
    bool bAciveConquerTheWorld = false;
};

}  // namespace ostrel
