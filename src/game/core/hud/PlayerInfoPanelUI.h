#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The player's board from the top bar: the rank and what it multiplies income by, the capos owned, the switches for
// sound and music, and the way to the language list.
class PlayerInfoPanelUI : public Board, public Unique<PlayerInfoPanelUI> {
    void OnCreate() override;
    void OnShow() override;
    void ShowLanguage();
    void ChooseLanguage();

    Child<Text> RankText{this, "Rank/ValueText"}, RankIncomeMultiplierText{this, "Multiplier/ValueText"};
    Child<Text> CapoOwnText{this, "Capos/ValueText"}, languageTxt{this, "LanguageButton/Label"};
    Child<Toggle> MusicToggle{this, "MusicToggle"}, SoundToggle{this, "SoundToggle"};
};

}  // namespace ostrel
