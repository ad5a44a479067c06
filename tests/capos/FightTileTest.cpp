#include "CapoGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ui/CapoInSVUI.h"
#include "game/capos/ui/CapoInfoUI.h"
#include "game/fights/FightHandler.h"

namespace ostrel {
namespace {

// The fight's roster tiles and line-up tiles on the shipped prefabs, over a line-up of five seats that the fight keeps.
class FightTileTest : public CapoGame {
protected:
    FightTileTest() {
        for (int id = 1; id <= 7; ++id) AddCapo(id, 1);
        FightHandler& fight = Fight();
        fight.CapoIds = {EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT};
        fight.m_CurSeat = 0;
        fight.m_MatchState = FightHandler::PREPARE_MATCH;
        list_ = &Scene::instance().Root().CreateChild("List");
    }
    static FightHandler& Fight() { return FightHandler::instance(); }

    void MakeTiles(EFightType type) {
        Fight().m_FightType = type;
        for (auto& [id, capo] : SavedGame().Managers) tiles_[id] = &CapoInSVUI::Create(*list_, capo, type);
        engine->Frame(0.1f);
    }
    void Tap(int id) { tiles_.at(id)->CapoClick(); }
    bool Shows(int id, const char* mark) const { return list_->Find(std::to_string(id) + "/" + mark).IsActive(); }
    std::string Power(int id) const { return list_->Find<Text>(std::to_string(id) + "/FightPowerText").GetText(); }

    std::map<int, CapoInSVHandler*> tiles_;
    Node* list_ = nullptr;
};

TEST_F(FightTileTest, ATapSeatsACapoWhileASeatIsFreeAndAnotherTapFreesIt) {
    MakeTiles(FT_CigarFight);
    for (int id = 1; id <= 5; ++id) Tap(id);
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SavedGame().CigarFight.CapoIds, (Lanes<int>{1, 2, 3, 4, 5}));
    Tap(6);
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Shows(6, "CapoSelectedGO"));

    Tap(3);
    EXPECT_FALSE(Shows(3, "CapoSelectedGO"));
    Tap(6);
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{1, 2, 6, 4, 5}));
    for (const int id : {1, 2, 4, 5, 6}) EXPECT_TRUE(Shows(id, "CapoSelectedGO")) << id;
    EXPECT_FALSE(Shows(7, "HPGO"));
    EXPECT_FALSE(Shows(7, "CapoDiedGO"));
    EXPECT_EQ(Power(7), "100");  // a rare capo at level 1

    // The fight marks the tiles from its line-up when it changes it itself.
    Fight().CapoIds = {7, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT};
    for (auto& [id, tile] : tiles_) tile->bSelected = id == 7;
    CapoInSVHandler::UpdateSelectedCapo();
    EXPECT_TRUE(Shows(7, "CapoSelectedGO"));
    EXPECT_FALSE(Shows(1, "CapoSelectedGO"));
}

// A capo who is down in the world shows it and cannot join, but one seated already can still leave. Powers there are
// raised by the boosters and truncated.
TEST_F(FightTileTest, InTheWorldACapoWhoIsDownCannotJoinButCanLeave) {
    for (auto& [id, capo] : SavedGame().Managers) capo.CurRatioHP_ConquerTheWorld = 1;
    SavedGame().Managers.at(2).CurRatioHP_ConquerTheWorld = 0;
    SavedGame().Managers.at(3).CurRatioHP_ConquerTheWorld = 0.5f;
    SavedGame().Managers.at(4).CurAddRatioFightPower_CTW = 0.155f;
    MakeTiles(FT_ConquerTheWorld);
    Tap(1);
    Tap(3);
    SavedGame().Managers.at(3).CurRatioHP_ConquerTheWorld = 0;
    Tap(2);
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{1, 3, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT}));
    EXPECT_TRUE(Shows(2, "CapoDiedGO"));
    EXPECT_FALSE(Shows(2, "CapoSelectedGO"));
    Tap(3);
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{1, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT}));
    EXPECT_EQ(SavedGame().ConquerTheWorldData.CapoIds, Fight().CapoIds);

    EXPECT_TRUE(Shows(1, "HPGO"));
    EXPECT_EQ(list_->Find<Image>("1/HPGO/Fill").FillAmount(), 1);
    EXPECT_EQ(Power(1), "100");
    EXPECT_EQ(Power(4), "115");  // 100 x 1.155
}

TEST_F(FightTileTest, ATapOnASeatTileTakesItsCapoOut) {
    SavedGame().Managers.at(5).CurAddRatioFightPower_CTW = 0.5f;
    MakeTiles(FT_ConquerTheWorld);
    Tap(5);
    Tap(6);
    Node& cell = Scene::instance().Root().CreateChild("Cell");
    CapoInfoHandler& seat = CapoInfoUI::Create(cell, SavedGame().Managers.at(5));
    EXPECT_EQ(cell.Find<Image>("5/AvatarImage").GetSprite()->Name, "avatar_5");
    EXPECT_EQ(cell.Find<Text>("5/FightPowerText").GetText(), "150");
    seat.CapoClick();
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{EMPTY_SEAT, 6, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT}));
    // The fight lets nobody change seats once it has begun.
    Fight().m_MatchState = FightHandler::PLAYING;
    CapoInfoUI::Create(cell, SavedGame().Managers.at(6)).CapoClick();
    Tap(1);
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{EMPTY_SEAT, 6, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT}));
}

}  // namespace
}  // namespace ostrel
