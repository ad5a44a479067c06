#include "game/core/framework/LanguagePopup.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {

OSTREL_COMPONENT(LanguagePopup);

// The rows are made afresh each time, as the list was when it was last shown is of no use.
void LanguagePopup::OnShow() {
    rows_->DestroyChildren();
    const int current = LocalizeManager::Instance().CurrentLanguage().Code;
    for (const Language& language : LANGUAGES) {
        Node& row = Instantiate("Prefabs/Core/LanguageRow", rows_);
        row.SetName(std::string("Language_") + std::to_string(language.Code));
        row.Find<Text>("Name").SetText(language.Name);
        row.Get<Toggle>().SetOn(language.Code == current);
        const int code = language.Code;
        Bind(row.Name(), [this, code] { ToggleChange(code); });
    }
}

void LanguagePopup::ToggleChange(int code) {
    PlayClick();
    LocalizeManager::Instance().ChangeLanguage(code);
}

}  // namespace ostrel
