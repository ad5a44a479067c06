/*
 * Keeps the two bars of the main screen up to date and switches between the five tabs. Hub and
 * load events refresh the texts and the locks, while fights and the world mode hide and show the
 * bars. A tap on a cell, OpenTab and the back key all end in TabValueChanged, which moves
 * m_BottomPanelState, the page, the city map, the camera and the back action together. The saved
 * unlock flags are copied into ListBottomUnlock, which decides there whether a tab may open.
 */
#include "game/core/hud/GameUI.h"

#include "engine/scene/Camera.h"
#include "engine/ui/ScrollView.h"
#include "game/city/CameraMovement.h"
#include "game/city/MapHandler.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/PlayerInfoPanelUI.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/progress/TutorialController.h"
#include "game/safes/SafeController.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(GameUI);

namespace {

// The cells of the bottom bar, and the pages under Main/Tabs that they open, by EBottomPanel.
constexpr std::array<const char*, BP_Max> TAB_NAMES{"SafeShop", "Capo", "Street", "Office", "Fight"};

// The two enums run in different orders, so a plain cast would be wrong: the shop is the first
// cell, but the first BottomPanelState is Street. The table has to follow the order of TAB_NAMES.
GameUI::BottomPanelState StateOf(EBottomPanel panel) {
    using State = GameUI::BottomPanelState;
    constexpr std::array<State, BP_Max> states{State::Shop, State::Capo, State::Street, State::Office, State::Fight};
    return states[panel];
}

ShowGuideType& Guide() { return TutorialController::instance().g_ShowGuideType; }

}  // namespace

void GameUI::OnCreate() {
    Bind("TopBar/PlayerInfoButton", [this] { ShowPlayerInfo(); });
    // All cells start without input, the street's included, until UpdateBottomUnlockUI enables
    // those that the saved game has unlocked.
    DisableButtonBottomPanel();
    for (int panel = 0; panel < BP_Max; ++panel) {
        Bind(std::string("BottomBar/") + TAB_NAMES[panel], [this, panel] { TabValueChanged(EBottomPanel(panel)); });
    }
    TabToggle(BP_Street).SetOn(true);
    UpdateUI();
    UpdateProfitPerSecondUI();
}

void GameUI::OnEnable() {
    WhileShown(GameHandler::OnUpdateRank, [this] { UpdateRank(); });
    WhileShown(GameHandler::OnUpdateCash, [this] { UpdateUI(); });
    WhileShown(GameHandler::OnUpdateCigar, [this] { UpdateUI(); });
    WhileShown(GameHandler::OnUpdateDiamond, [this] { UpdateUI(); });
    WhileShown(GameHandler::OnUpdateProfitPerSecond, [this] { UpdateProfitPerSecondUI(); });
    WhileShown(PersistData::OnLoadDataComplete, [this] { HandleLoadDataComplete(); });
    WhileShown(GameHandler::OnHandleBottomUnlock, [this] { UpdateBottomUnlockUI(); });
    WhileShown(FightHandler::OnCreateFightEvent, [this](EFightType) { SetBarsShown(false); });
    WhileShown(FightHandler::OnHandleWhenPlayerLeave, [this](EFightType type) { UpdateTopPanelWhenEndFight(type); });
    WhileShown(ConquerTheWorldController::OnHandleEnterConquerTheWorld, [this] { SetBarsShown(false); });
    WhileShown(ConquerTheWorldController::OnHandleLeaveConquerTheWorld, [this] { SetBarsShown(true); });
    // This handler touches nothing of the bars; the event is only passed on to the tutorial.
    WhileShown(FightHandler::OnHandleEventLoseWhenFirstEnergyFight,
               [] { TutorialController::instance().AdviseAfterDefeat(); });
}

void GameUI::UpdateUI() {
    const GameHandler& hub = GameHandler::instance();
    CurrencyBalanceText->SetText(NumberFormat::Default(hub.CurrentCash));
    CurrentCigarText->SetText(NumberFormat::Default(hub.CurrentCigar));
    CurrentDiamondText->SetText(NumberFormat::FormatPlusChar(hub.CurrentDiamond, ","));
}

void GameUI::UpdateProfitPerSecondUI() {
    CurrentTotalPPSText->SetText(NumberFormat::Default(GameHandler::instance().CurrentProfitPerSecond) + "/s");
}

void GameUI::UpdateRank() {
    // The builder captures nothing and reads the saved rank when it runs, so it does not hold on
    // to the rank of this moment.
    CurrentRankText->SetBuilder([] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ",
                                     static_cast<int>(SavedGame().RankId));
    });
    UpdateProfitPerSecondUI();
}

void GameUI::HandleLoadDataComplete() {
    UpdateRank();
    UpdateUI();
    UpdateBottomUnlockUI();
}

void GameUI::UpdateBottomUnlockUI() {
    const std::vector<std::uint8_t>& saved = SavedGame().ListBottomUnlock;
    // The shorter list sets the end. A saved list of three entries updates the first three tabs
    // and leaves the office and the fight tab at their default of locked.
    for (std::size_t index = 0; index < ListBottomUnlock.size() && index < saved.size(); ++index) {
        ListBottomUnlock[index] = saved[index];
        const auto panel = EBottomPanel(index);
        Node& cell = TabToggle(panel).GetNode();
        const bool unlocked = saved[index] != 0;
        cell.Find("Locked").SetActive(!unlocked);
        cell.Find("Look").SetActive(unlocked);
        if (unlocked) EnableButtonBottomPanel(static_cast<std::uint8_t>(index));
    }
}

void GameUI::DisableButtonBottomPanel() {
    for (int panel = 0; panel < BP_Max; ++panel) TabToggle(EBottomPanel(panel)).SetInteractable(false);
}

void GameUI::EnableButtonBottomPanel(std::uint8_t index) {
    // The index comes in as a plain byte, so a value past the last tab is ignored here before it
    // can reach TAB_NAMES.
    if (index < BP_Max) TabToggle(EBottomPanel(index)).SetInteractable(true);
}

void GameUI::ShowPlayerInfo() {
    PlayClick();
    PlayerInfoPanelUI::instance().Show();
}

void GameUI::OpenTab(EBottomPanel panel) {
    // The street passes even while its cell takes no input, as before the load, so that the back
    // action can lead there. Other tabs need an enabled cell.
    if (TabToggle(panel).IsInteractable() || panel == BP_Street) TabValueChanged(panel);
}

Toggle& GameUI::TabToggle(EBottomPanel panel) const { return BottomIconPanel->Find<Toggle>(TAB_NAMES[panel]); }

// The pages stand in the scene's canvas "Tabs", each named as its cell. One that is not there yet is left out.
Node* GameUI::Page(EBottomPanel panel) const {
    // The search climbs from this node's parent, nearest level first, and ends at the first canvas
    // of that name, even when the wanted page is not in it.
    for (const Node* scene = GetNode().Parent(); scene; scene = scene->Parent()) {
        for (const Node* canvas : scene->Children()) {
            if (canvas->Name() != "Tabs") continue;
            for (Node* page : canvas->Children()) {
                if (page->Name() == TAB_NAMES[panel]) return page;
            }
            return nullptr;
        }
    }
    return nullptr;
}

void GameUI::TabValueChanged(EBottomPanel panel) {
    const BottomPanelState state = StateOf(panel);
    // The tab is open already, so its cell is just marked again; the camera, the map and the back
    // action stay untouched.
    if (m_BottomPanelState == state) return TabToggle(panel).SetOn(true);
    if (panel == BP_Street) {
        m_BottomPanelState = state;
        // The tabs' own action goes; a board that is open keeps its own.
        BackSystem::Instance().RemoveAction(*this);
        ShowPage(BP_Street);
        MapHandler::instance().SetActive(true, true);
        if (CameraMovement::Exists()) CameraMovement::instance().SetSaveCameraPos();
        PlayClick();
        return;
    }
    // A locked tab ends here, before any state has changed. The street has returned above and is
    // not subject to this check.
    if (ListBottomUnlock[panel] == 0) return;

    // Only the step away from the street saves the camera. Going from the street to the capos and
    // on to the office saves once, so the street's position is not overwritten. The test reads
    // m_BottomPanelState and must therefore come before the new state is set.
    if (IsStreetPanel()) {
        if (CameraMovement::Exists()) CameraMovement::instance().SaveCameraPos();
        GameHandler::instance().ChangeBottomPanelState();
        MapHandler::instance().SetActive(false, false);
    }
    // One action for the tabs, however many are opened in turn: the key leads back to the street at once.
    BackSystem::Instance().AddAction(*this, [this] { ChooseStreetToggleManual(); });
    m_BottomPanelState = state;
    // The guide is read here because ClearGuide below resets it; after that the safes could no
    // longer be told that the tutorial pointed at the shop.
    if (panel == BP_SafeShop) SafeController::instance().LoadSafe(Guide() == SGT_SafeShop);
    ShowPage(panel);
    PlayClick();

    switch (panel) {
        case BP_Capo: {
            // Taken before ClearGuide, which would turn the answer into false. The shop's guide is
            // cleared only after the event has been raised.
            const bool guided = Guide() == SGT_Capo;
            ClearGuide({SGT_Capo});
            OnShowCapoTab(guided);
            ClearGuide({SGT_SafeShop});
            break;
        }
        case BP_SafeShop:
        case BP_Fight: ClearGuide({SGT_SafeShop, SGT_Capo}); break;
        default: break;
    }
}

void GameUI::ShowPage(EBottomPanel panel) {
    TabToggle(panel).SetOn(true);
    // The loop also closes the page that was open before, so callers need not know which one it
    // was. Tabs without a page are passed over.
    for (int other = 0; other < BP_Max; ++other) {
        if (Node* page = Page(EBottomPanel(other))) page->SetActive(other == panel);
    }
}

// The tutorial's arrow pointed at the tab that the player has now opened.
void GameUI::ClearGuide(std::initializer_list<int> guides) {
    for (const int guide : guides) {
        // A guide that is not in the list stays as it is. Guide returns a reference, so the
        // assignment below writes straight into the tutorial's own state.
        if (Guide() != guide) continue;
        Guide() = SGT_None;
        TutorialController::OnHideTalk();
    }
}

void GameUI::SetBarsShown(bool shown) {
    TopPanel->SetActive(shown);
    BottomIconPanel->SetActive(shown);
}

void GameUI::UpdateTopPanelWhenEndFight(EFightType type) {
    // A fight of the world mode returns to the world map, under which the bars stay hidden.
    if (type == FT_CigarFight || type == FT_TakeBusiness) SetBarsShown(true);
}

}  // namespace ostrel
