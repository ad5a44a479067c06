#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

inline const tagSystemConfig& FeatureRanks() { return Config::instance().m_SystemConfig; }
inline std::uint8_t PlayerRank() { return SavedGame().RankId; }

// What the shop's side buttons share: each shows itself while its feature is on offer, from its rank, and hears the
// events that show it again while it is hidden. The feature column binds its tap.
class ShopSideButton : public Component {
protected:
    void OnCreate() override {
        WhileAlive(GameHandler::OnUpdateRank, [this] { Refresh(); });
        WhileAlive(PersistData::OnLoadDataComplete, [this] { Refresh(); });
        Refresh();
    }
    void Refresh() { GetNode().SetActive(Wanted()); }
    // The countdown under the button, when the feature has one.
    void ShowSeconds(double seconds) {
        const int whole = std::max(0, static_cast<int>(seconds));
        if (std::exchange(shownSeconds_, whole) != whole) timer_->SetText(TimeFormat::FormatWithSpace(whole));
    }
    virtual bool Wanted() const = 0;

    Child<Node> timerPlate_{this, "Timer"}, badge_{this, "Badge"};
    Child<Text> timer_{this, "TimerText"};
    int shownSeconds_ = -1;
};

}  // namespace ostrel
