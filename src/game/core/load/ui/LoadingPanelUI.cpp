#include "game/core/load/ui/LoadingPanelUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(LoadingPanelUI);

namespace {
// A sliver, so that the bar is seen to be one before the first step.
constexpr float START_AMOUNT = 0.02f;
}  // namespace

void LoadingPanelUI::OnCreate() {
    WhileAlive(PersistData::OnLoadDataComplete, [this] { Hide(); });
    WhileAlive(PersistData::OnLoadingData,
               [this](const std::string& text, float amount, float seconds) { LoadingData(text, amount, seconds); });
    ProgressImage->SetFillAmount(START_AMOUNT);
}

// The bar gets there in half the step's wait.
void LoadingPanelUI::LoadingData(const std::string& srt, float amount, float fDuration) {
    LoadingText->SetText(srt);
    Tween::Fill(*ProgressImage, amount, fDuration * 0.5f);
}

void LoadingPanelUI::Hide() {
    BackgroundGO->SetActive(false);
    MainGO->SetActive(false);
}

}  // namespace ostrel
