#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// A capo's card in the world squad: his boosted power and his health, or, once he is down, a grey face and a blinking
// call to revive him. A tap shows his details.
class CapoInCTW_UI : public Component {
public:
    void SetInfo(int capoId);

    int CapoId = 0;
    bool bDied = false;

private:
    void OnCreate() override;

    Child<Node> Card{this, "Card"}, HPGO{this, "HPGO"}, FrameDiedImage{this, "FrameDiedImage"},
        ResurrectGO{this, "ResurrectGO"}, ResurrectText{this, "ResurrectGO/ResurrectText"};
    Child<Image> CurHPImage{this, "HPGO/Fill"};
    Child<Text> FightPowerText{this, "FightPowerText"};
};

// A capo of the world squad: his boosted power and health, his chances, the tiers of his boosters, and a revive for
// diamonds once he is down or a heal by video once he is badly hurt.
class DetailCapoInCTW_UI : public Board, public Unique<DetailCapoInCTW_UI> {
public:
    void Show(int capoId, bool died);

private:
    void OnCreate() override;
    void Revive();
    void Heal();
    // Fills the health bar, with the light of a revival.
    void PlayRevivalEffect(float seconds);
    static Routine WatchVideoDone(int capoId);

    Child<Node> AvatarGO{this, "AvatarGO"}, RIPGO{this, "RIPGO"}, StarsImage{this, "Stars"};
    Child<Image> CountryImage{this, "CountryImage"}, ManageTypeImage{this, "ManageTypeImage"},
        RarityBoard{this, "RarityBoard"}, FillAmountHP{this, "HP/Fill"};
    Child<Text> LevelText{this, "LevelText"}, CapoNameText{this, "TitleText"}, RarityText{this, "RarityText"};
    Child<Text> FightPowerText{this, "Power/ValueText"}, HPText{this, "Health/ValueText"},
        DodgeChangeText{this, "Dodge/ValueText"}, HeadshotChangeText{this, "Headshot/ValueText"};
    Child<Image> FightPowerBooster{this, "Power/Tier"}, HPBooster{this, "Health/Tier"},
        MaxTierDodgeBoosterImage{this, "Dodge/Tier"}, MaxTierHeadshotBoosterImage{this, "Headshot/Tier"};
    Child<Node> MaxDodgeChangeGO{this, "Dodge/Max"}, MaxHeadshotChangeGO{this, "Headshot/Max"};
    Child<Node> RevivalButton{this, "RevivalButton"}, HealButton{this, "HealButton"}, VFXPanel{this, "VFXPanel"};
    Child<Text> HealRemainText{this, "HealButton/RemainText"},
        RevivalDiamondCostText{this, "RevivalButton/Price/PriceText"};
    int CapoId = 0;
    float localPosYBoosterChangeText = 0;  // the dodge chance's y at rest, which the headshot chance shares
    float fullHeight_ = 0;
};

}  // namespace ostrel
