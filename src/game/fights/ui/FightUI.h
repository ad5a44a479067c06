#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fights/EFightType.h"
#include "game/fights/LaneBattle.h"

namespace ostrel {

class AnimationCapoFightHandler;

// The screen of a manual fight, of any kind. It opens when the engine sets a fight up, lets the player seat capos by
// taps and drags, shows the battle once a second and every frame, and after the end the victory or defeat board.
// Every change goes through the engine; leaving hands the result on.
class FightUI : public Component, public Unique<FightUI> {
public:
    void HomeButtonClick();
    // The victory board's plain claim; ignored once a video has earned the doubled reward.
    void ClaimReward(float multi);
    void Claimx2();
    // The line-up board's drag of a card was dropped.
    void DropCapo();

private:
    struct Lane {
        Node* seat;
        Node* holder;
        Node* figure;
        AnimationCapoFightHandler* animation;
        Text* power;
        Node* hp;
        Image* fill;
        Image* trail;
        Text* hpText;
        Image* skill;
    };

    void OnCreate() override;
    void Update() override;

    void CreateFight(EFightType type);
    void ShowBackdrop();
    void ShowPlace();
    void PayClaim(float multi);
    Routine Claimx2WatchVideoDone();
    void InitSeat();
    void InitUI();
    void LoadFigure(Lane& lane, int id, bool bCapo);
    void CreateCapoScrollview();
    void UpdateCapoScrollview();
    void UpdatePower();
    void UpdatePowerEnemy();
    void UpdateSeatCapo();
    void UpdateSelectCapo(int id, bool bSelected, std::uint8_t index);
    void FightButtonClick();
    void InitHP();
    void UpdateUIWhenBeginFight();
    void UpdateUIWhenFight();
    void ShowSkill(Lane& lane, bool bCapo);
    void UpdateUIWhenFinishFight(bool bWin);
    void ShowBoardCapoInfo(bool shown);
    void HideBoardCapoInfo();
    std::string PowerText(int capoId) const;

    Child<Node> FightLayerGO{this, "Layer"}, BottomGO{this, "Layer/Bottom"}, Stage{this, "Layer/Stage"};
    Child<Node> FightMapPanel{this, "Layer/Maps"}, ConquerTheWorldFightMapPanel{this, "Layer/WorldMaps"};
    Child<Node> CapoList{this, "Layer/Bottom/Capos/Content"};
    Child<Button> HomeButtonWhenFight{this, "Layer/HomeWhenFight"};
    Child<Text> TotalFightPowerText{this, "Layer/Squad/Power/AmountText"};
    Child<Text> CurHPText{this, "Layer/Squad/HP/BarText"};
    Child<Text> PlaceText{this, "Layer/Bottom/Place/PlaceText"};
    Child<Image> ProgressHPImage{this, "Layer/Squad/HP/Fill"};
    Child<Text> TotalFightPowerEnemyText{this, "Layer/Enemies/Power/AmountText"};
    Child<Text> CurHPEnemyText{this, "Layer/Enemies/HP/BarText"};
    Child<Image> ProgressHPEnemyImage{this, "Layer/Enemies/HP/Fill"};
    Child<Node> BoardCapoInfoGO{this, "Layer/LineUp"}, CaposInfo{this, "Layer/LineUp/Frame/Sheet/Cells"};
    Child<Node> EnemiesInfo{this, "Layer/LineUp/Frame/Sheet/Enemies"};

    Lanes<Lane> capos_{}, enemies_{};
    Lanes<Vec2> enemySeats_{};
    float curTotalHpCapo = 0, curTotalHpEnemy = 0;
    EFightType type_ = FT_Null;
    // A video has paid this fight's doubled reward: the plain claim has nothing left to do.
    bool bVideoClaimed_ = false;
};

}  // namespace ostrel
