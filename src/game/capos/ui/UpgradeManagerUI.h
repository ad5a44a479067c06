#pragma once

#include <cstdint>

#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerHandler.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// One capo in full, and the place where it levels up: portrait, rarity, level and cap, stars, spare cards, income,
// fight power and health, skills and the business it runs. It leads on to the evolution board and, opened from the
// capo tab, to the neighbouring capos.
class UpgradeManagerUI : public Board, public Unique<UpgradeManagerUI> {
public:
    // parentPanel: ConstValue::CAPO_PARENT_PANEL or BUSI_PARENT_PANEL.
    void Open(int managerId, int parentPanel);
    // The level-up guard.
    bool CanUpgradeLevel() const;
    void UpgradeClick();

private:
    void OnCreate() override;
    void OnShow() override;
    void UpdateUI(bool bUpgradeLevel, bool bUpgradeStar);
    void ShowFigures(bool bUpgradeLevel, bool bUpgradeStar);
    void ShowSkills(bool bUpgradeLevel);
    void ShowWorking(bool bUpgradeLevel);
    void ShowTooltipSkill(std::uint8_t skillIndex);
    void ShowGain(Text& figure, double gain);
    ManagerModel& Capo() const { return *Manager.ManagerInfo; }

    ManagerHandler Manager;
    // Hides the business's before-and-after figures; a later level starts it again.
    RoutineHandle workingBoardTimer_;
    int parentPanel_ = 0;
    float fullHeight_ = 0;  // Of the board with the buttons of an owned capo.
    std::uint8_t curTooltipSkill = 255;

    Child<Node> AvatarGO{this, "AvatarGO"}, UpgradeGO{this, "UpgradeButton"}, LevelGO{this, "LevelGO"};
    Child<Node> StarGO{this, "StarGO"}, UpgradeStarButton{this, "UpgradeStarButton"};
    Child<Node> NotifyEvolveImage{this, "UpgradeStarButton/NotifyEvolveImage"};
    Child<Node> NextCapoButton{this, "NextCapoButton"}, PreCapoButton{this, "PreCapoButton"};
    Child<Node> SkillsGO{this, "SkillsGO"}, TooltipSkillGO{this, "TooltipSkillGO"};
    Child<Node> WorkingGO{this, "WorkingGO"}, WorkingBoardGO{this, "WorkingBoardGO"};
    Child<Text> ManagerNameText{this, "ManagerNameText"}, RarityText{this, "RarityText"};
    Child<Text> PriceUpgradeText{this, "UpgradeButton/PriceText"}, LevelText{this, "LevelText"};
    Child<Text> CapoNumberText{this, "CapoNumberText"};
    Child<Text> IncomeMultiplierText{this, "Income/ValueText"}, FightPowerText{this, "Power/ValueText"};
    Child<Text> HPText{this, "Health/ValueText"};
    Child<Text> WorkingCashFromText{this, "WorkingCashFromText"}, WorkingCashToText{this, "WorkingCashToText"};
    Child<Text> WorkingAutoText{this, "WorkingAutoText"};
};

}  // namespace ostrel
