#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/config/Enums.h"
#include "game/fights/EFightType.h"

namespace ostrel {

// The frame of the main screen around the street: the top bar with the currencies, the rank and the income, and the
// bottom bar of five tabs, each locked until the player has reached it. A tab other than the street covers the city
// with its page, and the back key leads back to the street. Fights and the world mode hide both bars.
class GameUI : public Component, public Unique<GameUI> {
public:
    enum class BottomPanelState { Street, Capo, Shop, Office, Fight };

    // The tab as the player would choose it; a locked one stays shut.
    void OpenTab(EBottomPanel panel);
    // The back action of every tab but the street.
    void ChooseStreetToggleManual() { OpenTab(BP_Street); }
    bool IsStreetPanel() const { return m_BottomPanelState == BottomPanelState::Street; }
    bool CanMovementCamera() const { return IsStreetPanel(); }
    BottomPanelState CurrentTab() const { return m_BottomPanelState; }

    void UpdateUI();
    void UpdateProfitPerSecondUI();
    void UpdateRank();
    void UpdateBottomUnlockUI();
    void DisableButtonBottomPanel();
    void EnableButtonBottomPanel(std::uint8_t index);
    void ShowPlayerInfo();

    // The capo tab has opened; with the guide to a capo's upgrade when the tutorial pointed there.
    static inline StaticEvent<bool /*bShowGuide*/> OnShowCapoTab;

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleLoadDataComplete();
    void TabValueChanged(EBottomPanel panel);
    void ShowPage(EBottomPanel panel);
    void ClearGuide(std::initializer_list<int> guides);
    void SetBarsShown(bool shown);
    void UpdateTopPanelWhenEndFight(EFightType type);
    Toggle& TabToggle(EBottomPanel panel) const;
    Node* Page(EBottomPanel panel) const;

    Child<Node> TopPanel{this, "TopBar"}, BottomIconPanel{this, "BottomBar"};
    Child<Text> CurrencyBalanceText{this, "TopBar/CashText"}, CurrentCigarText{this, "TopBar/CigarText"};
    Child<Text> CurrentDiamondText{this, "TopBar/DiamondText"}, CurrentRankText{this, "TopBar/RankText"};
    Child<Text> CurrentTotalPPSText{this, "TopBar/IncomeText"};

    BottomPanelState m_BottomPanelState = BottomPanelState::Street;
    // One flag for each tab, by EBottomPanel: what the saved game unlocks, the street alone until it is loaded.
    std::array<std::uint8_t, BP_Max> ListBottomUnlock{0, 0, 1, 0, 0};
};

}  // namespace ostrel
