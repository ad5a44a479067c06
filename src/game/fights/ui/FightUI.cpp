/*
 * Shows a fight from line-up to result: it lays out the lanes, mirrors the state of FightHandler
 * and sends the player's taps back to it. Its events drive the screen: CreateFight opens the
 * line-up, FightButtonClick starts the fight, UpdateUIWhenFight repaints it as it goes on,
 * UpdateUIWhenFinishFight brings up the result board and HomeButtonClick clears it all away. A
 * lane has the same index in capos_, enemies_ and the handler's arrays. InitSeat must run before
 * the rest, as it fills the lane pointers they use, and type_ must be set before anything is
 * painted.
 */
#include "game/fights/ui/FightUI.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/DragAndDrop.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoInSVUI.h"
#include "game/capos/ui/CapoInfoUI.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/city/MapHandler.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameUI.h"
#include "game/core/state/PersistData.h"
#include "game/fights/BarFill.h"
#include "game/fights/EnemyCalculator.h"
#include "game/fights/FightHandler.h"
#include "game/fights/ui/AnimationCapoFightHandler.h"
#include "game/fights/ui/FightBoards.h"
#include "game/fights/ui/FighterAnimationController.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(FightUI);

namespace {

// Totals below this are written out, so 999,999 keeps all its digits and 1,000,000 is the first to
// be abridged.
constexpr int SHOWN_POWER_LIMIT = 1'000'000;
// The dodge and headshot marks, in the layout's units.
constexpr float SKILL_OFFSET = 40, SKILL_SLIDE = -40, SKILL_RISE = 60;
constexpr float ENEMY_CARD_PITCH = 170;
// Where the camera rises to as a fight starts, in world units.
constexpr float FIGHT_CAMERA_Y = 2;

FightHandler& Fight() { return FightHandler::instance(); }
// Taps on seats and capos count only before the fight and while the line-up board is closed, since
// ShowBoardCapoInfo clears the flag as it opens.
bool LineUpOpen() { return Fight().m_MatchState == FightHandler::PREPARE_MATCH && Fight().bCheckRaycastHitCapo; }

std::string Total(int value) {
    return value < SHOWN_POWER_LIMIT ? std::to_string(value) : NumberFormat::Default(value);
}

// The fill jumps to the new health at once. With drain the trail behind it follows over a second,
// which shows what was just lost; without it both snap, as for the starting values. The text cuts
// off the fraction, so a fighter with 0.6 left reads 0.
void SetHealth(Image& fill, Image& trail, Text& text, float hp, float maxHp, bool drain) {
    const float part = BarFill(hp, maxHp);
    fill.SetFillAmount(part);
    if (drain) {
        Tween::Fill(trail, part, 1);
    } else {
        trail.SetFillAmount(part);
    }
    text.SetText(std::to_string(static_cast<int>(hp)));
}

}  // namespace

// The listeners live as long as the component and not only while a fight shows, because
// OnCreateFightEvent is itself what switches the fight layer on.
void FightUI::OnCreate() {
    WhileAlive(FightHandler::OnCreateFightEvent, [this](EFightType type) { CreateFight(type); });
    WhileAlive(FightHandler::OnHandleUpdatePowerEvent, [this] { UpdatePower(); });
    WhileAlive(FightHandler::OnHandleUpdatePowerEnemyEvent, [this] { UpdatePowerEnemy(); });
    WhileAlive(FightHandler::OnHandleUpdateSeatCapo, [this] { UpdateSeatCapo(); });
    WhileAlive(FightHandler::OnHandleSelectCapoEvent,
               [this](int id, bool bSelected, std::uint8_t index) { UpdateSelectCapo(id, bSelected, index); });
    // The whole squad may have changed here, so every lane is painted anew, where UpdateSelectCapo
    // repaints just one.
    WhileAlive(FightHandler::OnUpdateCaposIdEvent, [this] {
        InitUI();
        UpdateCapoScrollview();
    });
    WhileAlive(FightHandler::OnHandleBeginFightEvent, [this] { UpdateUIWhenBeginFight(); });
    WhileAlive(FightHandler::OnHandleUpdateWhenFightEvent, [this] { UpdateUIWhenFight(); });
    // The home button is blocked until the next CreateFight, so the player cannot leave between
    // the end and the result. UpdateUIWhenFinishFight waits one more second: with a delayTime of
    // 0.5 the board comes up 2.5 seconds after this event.
    WhileAlive(FightHandler::OnHandleFinishFightEvent, [this](bool bWin, float delayTime, EFightType) {
        HomeButtonWhenFight->SetInteractable(false);
        Delay(delayTime + 1, [this, bWin] { UpdateUIWhenFinishFight(bWin); });
    });
    Bind("Layer/Bottom/HomeButton", [this] { HomeButtonClick(); });
    Bind("Layer/HomeWhenFight", [this] { HomeButtonClick(); });
    Bind("Layer/Bottom/FightButton", [this] { FightButtonClick(); });
    Bind("Layer/Bottom/InfoButton", [this] {
        PlayClick();
        ShowBoardCapoInfo(!BoardCapoInfoGO->IsActive());
    });
    Bind("Layer/LineUp/Frame/CloseButton", [this] { HideBoardCapoInfo(); });
    WhileAlive(BoardCapoInfoGO->Get<DropArea>().OnDrop, [this](DropReport& report) {
        // Reports of other kinds are passed over, as DropCapo reads the squad from where the cards
        // lie and needs the move to be finished.
        if (report.TriggerKind != DropReport::Kind::Finished) return;
        if (report.Permission) {
            DropCapo();
        } else {
            Log::Developer("Denied drop " + report.Item->GetNode().Name() + " from " + report.Source->GetNode().Name() +
                           " to " + report.Destination->GetNode().Name());
        }
    });
    InitSeat();
}

// --- Opening

// Seats in world units, as the camera sees the street at rest, slanting down to the right along the lanes.
void FightUI::InitSeat() {
    // The inset from the screen's sides, k, is 1 unit up to a width of half the height and grows
    // above that: a ratio of 0.6 gives 0.1 * 8 + 1 = 1.8.
    const float ratio = ConstValue::SCREEN_WIDTH / Util::GetScreenHeight();
    const float k = ratio < 0.5f ? 1 : (ratio - 0.5f) * 8 + 1;
    const float a = Util::GetMaxUnitWidth();
    // The step between lanes takes up what the width leaves over. With five lanes there are four
    // steps, so each enemy stands 3.46 - 0.3 = 3.16 units to the right of its capo on every
    // screen. A width of 9.46 and an inset of 1 give a step of (9.46 - 3.46 - 2) / 4 = 1.
    const float c = (a - 3.46f - 2 * k) * 0.25f;
    // Lane 0 is the leftmost and the highest; the height falls evenly to 0 at the last lane.
    const auto seat = [&](int i) {
        return Vec2{k + c * i - a / 2 + 0.15f, c * (LANE_COUNT - 1 - i) * 0.84f / 1.73f} * PIXELS_PER_UNIT;
    };
    // Measured from the right edge with the same slope, 1.68 units above the capo of the lane.
    const auto enemySeat = [&](int i) {
        return Vec2{a / 2 - k - c * (LANE_COUNT - 1 - i) - 0.15f, c * (LANE_COUNT - 1 - i) * 0.84f / 1.73f + 1.68f} *
               PIXELS_PER_UNIT;
    };
    Node& field = FightLayerGO->Find("Field");
    for (int i = 0; i < LANE_COUNT; ++i) {
        for (const bool bCapo : {true, false}) {
            Lane& lane = (bCapo ? capos_ : enemies_)[i];
            const Vec2 at = bCapo ? seat(i) : enemySeat(i);
            // Enemies have no seat node to read a position from, so InitUI puts them back with
            // this copy.
            if (!bCapo) enemySeats_[i] = at;
            if (bCapo) {
                lane.seat = &Instantiate("Prefabs/Fights/Seat", field);
                lane.seat->SetName("Seat" + std::to_string(i + 1));
                lane.seat->SetPosition(at);
                // The lane number is captured by value, because the tap comes long after the loop
                // has ended.
                lane.seat->Get<Button>().OnClick(this, [i] {
                    if (LineUpOpen()) Fight().SeatCapoClick(static_cast<std::uint8_t>(i));
                });
            }
            Node& holder = Instantiate("Prefabs/Fights/Fighter", field);
            holder.SetName((bCapo ? "Capo" : "Enemy") + std::to_string(i + 1));
            holder.SetPosition(at);
            lane.holder = &holder;
            lane.figure = &holder.Find("Figure");
            lane.animation = &holder.Get<AnimationCapoFightHandler>();
            lane.power = &holder.Find<Text>("Power/AmountText");
            lane.hp = &holder.Find("HP");
            lane.fill = &holder.Find<Image>("HP/Fill");
            lane.trail = &holder.Find<Image>("HP/Under/Trail");
            lane.hpText = &holder.Find<Text>("HP/BarText");
            lane.skill = &holder.Find<Image>("Skill");
            if (bCapo) {
                // The figure lies over its seat, so it needs a handler of its own for taps on a
                // seated capo.
                holder.Find<Button>("Figure").OnClick(this, [i] {
                    if (LineUpOpen()) Fight().CapoFightClick(static_cast<std::uint8_t>(i), false);
                });
            }
        }
    }
    // Capos stand in front of the enemies, and the lower lanes in front of the higher.
    for (int i = LANE_COUNT - 1; i >= 0; --i) enemies_[i].holder->SetAsLastSibling();
    // All the seats are placed before any capo, so that no seat covers a capo from a neighbouring
    // lane.
    for (int i = 0; i < LANE_COUNT; ++i) capos_[i].seat->SetAsLastSibling();
    for (int i = 0; i < LANE_COUNT; ++i) capos_[i].holder->SetAsLastSibling();
}

void FightUI::CreateFight(EFightType type) {
    // Set before the painting below, because the backdrop, the place, the power texts and the capo
    // list all depend on it.
    type_ = type;
    // Reopens the plain claim, which the last fight's video may have closed.
    bVideoClaimed_ = false;
    FightLayerGO->SetActive(true);
    AudioManager::instance().PlayMusicFight();
    ShowBackdrop();
    BottomGO->SetActive(true);
    HomeButtonWhenFight->GetNode().SetActive(false);
    HomeButtonWhenFight->SetInteractable(true);
    Fight().bCheckRaycastHitCapo = true;
    BoardCapoInfoGO->SetActive(false);
    if (CameraMovement::Exists()) CameraMovement::instance().EffectZoomIn();
    // The back key closes the line-up board first and leaves only from the line-up; in any other
    // state this action does nothing. HomeButtonClick removes it again.
    BackSystem::Instance().AddAction(*this, [this] {
        if (BoardCapoInfoGO->IsActive()) {
            HideBoardCapoInfo();
        } else if (Fight().m_MatchState == FightHandler::PREPARE_MATCH) {
            HomeButtonClick();
        }
    });
    InitUI();
    ShowPlace();
    // The rows must exist before UpdateCapoScrollview can mark which of them are seated.
    CreateCapoScrollview();
    UpdateCapoScrollview();
    UpdatePower();
    UpdatePowerEnemy();
    UpdateSeatCapo();
}

// A take-over says which business it is for.
void FightUI::ShowPlace() {
    const bool takeOver = type_ == FT_TakeBusiness;
    // The parent is switched, so that what frames the text goes with it.
    PlaceText->GetNode().Parent()->SetActive(takeOver);
    if (!takeOver) return;
    const int business = Fight().bindParam;
    PlaceText->SetBuilder([business] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_take), " \"",
                                     BusinessManager::instance().GetBusinessName(business), "\"");
    });
}

// The campaign's street is the one drawn when it last moved on, a take-over's follows the business and the rank, and a
// world fight's is its continent's, shifted to where its current fight stands.
void FightUI::ShowBackdrop() {
    const bool world = type_ == FT_ConquerTheWorld;
    FightMapPanel->SetActive(!world);
    ConquerTheWorldFightMapPanel->SetActive(world);
    int index = 0;
    if (world) {
        const ConquerTheWorldController& controller = ConquerTheWorldController::instance();
        // Continents count from 1 and the map nodes from 0.
        index = controller.CurContinentId - 1;
        if (const tagCTWFightConfig* row = controller.CurFight())
            ConquerTheWorldFightMapPanel->SetPosition(Vec2{row->PosX, row->PosY} * PIXELS_PER_UNIT);
    } else if (type_ == FT_TakeBusiness) {
        const int backdrops = ConstValue::NUMBER_MAP_FIGHT;
        // A C++ remainder keeps the sign of its left side, so the count is added and the remainder
        // taken again. With 5 backdrops, -2 stays -2 at first, then becomes 3.
        index = ((Fight().bindParam + SavedGame().RankId) % backdrops + backdrops) % backdrops;
    } else {
        index = SavedGame().CigarFight.MapId;
    }
    const std::vector<Node*> maps = (world ? ConquerTheWorldFightMapPanel : FightMapPanel)->Children();
    // An index without a map falls back to the first, so a street is still drawn. With no maps at
    // all the loop below has nothing to do.
    if (index < 0 || index >= static_cast<int>(maps.size())) index = 0;
    for (std::size_t map = 0; map < maps.size(); ++map) maps[map]->SetActive(static_cast<int>(map) == index);
}

// World fights abridge the badge; the others show every digit, however large.
std::string FightUI::PowerText(int capoId) const {
    const int power = Fight().GetCapoFightPower(capoId);
    return type_ == FT_ConquerTheWorld ? NumberFormat::Default(power) : std::to_string(power);
}

// Replaces the figure in a lane and hands its controller to the lane's animation, which must not
// go on driving the one just destroyed. Capos are seen from behind and enemies from the front, so
// id 7 loads CapoFightBack_7 or CapoFightFront_7. A capo starts on its deploy animation, an enemy
// on its idle one.
void FightUI::LoadFigure(Lane& lane, int id, bool bCapo) {
    lane.figure->DestroyChildren();
    Node& figure =
        Instantiate(std::string("Prefabs/Capo/") + (bCapo ? "CapoFightBack_" : "CapoFightFront_") + std::to_string(id),
                    *lane.figure);
    FighterAnimationController& controller = figure.Get<FighterAnimationController>();
    lane.animation->SetController(&controller);
    controller.SetInitAnimationName(bCapo ? controller.deployAnimationName : controller.idleAnimationName, !bCapo);
}

// Returns every lane to the line-up, both for a new fight and when the squad is changed as a
// whole. It undoes what a fight leaves behind: seats and power badges that InitHP hid, health
// bars, skill marks, and holders away from their places.
void FightUI::InitUI() {
    const FightHandler& fight = Fight();
    for (int i = 0; i < LANE_COUNT; ++i) {
        Lane& capo = capos_[i];
        capo.seat->SetActive(true);
        capo.hp->SetActive(false);
        capo.skill->GetNode().SetActive(false);
        capo.holder->SetPosition(capo.seat->Position());
        const int id = fight.CapoIds[i];
        capo.holder->SetActive(id != EMPTY_SEAT);
        if (id != EMPTY_SEAT) {
            LoadFigure(capo, id, true);
            capo.power->GetNode().Parent()->SetActive(true);
            capo.power->SetText(PowerText(id));
        }
        Lane& enemy = enemies_[i];
        enemy.hp->SetActive(false);
        enemy.skill->GetNode().SetActive(false);
        enemy.holder->SetPosition(enemySeats_[i]);
        // A null row is a lane without an enemy.
        const tagEnemy* row = fight.tagEnemies[i];
        enemy.holder->SetActive(row != nullptr);
        if (row) {
            LoadFigure(enemy, row->EnemyID, false);
            enemy.power->GetNode().Parent()->SetActive(true);
            enemy.power->SetText(std::to_string(EnemyCalculator::instance().GetFightPower(*row)));
        }
    }
}

// --- Line-up

void FightUI::CreateCapoScrollview() {
    CapoList->DestroyChildren();
    // Holds pointers into the saved game, so the list must not outlive this call.
    std::vector<const ManagerModel*> capos;
    for (const auto& [id, capo] : SavedGame().Managers) {
        if (capo.Unlocked) capos.push_back(&capo);
    }
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    const auto power = [&](const ManagerModel* capo) {
        return formulas.GetFightPower(capo->Level, capo->Star, capo->RarityType);
    };
    // In the world, the capos who are down come last.
    const auto down = [this](const ManagerModel* capo) {
        return type_ == FT_ConquerTheWorld && capo->CurRatioHP_ConquerTheWorld == 0;
    };
    // Being up counts before power, and equal capos keep their saved order. In the world, powers
    // of 900 (down), 500 and 700 come out as 700, 500, 900.
    std::ranges::stable_sort(capos, [&](const ManagerModel* a, const ManagerModel* b) {
        if (down(a) != down(b)) return down(b);
        return power(a) > power(b);
    });
    for (const ManagerModel* capo : capos) CapoInSVUI::Create(*CapoList, *capo, type_);
}

void FightUI::UpdateCapoScrollview() {
    for (Node* row : CapoList->Children()) {
        // Rows are known by their node names, which must be capo ids: std::stoi throws on a name
        // that does not start with a number.
        const int id = std::stoi(row->Name());
        row->Get<CapoInSVHandler>().bSelected = std::ranges::find(Fight().CapoIds, id) != Fight().CapoIds.end();
    }
    // Comes after the loop, when the flags of all the rows are set.
    CapoInSVHandler::UpdateSelectedCapo();
}

void FightUI::UpdatePower() {
    const FightHandler& fight = Fight();
    TotalFightPowerText->SetText(Total(fight.TotalFightPower));
    // Before the fight a campaign or take-over squad is whole; a world squad carries its wounds.
    const bool world = type_ == FT_ConquerTheWorld;
    const int hp = world ? fight.CurTotalHPCTW : fight.TotalHP;
    CurHPText->SetText(std::to_string(hp) + "/" + std::to_string(fight.TotalHP));
    // Outside the world the bar is simply full, even for an empty squad that reads 0/0.
    ProgressHPImage->SetFillAmount(world ? BarFill(hp, fight.TotalHP) : 1);
}

void FightUI::UpdatePowerEnemy() {
    const FightHandler& fight = Fight();
    TotalFightPowerEnemyText->SetText(Total(fight.TotalFightPowerEnemies));
    CurHPEnemyText->SetText(std::to_string(fight.CurTotalHPEnemies) + "/" + std::to_string(fight.TotalHPEnemies));
    // With no enemy health to measure against, the bar is shown full.
    ProgressHPEnemyImage->SetFillAmount(
        fight.TotalHPEnemies > 0 ? BarFill(fight.CurTotalHPEnemies, fight.TotalHPEnemies) : 1);
}

void FightUI::UpdateSeatCapo() {
    const FightHandler& fight = Fight();
    for (int i = 0; i < LANE_COUNT; ++i) {
        // An occupied seat looks the same whether or not it is the current one; the highlight is
        // for a current seat that is empty.
        const char* sprite = fight.CapoIds[i] != EMPTY_SEAT ? "seat_capo"
                             : i == fight.m_CurSeat         ? "seat_add_choose"
                                                            : "seat_add";
        capos_[i].seat->Get<Image>().SetSprite(sprite);
    }
}

void FightUI::UpdateSelectCapo(int id, bool bSelected, std::uint8_t index) {
    // The index is used on the lanes and on the handler's ids, so one past the last lane is
    // dropped here.
    if (index >= LANE_COUNT) return;
    Lane& lane = capos_[index];
    // A choice that found no free seat is reported at seat 0, which keeps whoever sits there.
    const bool seated = Fight().CapoIds[index] == id;
    // Follows the handler's ids and not bSelected, so a lane empties only when its seat really is
    // free. If 7 is reported at seat 0 while 3 sits there, 3 stays and its figure is not reloaded.
    lane.holder->SetActive(Fight().CapoIds[index] != EMPTY_SEAT);
    if (bSelected && seated) {
        LoadFigure(lane, id, true);
        // The last fight's start hid the badge of every lane.
        lane.power->GetNode().Parent()->SetActive(true);
        lane.power->SetText(PowerText(id));
    }
    UpdateCapoScrollview();
    // An open board is rebuilt, so that its cards follow the change.
    if (BoardCapoInfoGO->IsActive()) ShowBoardCapoInfo(true);
}

// Its close button and the back key close it with a click.
void FightUI::HideBoardCapoInfo() {
    PlayClick();
    ShowBoardCapoInfo(false);
}

// Opens or closes the board that compares both line-ups. Its cards are built from the handler's
// state each time it is shown, so reopening or calling it again refreshes them. Closing it makes
// the lanes answer taps again, as far as LineUpOpen lets them.
void FightUI::ShowBoardCapoInfo(bool shown) {
    BoardCapoInfoGO->SetActive(shown);
    Fight().bCheckRaycastHitCapo = !shown;
    if (!shown) return;
    EnemiesInfo->DestroyChildren();
    const auto enemies = std::ranges::count_if(Fight().tagEnemies, [](const tagEnemy* enemy) { return enemy; });
    float place = 0;
    for (const tagEnemy* enemy : Fight().tagEnemies) {
        if (!enemy) continue;
        Node& card = Instantiate("Prefabs/Fights/EnemySmallCard", *EnemiesInfo);
        // Centres the row, counting only lanes with an enemy: three cards stand at -170, 0 and
        // 170, two at -85 and 85.
        card.SetPosition({(2 * place++ - enemies + 1) * ENEMY_CARD_PITCH / 2, 0});
        card.SetName(std::to_string(enemy->EnemyID));
        card.Find<Image>("Avatar").SetSprite("avatar_" + std::to_string(enemy->EnemyID));
        card.Find<Text>("Power/AmountText")
            .SetText(NumberFormat::Default(EnemyCalculator::instance().GetFightPower(*enemy)));
    }
    const std::vector<Node*> cells = CaposInfo->Children();
    for (int i = 0; i < LANE_COUNT && i < static_cast<int>(cells.size()); ++i) {
        cells[i]->DestroyChildren();
        const int id = Fight().CapoIds[i];
        // A seat whose capo has no saved record is shown as empty.
        if (const ManagerModel* capo = id == EMPTY_SEAT ? nullptr : PersistData::instance().GetManager(id)) {
            CapoInfoUI::Create(*cells[i], *capo);
        } else {
            // The name "0" is how DropCapo recognises an empty cell, so it must stay in step with
            // the test there.
            Instantiate("Prefabs/Fights/LineUpEmpty", *cells[i]).SetName("0");
        }
    }
}

// Reads the squad back from the names of the cards in the cells: 4, 0 and 9 become capo 4, an
// empty seat and capo 9. A cell without a card is empty too, and lanes beyond the cells keep
// EMPTY_SEAT. The lanes are not repainted here; that is left to the listener of
// OnUpdateCaposIdEvent.
void FightUI::DropCapo() {
    Lanes<int> ids{EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT};
    const std::vector<Node*> cells = CaposInfo->Children();
    for (int i = 0; i < LANE_COUNT && i < static_cast<int>(cells.size()); ++i) {
        const std::vector<Node*> cards = cells[i]->Children();
        const int id = cards.empty() ? 0 : std::stoi(cards.front()->Name());
        ids[i] = id == 0 ? EMPTY_SEAT : id;
    }
    Fight().UpdateCaposId(ids);
}

// --- The fight

void FightUI::FightButtonClick() {
    PlayClick();
    // Tested before anything is hidden, so a refused start leaves the line-up as it was.
    if (!Fight().CheckCanFight()) return;
    BottomGO->SetActive(false);
    ShowBoardCapoInfo(false);
    HomeButtonWhenFight->GetNode().SetActive(true);
    // The bars must show the starting health before BeginFight, as the fight's events then change
    // them.
    InitHP();
    Fight().BeginFight();
    // The line-up's panel is gone: the camera rises so that the fight stands in the middle of the screen.
    if (CameraMovement::Exists()) CameraMovement::instance().SetPosYWhenFight(FIGHT_CAMERA_Y);
    // Stays off through the fight and its result until HomeButtonClick turns it on again.
    BackSystem::Instance().SetBackAvailble(false);
}

// Swaps the badges and seats for health bars. Outside the world everyone starts whole; in the
// world both sides bring the health ratio they were left with.
void FightUI::InitHP() {
    const FightHandler& fight = Fight();
    const bool world = type_ == FT_ConquerTheWorld;
    const ContinentModel* continent = world ? ConquerTheWorldController::instance().CurContinent() : nullptr;
    for (int i = 0; i < LANE_COUNT; ++i) {
        Lane& capo = capos_[i];
        capo.power->GetNode().Parent()->SetActive(false);
        capo.seat->SetActive(false);
        if (const int id = fight.CapoIds[i]; id != EMPTY_SEAT) {
            const ManagerModel* record = PersistData::instance().GetManager(id);
            const int hp = ManagerCalculator::instance().GetHP(id);
            const float ratio = world && record ? record->CurRatioHP_ConquerTheWorld : 1;
            // A world boost raises the maximum, and the ratio is taken of the raised value: 200
            // health with 0.5 added makes 300, and a ratio of 0.4 then shows 120 of 300.
            const float boosted = world && record ? (1 + record->CurAddRatioHP_CTW) * hp : static_cast<float>(hp);
            capo.hp->SetActive(true);
            SetHealth(*capo.fill, *capo.trail, *capo.hpText, ratio * boosted, boosted, false);
        }
        Lane& enemy = enemies_[i];
        enemy.power->GetNode().Parent()->SetActive(false);
        if (const tagEnemy* row = fight.tagEnemies[i]) {
            const float hp = static_cast<float>(EnemyCalculator::instance().GetHP(*row));
            const float ratio = continent ? continent->CurRatioHPEnemy[i] : 1;
            enemy.hp->SetActive(true);
            SetHealth(*enemy.fill, *enemy.trail, *enemy.hpText, ratio * hp, hp, false);
        }
    }
}

// Sends the fighters into their first move and sets the totals from which UpdateUIWhenFight counts
// down.
void FightUI::UpdateUIWhenBeginFight() {
    const FightHandler& fight = Fight();
    int fighters = 0;
    for (int i = 0; i < LANE_COUNT; ++i) {
        // Seen from the capo's side, so the enemy of the lane gets the same number negated.
        const int upperHand = fight.CheckCapoFightPowerHigher(i);
        if (fight.Capos[i]) {
            // Clears the state of the last fight before the first move is given.
            capos_[i].animation->Reset();
            capos_[i].animation->CapoMove(upperHand, fight.Enemies[i].has_value());
            ++fighters;
        }
        if (fight.Enemies[i]) {
            enemies_[i].animation->Reset();
            enemies_[i].animation->EnemyMove(-upperHand, fight.Capos[i].has_value());
            ++fighters;
        }
    }
    const bool world = type_ == FT_ConquerTheWorld;
    // The world's totals carry earlier wounds, so the current ones are the start there and the
    // full ones elsewhere.
    curTotalHpCapo = static_cast<float>(world ? fight.CurTotalHPCTW : fight.TotalHP);
    curTotalHpEnemy = static_cast<float>(world ? fight.CurTotalHPEnemies : fight.TotalHPEnemies);
    // The second argument grows with the fighters: two give 0.48, ten give 0.8.
    AudioManager::instance().PlaySound("shoot", 0.4f + 0.04f * fighters);
}

// Repaints every lane after the handler has moved the fight on. The living get their move, bar and
// skill mark and are summed for the totals; a dead fighter gets its death played once and adds
// nothing.
void FightUI::UpdateUIWhenFight() {
    FightHandler& fight = Fight();
    float capoSum = 0, enemySum = 0;
    int living = 0;
    for (int i = 0; i < LANE_COUNT; ++i) {
        for (const bool bCapo : {true, false}) {
            Fighter& fighter = bCapo ? fight.Capos[i] : fight.Enemies[i];
            Lane& lane = bCapo ? capos_[i] : enemies_[i];
            if (!fighter) continue;
            // A difference between the two values means that health was just lost; it drives both
            // the move and the draining trail.
            const bool losing = fighter->TraceHp != fighter->CurHp;
            if (!fighter->bDead) {
                const int upperHand = fight.CheckCapoFightPowerHigher(i);
                if (bCapo) {
                    // A capo that dodges moves as if neither side had the upper hand, and so does
                    // an enemy hit by a headshot.
                    lane.animation->CapoMove(fighter->bDodge ? 0 : upperHand, losing);
                } else {
                    lane.animation->EnemyMove(fighter->bGotHeadshot ? 0 : -upperHand, losing);
                }
                lane.hp->SetActive(true);
                SetHealth(*lane.fill, *lane.trail, *lane.hpText, fighter->CurHp, fighter->MaxHp, losing);
                ++living;
                (bCapo ? capoSum : enemySum) += fighter->CurHp;
                const bool mark = bCapo ? fighter->bDodge : fighter->bGotHeadshot;
                lane.skill->GetNode().SetActive(mark);
                if (mark) ShowSkill(lane, bCapo);
            } else if (!fighter->bEffectBeforeDead) {
                // Set at once, because this method runs again while the death is still playing and
                // must not start it twice.
                fighter->bEffectBeforeDead = true;
                AnimationCapoFightHandler* animation = lane.animation;
                // The bar, its label and the dodge or headshot mark go with the death.
                const auto die = [animation, hp = lane.hp, skill = &lane.skill->GetNode()] {
                    animation->Die();
                    hp->SetActive(false);
                    skill->SetActive(false);
                };
                // A bar with something left in it is drained first, and the fighter dies when the
                // trail is empty. One that is already empty has nothing to drain, so death comes
                // at once.
                if (lane.fill->FillAmount() > 0) {
                    if (bCapo) {
                        animation->CapoMove(0, true);
                    } else {
                        animation->EnemyMove(0, true);
                    }
                    lane.fill->SetFillAmount(0);
                    lane.hpText->SetText("0");
                    Tween::Fill(*lane.trail, 0, fighter->TimeEffectBeforeDead).OnComplete(this, die);
                } else {
                    die();
                }
            }
        }
    }
    // The totals count down over the second to what is left, never below nothing.
    const float capos = std::max(0.0f, capoSum), enemies = std::max(0.0f, enemySum);
    // Passed as start, loss and end: a squad going from 500 to 380 counts from 500, loses 120 and
    // stops at 380.
    StartRoutine(Util::ShowEffectDecNumber(Handle<Text>(&*CurHPText), curTotalHpCapo, curTotalHpCapo - capos, capos, 1,
                                           fight.TotalHP));
    StartRoutine(Util::ShowEffectDecNumber(Handle<Text>(&*CurHPEnemyText), curTotalHpEnemy, curTotalHpEnemy - enemies,
                                           enemies, 1, fight.TotalHPEnemies));
    Tween::Fill(*ProgressHPImage, BarFill(capos, fight.TotalHP), 1);
    Tween::Fill(*ProgressHPEnemyImage, BarFill(enemies, fight.TotalHPEnemies), 1);
    // What is left becomes the start of the next countdown, so this must follow the two routines
    // that use the old values.
    curTotalHpCapo = capos;
    curTotalHpEnemy = enemies;
    // Counts only the living, so the argument shrinks as fighters fall.
    AudioManager::instance().PlaySound("shoot", 0.4f + 0.04f * living);
}

// A dodge slides in beside the capo's bar and out again; a headshot pops up over the enemy's and rises.
void FightUI::ShowSkill(Lane& lane, bool bCapo) {
    Image& mark = *lane.skill;
    Node& node = mark.GetNode();
    // Stops tweens still running from an earlier mark, which would otherwise pull at the same
    // fade, scale and position.
    Tween::KillAll(node);
    mark.SetSprite(bCapo ? "txt_dodge" : "txt_headshot");
    // Follows the sprite, as the size is taken from it and the two marks need not be alike.
    mark.SetNativeSize();
    node.SetAlpha(0);
    // The start is taken from the bar each time, so slides from earlier marks do not add up.
    const Vec2 bar = lane.hp->Position();
    // Starts 40 right of the bar, reaches it in 0.2 seconds, rests for 0.34, then fades out 40 to
    // its left in another 0.2.
    if (bCapo) {
        node.SetScale(1);
        node.SetPosition(bar + Vec2{SKILL_OFFSET, SKILL_OFFSET});
        Tween::Fade(node, 1, 0.2f);
        Tween::MoveX(node, node.Position().x + SKILL_SLIDE, 0.2f).SetEase(Ease::OutCubic).OnComplete(this, [&node] {
            Tween::Sequence(node)
                .AppendInterval(0.34f)
                .Append(Tween::Fade(node, 0, 0.2f))
                .Join(Tween::MoveX(node, node.Position().x + SKILL_SLIDE, 0.2f).SetEase(Ease::OutCubic))
                .OnComplete(&node, [&node] { node.SetActive(false); });
        });
    } else {
        // Starts 20 below the bar and ends 40 above it. It grows from 0.2 to 1.6 and settles at 1
        // in the same 0.36 seconds as the rise, then stays for 0.28 more.
        node.SetPosition(bar + Vec2{0, -20});
        node.SetScale(0.2f);
        Tween::Fade(node, 1, 0.36f);
        Tween::Sequence(node)
            .Append(Tween::Scale(node, 1.6f, 0.26f).SetEase(Ease::OutCubic))
            .Append(Tween::Scale(node, 1, 0.1f));
        Tween::MoveY(node, node.Position().y + SKILL_RISE, 0.36f)
            .SetEase(Ease::OutCubic)
            .OnComplete(this, [this, &node] { Delay(0.28f, [&node] { node.SetActive(false); }); });
    }
}

// Lets the survivors stand idle for a second before the music stops and the result board opens.
void FightUI::UpdateUIWhenFinishFight(bool bWin) {
    for (Lanes<Lane>* side : {&capos_, &enemies_}) {
        for (Lane& lane : *side) {
            // Empty lanes have no one to calm, and the dead must not get up into an idle pose.
            if (!lane.holder->IsActive() || lane.animation->bDie) continue;
            if (FighterAnimationController* controller = lane.animation->Controller()) controller->Idle();
        }
    }
    Delay(1, [this, bWin] {
        AudioManager& audio = AudioManager::instance();
        audio.StopMusic();
        audio.PlaySound(bWin ? "fight_win" : "fight_lose");
        const FightHandler& fight = Fight();
        if (bWin) {
            // The video claim belongs to the campaign; other fights pass no offer and a multiplier
            // of 1.
            VictoryFightUI::instance().ShowBoard(type_, type_ == FT_CigarFight && fight.bClaimx2,
                                                 type_ == FT_CigarFight ? fight.fClaimx2Multi : 1, fight.bindParam);
        } else {
            DefeatFightUI::instance().ShowBoard(type_);
        }
    });
}

// The street and its fighters are seen through the main camera, which zooms in as a fight opens and rises once it
// starts; the bars and buttons round them stay where they are.
void FightUI::Update() {
    if (!FightLayerGO->IsActive()) return;
    const Camera* camera = Scene::Find<Camera>();
    if (!camera) return;
    // A smaller view means a larger stage: half the default size doubles the scale.
    const float zoom = Camera::DEFAULT_SIZE / camera->OrthographicSize;
    Stage->SetScale(zoom);
    // The stage moves against the camera, scaled like its contents, so that the point the camera
    // looks at lies at the origin. At a zoom of 1 a camera raised by 2 units lowers the stage by 2
    // units.
    Stage->SetPosition(camera->GetNode().WorldPosition() * (-PIXELS_PER_UNIT * zoom));
}

// --- Leaving

void FightUI::HomeButtonClick() {
    PlayClick();
    FightHandler& fight = Fight();
    FightLayerGO->SetActive(false);
    FightMapPanel->SetActive(false);
    ConquerTheWorldFightMapPanel->SetActive(false);
    ShowBoardCapoInfo(false);
    VictoryFightUI::instance().Hide();
    DefeatFightUI::instance().Hide();
    BackSystem::Instance().RemoveAction(*this);
    // The street's camera and its buildings answer the player again.
    if (CameraMovement::Exists()) CameraMovement::instance().ResetPosYWhenFight();
    // Remembered because the street tab is chosen last, when the fight has been left and its state
    // reset.
    bool lostFirstFight = false;
    if (type_ == FT_TakeBusiness) {
        MapHandler::instance().SetActive(true, true);
        // The result must be read here, before the state is put back to PREPARE_MATCH below.
        if (fight.m_MatchState == FightHandler::WIN) fight.FireEventWinTakeBusinessWithFight();
        if (fight.m_MatchState == FightHandler::LOSE) fight.FireEventLostTakeBusinessWithFight();
        if (CameraMovement::Exists()) CameraMovement::instance().SetSaveCameraPos();
    } else if (type_ == FT_CigarFight && fight.m_MatchState == FightHandler::LOSE &&
               SavedGame().CigarFight.StateId == 1 && SavedGame().CigarFight.FightId == 1) {
        fight.FireEventLostWhenFirstEnergyFight();
        if (CameraMovement::Exists()) CameraMovement::instance().SetSaveCameraPos();
        MapHandler::instance().SetActive(true, true);
        lostFirstFight = true;
    }
    fight.HomeButtonClick();
    fight.m_MatchState = FightHandler::PREPARE_MATCH;
    AudioManager::instance().StopMusic();
    AudioManager::instance().PlayMusicStreet();
    if (lostFirstFight && GameUI::Exists()) GameUI::instance().ChooseStreetToggleManual();
    BackSystem::Instance().SetBackAvailble(true);
}

// Once a video has been watched this does nothing, or a tap during the short wait in
// Claimx2WatchVideoDone would pay the reward twice.
void FightUI::ClaimReward(float multi) {
    if (!bVideoClaimed_) PayClaim(multi);
}

void FightUI::PayClaim(float multi) {
    // Copied before leaving, so the test at the end is still about the fight being paid for.
    const EFightType type = type_;
    HomeButtonClick();
    FightHandler::instance().ClaimReward(multi);
    if (type == FT_ConquerTheWorld) ConquerTheWorldController::instance().ShowPickBooster(false);
}

void FightUI::Claimx2() {
    PlayClick();
    RewardedVideoManager& videos = RewardedVideoManager::instance();
    // Without a video the tap does nothing more, and the plain claim stays open.
    if (!videos.IsRewardVideoAvailable()) return;
    videos.ShowVideoAds(Claimx2WatchVideoDone());
}

// Runs once a video has been watched to its reward and closed.
Routine FightUI::Claimx2WatchVideoDone() {
    bVideoClaimed_ = true;
    co_await Yielders::Get(0.1f);
    // The video's multiple comes on top of the plain reward, so an fClaimx2Multi of 1 claims with
    // 2.
    PayClaim(Fight().fClaimx2Multi + 1);
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    AnalysticManager::instance().WatchVideo("x2FightEnergy");
    BackSystem::Instance().SetBackAvailble(true);
}

}  // namespace ostrel
