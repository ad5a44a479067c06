#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

class BusinessHandler;

// The board that rises over the street when an owned building is tapped: level, profit and cycle, the bar to the next
// milestone and the price of one level or of as many as the cash covers up to it, the capo slot with its automation,
// arrows to the neighbouring businesses and the way to the detail panel. One board serves every building, and draws
// the one whose id BusinessManager::CurUpgradeBusinessId holds.
class UpgradeBusinessUI : public Board, public Unique<UpgradeBusinessUI> {
public:
    // Null while it is closed.
    BusinessHandler* Business() const;
    void UpdateUI(int stepUpgrade, double addProfit, bool bNewManager);
    // Before and after lines, for a capo change. Ids of 0 are no capo.
    void ShowBusinessChangeMessage(int oldManagerId, int newManagerId, float oldTimeCrunchRatio,
                                   float newTimeCrunchRatio);
    // Closes it within this frame, without its slide or the camera's, as when the street goes away.
    void ForceClose();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Close() override { HideUpgrade(true); }

    void ShowUpgrade(int businessId);
    void HideUpgrade(bool bEffect);
    // The mission panel and the feature buttons, which the board hides.
    void ShowStreetPanels();
    void Upgrade();
    void SetStepMode(std::uint8_t mode);
    void PreBusiness();
    void NextBusiness();
    // Closes this board for the next owned business, or the previous one.
    void SwitchNeighbour(bool bNext);
    void ShowNeighborBusiness(int id, bool bNext);
    void ShowArrows();
    void SetBar(int stepUpgrade, float fill);
    void ShowAddProfit(double addProfit);
    void ShowCapoSlot(bool bNewManager);
    void AddChangeLine(const std::string& unit, const std::string& from, const std::string& to, const char* icon,
                       bool bIncrement, std::uint8_t index, bool localizedUnit);
    int CountUnlockBusiness() const;
    int GetMaxIDUnlockBusiness() const;

    // The board and its name, which slide together.
    Child<Node> Body{this, "Frame"}, UpgradeInfoTransf{this, "UpgradeInfo"}, ManagerSlot{this, "ManagerSlot"};
    Child<Text> BusinessNameText{this, "BusinessNameText"}, LevelText{this, "LevelText"};
    Child<Text> ProfitText{this, "ProfitText"}, TimerText{this, "TimerText"};
    Child<Text> NumLevelCanUpgradeText{this, "NumLevelCanUpgradeText"}, MilestoneText{this, "MilestoneText"};
    Child<Text> NextUpgradeCostText{this, "UpgradeButton/PriceText"};
    Child<Image> BusinessTypeImage{this, "BusinessTypeImage"};
    Child<Image> ProgressBarImage{this, "ProgressBarImage"}, ProgressBarNextImage{this, "ProgressBarNextImage"};
    Child<Node> UpgradeButton{this, "UpgradeButton"}, x1Button{this, "x1Button"}, xMaxButton{this, "xMaxButton"};
    Child<Node> ArrowLeftButton{this, "ArrowLeftButton"}, ArrowRightButton{this, "ArrowRightButton"};
    Child<Node> ManagerAssignActiveGO{this, "ManagerAssignButton"};
    Child<Node> ManagerAssignNotActiveGO{this, "ManagerAssignNotActiveButton"};
    Child<Node> ManagerAssignNotActiveNotifyImage{this, "ManagerAssignNotActiveButton/Badge"};
    Child<Node> AutoGO{this, "ManagerSlot/Automation"}, BusinessChangePanel{this, "BusinessChangePanel"};

    int businessId_ = 0;
    float localPosYBoardUpgrade = 0;
    bool closing_ = false;
    Tween TweenArrowRight, TweenArrowLeft;
};

}  // namespace ostrel
