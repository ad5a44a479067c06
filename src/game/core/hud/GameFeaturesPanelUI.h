#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/Scene.h"
#include "game/fights/EFightType.h"

namespace ostrel {

// The column of feature buttons beside the street. Each shows from the rank that the common table sets for it, and
// the whole column goes while a fight, the world mode or a business's upgrade board fills the screen.
class GameFeaturesPanelUI : public Component, public Unique<GameFeaturesPanelUI> {
public:
    // The upgrade board hides the column while it is open.
    void SetActiveWhenUpgradeBussiness(bool bActive);
    void UpdateRank();
    // Where the shown buttons lie on the screen; nothing while the column or all of its buttons are hidden.
    std::optional<Rect> ShownBounds() const;

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void ShowButton(const char* name, bool shown) const;
    // A tap that plays the click, then opens; a button missing from the column is left out.
    void BindFeature(const char* name, std::function<void()> open);
    void Refresh();

    bool bActiveWhenUpgradeBusiness = true, bInFight = false, bInWorld = false;
    Child<Node> column_{this, "Column"};
};

}  // namespace ostrel
