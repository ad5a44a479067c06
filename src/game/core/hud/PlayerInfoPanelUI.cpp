/*
 * Fills the player's board with current values each time it is shown, and passes its two switches
 * on to the audio manager. The board keeps no copy of what it shows, so OnShow reads the audio
 * state, the rank and the capo counts anew.
 */
#include "game/core/hud/PlayerInfoPanelUI.h"

#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LanguagePopup.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(PlayerInfoPanelUI);

void PlayerInfoPanelUI::OnCreate() {
    WhileAlive(MusicToggle->OnChanged, [](bool on) { AudioManager::instance().TurnMusic(on); });
    WhileAlive(SoundToggle->OnChanged, [](bool on) { AudioManager::instance().TurnSound(on); });
    // The click hangs on the tap and not on OnChanged, so setting the switches from code in OnShow
    // does not ask for a sound.
    Bind("MusicToggle", [] { PlayClick(); });
    Bind("SoundToggle", [] { PlayClick(); });
    Bind("LanguageButton", [this] { ChooseLanguage(); });
}

void PlayerInfoPanelUI::OnShow() {
    ShowLanguage();
    SoundToggle->SetOn(AudioManager::instance().IsSoundOn());
    MusicToggle->SetOn(AudioManager::instance().IsMusicOn());
    RankText->SetText(std::to_string(SavedGame().RankId));
    RankIncomeMultiplierText->SetText("x" + NumberFormat::Default(GameHandler::instance().GetRankIncomeMultiplier()));
    const PersistData& state = PersistData::instance();
    CapoOwnText->SetText(std::to_string(state.GetTotalCapoUnlock()) + "/" + std::to_string(state.GetTotalCapo()));
}

void PlayerInfoPanelUI::ShowLanguage() { languageTxt->SetText(LocalizeManager::Instance().CurrentLanguage().Name); }

void PlayerInfoPanelUI::ChooseLanguage() {
    PlayClick();
    // This board goes first, so that the language list does not open on top of it.
    Hide();
    LanguagePopup::instance().Show();
}

}  // namespace ostrel
