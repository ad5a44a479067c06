#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// A fight on a continent's picture: won, to come, or the next one, which alone opens its enemies.
class PointFightUI : public Component {
public:
    void SetInfo(int fightId, int curFightId);

private:
    Child<Node> LockGO{this, "LockGO"}, DoneGO{this, "DoneGO"}, FightingGO{this, "FightingGO"};
    Child<Node> FightingImage{this, "FightingGO/FightingImage"};
    Child<Text> DoneIDText{this, "DoneGO/DoneIDText"}, FightingIDText{this, "FightingGO/FightingIDText"};
};

// A continent's picture with a point for each of its fights.
class DetailContinentPanelUI : public Board, public Unique<DetailContinentPanelUI> {
public:
    void Show(int continentId);
    using Board::Hide;
    // The enemy board's fight button: both boards make way for the fight.
    void BeginFight();

private:
    void OnHide() override;
    void LoadMap();
    void ShowEnemies();

    Child<Image> ContinentImage{this, "ContinentImage"};
    Child<Node> PointsTransf{this, "Points"};
    int curContinentId = 0;
};

// The next fight of a continent: its enemies, with the health that they kept from today's tries, and its reward.
class DetailEnemyPanelUI : public Board, public Unique<DetailEnemyPanelUI> {
public:
    void Show(int continentId, int fightId);
    using Board::Hide;

private:
    void OnCreate() override;

    Child<Node> EnemiesGO{this, "Enemies"}, RewardsGO{this, "Rewards"};
};

}  // namespace ostrel
