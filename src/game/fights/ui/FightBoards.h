#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"
#include "game/fights/EFightType.h"
#include "game/fights/FightReward.h"

namespace ostrel {

// Fills a row of reward tiles with items, centred, hiding the tiles left over.
void ShowRewardTiles(Node& row, const std::vector<FightReward::Item>& items);

// A board of the fights whose closing starts with the click, whether a button or the back key closes it. Its close
// button clicks by itself; its other closing buttons call HideBoard.
class ClickingBoard : public Board {
protected:
    void HideBoard();

private:
    void OnBackKey() override { HideBoard(); }
};

// The campaign's next fight: its enemies and its reward, and the button that starts it.
class CigarFightBoard : public ClickingBoard, public Unique<CigarFightBoard> {
    void OnCreate() override;
    void OnShow() override;

    Child<Node> EnemiesGO{this, "Frame/Sheet/Enemies"}, RewardsGO{this, "Frame/Sheet/Rewards"};
};

// Counts up the idle time and the cigars of a claim, then flies the cigars to their counter.
class CigarRewardIdleUI : public ClickingBoard, public Unique<CigarRewardIdleUI> {
public:
    void SetInfo(double cigar, double idleTime, double maxTime, int totalCapoUnlock);

private:
    void OnCreate() override;
    void OnHide() override;
    Routine CountUp(double idleTime, double maxTime);

    Child<Node> Cigars{this, "Frame/Sheet/Cigars"}, IdleTimeTransform{this, "Frame/Sheet/Bar/Time"};
    Child<Node> BaseProgressIdleTimeImage{this, "Frame/Sheet/Bar"};
    Child<Text> CigarText{this, "Frame/Sheet/Cigars/AmountText"}, FamilyBonusText{this, "Frame/Sheet/FamilyBonus"};
    Child<Text> IdleTimeText{this, "Frame/Sheet/Bar/Time/TimeText"}, MaxIdleTimeText{this, "Frame/Sheet/MaxText"};
    Child<Image> ProgressIdleTimeImage{this, "Frame/Sheet/Bar/Fill"};
    Child<Text> Note2Text{this, "Frame/Sheet/Note"};
    double CigarIncome = 0;
    // The amount's designed height, kept when it first comes alive: it stands 20 lower when no bonus shows.
    float localPosYCigarRewardText = 0;
};

// The offer of the instant fight: two hours of cigars and up to ten fights, free once a day, then for diamonds.
class InstantFightPanelUI : public ClickingBoard, public Unique<InstantFightPanelUI> {
public:
    void SetInfo() { Show(); }

private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;
    void NotifyFree(bool bFree);
    void Buy();

    Child<Node> Cigars{this, "Frame/Sheet/Offer/Cigars"};
    Child<Text> CigarRewardText{this, "Frame/Sheet/Offer/Cigars/AmountText"},
        FamilyBonusText{this, "Frame/Sheet/Offer/FamilyBonus"};
    Child<Node> FreeButton{this, "Frame/Sheet/FreeButton"}, BuyWithDiamondButton{this, "Frame/Sheet/DiamondButton"};
    Child<Text> DiamondCostText{this, "Frame/Sheet/DiamondButton/Face/Price/PriceText"},
        ResetText{this, "Frame/Sheet/ResetText"};
    double fTimerWait = 0;
    // The amount's designed height, kept when it first comes alive: it stands 20 lower when no bonus shows.
    float localPosYCigarRewardText = 0;
};

// One reward of an instant fight: the item drawn large, its amount, and whether the two hours of income or the fights
// brought it. Rows stand 240 apart, centred.
class InstantRewardItemUI : public Component {
public:
    // itemType is not used; index 0 is the two hours of income.
    void SetInfo(int itemId, int itemType, double num, std::uint8_t index, std::uint8_t maxIndex);

private:
    Child<Image> IconImage{this, "IconImage"};
    Child<Text> NumText{this, "NumText"}, SourceRewardText{this, "SourceRewardText"};
};

// What an instant fight won, paid when the board closes, however it closes.
class InstantFightRewardPanelUI : public ClickingBoard, public Unique<InstantFightRewardPanelUI> {
public:
    void SetInfo(const std::string& pass, const std::string& fail, const std::vector<FightReward::Item>& rewards);

private:
    void OnCreate() override;
    void OnHide() override;

    Child<Node> Winnings{this, "Frame/Sheet/Winnings"}, Rewards{this, "Frame/Sheet/Winnings/Rewards"};
    Child<Text> PassLevelText{this, "Frame/Sheet/Won/Passed"}, FallLevelText{this, "Frame/Sheet/Lost/Failed"};
};

// The beaten enemies and the reward of a won fight, with the video claim that some campaign wins offer.
class VictoryFightUI : public Board, public Unique<VictoryFightUI> {
public:
    void ShowBoard(EFightType fightType, bool bClaimx2, float fClaimMulti, int bindParam);

private:
    void OnCreate() override;
    void OnBackKey() override {}

    Child<Node> ClaimNormalGO{this, "Frame/Sheet/Claim"}, ClaimWithAdsGO{this, "Frame/Sheet/ClaimWithAds"};
    Child<Node> ClaimNoAdsButton{this, "Frame/Sheet/ClaimWithAds/ClaimNoAdsButton"};
    Child<Text> Claimx2WithAdsMultiText{this, "Frame/Sheet/ClaimWithAds/Claimx2WithAdsButton/Face/Label"};
    Child<Text> Claimx2WithAdsNumText{this, "Frame/Sheet/ClaimWithAds/Amount/AmountText"};
    Child<Node> Claimx2WithAdsAmount{this, "Frame/Sheet/ClaimWithAds/Amount"};
    Child<Node> EnemiesGO{this, "Frame/Sheet/EnemiesField/Enemies"}, RewardsGO{this, "Frame/Sheet/Rewards"};
};

// The enemies of a lost fight, with the health they kept.
class DefeatFightUI : public Board, public Unique<DefeatFightUI> {
public:
    void ShowBoard(EFightType fightType);

private:
    void OnCreate() override;
    void OnBackKey() override {}

    Child<Node> EnemiesGO{this, "Frame/Sheet/EnemiesField/Enemies"};
};

// Shows one enemy card per lane with an enemy fighter, as the fight left them.
void ShowFightersLeft(Node& cards, bool bWin, EFightType fightType);

}  // namespace ostrel
