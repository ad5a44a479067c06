#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"
#include "game/fights/EFightType.h"

namespace ostrel {

// The mark of the fight to come, on the map and on a continent.
void PulseFightMarker(Node& marker);

// One continent on the world map: locked with the rank that opens it, fought with its progress, or a colony with the
// tribute that it has gathered. Its id is the attribute "continent".
class ContinentInfoUI : public Component {
public:
    void SetInfo();
    void UpdateIncomeTributeColony();

    int ContinentID = 0;
    bool bFighting = false;

private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowLocked(std::uint8_t rankNeeded);
    void PlayMarker(bool play);

    Tween TweenFighting, TweenTurn;  // the marker's pulse and its turn

    Child<Node> LockGO{this, "LockGO"}, RankUnlockGO{this, "RankUnlockGO"}, FightingGO{this, "FightingGO"};
    Child<Node> ColonyGO{this, "ColonyGO"}, TributeGO{this, "TributeGO"}, PointEffectImage{this, "PointEffectImage"};
    Child<Text> NameText{this, "NameText"}, RankUnlockText{this, "RankUnlockGO/Label"},
        FightingBarText{this, "FightingGO/Bar/BarText"}, IncomeText{this, "TributeGO/IncomeText"};
    Child<Image> FightingFillAmountImage{this, "FightingGO/Bar/Fill"}, TimerFillAmountImage{this, "TributeGO/Bar/Fill"};
};

// The world campaign's screen: the seven continents, the player's values, the countdown to midnight and the ways to
// the squad, the black market, the boosters and the rules. It stays open under a world fight, with its map put away,
// so that it hears how the fight went.
class ConquerTheWorldPanelUI : public Board, public Unique<ConquerTheWorldPanelUI> {
    void OnCreate() override;
    void OnShow() override;
    void Update() override;
    void Close() override;

    void UpdateUI();
    void UpdateRank();
    void UpdateContinentUI();
    void UpdateIncomeContinentUI();
    void UpdateVideoBooster();
    void ShowTributeIdleRewardPanel(int colonyId);
    void RefreshConquerTheWorld();
    void ShowMap(bool shown);
    void ViewDetailContinent(int continentId);

    Child<Node> MainGO{this, "Map"}, PlayerInfoPanel{this, "TopBar"}, Continents{this, "Continents"};
    Child<Text> RefreshTimeText{this, "RefreshTimeText"};
    Child<Text> CurrencyBalanceText{this, "TopBar/Cash/AmountText"}, CurrentCigarText{this, "TopBar/Cigar/AmountText"},
        CurrentDiamondText{this, "TopBar/Diamond/AmountText"}, CurrentRankText{this, "TopBar/RankText"},
        CurrentTotalPPSText{this, "TopBar/PPSText"};
    Child<Node> VideoBoosterButton{this, "VideoBoosterButton"}, NotifyVideoBoosterGO{this, "VideoBoosterButton/Badge"};
    Child<Text> NumberVideoBooserRemainText{this, "VideoBoosterButton/Badge/BadgeText"};
    double fTimerRefresh = 0;
};

// The rules of the world campaign.
class RuleConquerTheWorldPanelUI : public Board, public Unique<RuleConquerTheWorldPanelUI> {};

}  // namespace ostrel
