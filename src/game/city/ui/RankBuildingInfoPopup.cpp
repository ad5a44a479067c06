/*
 * Lists the street's businesses, one prefab row for each saved record. OnShow writes the rank into
 * the title and creates the rows, and OnInit fills each from its business and from the capo
 * assigned to it, if there is one.
 */
#include "game/city/ui/RankBuildingInfoPopup.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(RankBuildingInfoPopup);

void RankBuildingInfoPopup::OnShow() {
    const std::uint8_t rank = SavedGame().RankId;
    SetTitle(Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ", rank));
    for (std::size_t i = 0; i < SavedGame().Businesses.size(); ++i)
        OnInit(Instantiate("Prefabs/City/RankBuildingRow", *content_), static_cast<int>(i));
}

void RankBuildingInfoPopup::OnInit(Node& row, int buildIndex) {
    const BusinessModel& business = SavedGame().Businesses[buildIndex];
    row.Find<Text>("buildText").SetText(business.Name);
    row.Find<Image>("BuildingImage").SetSprite("icon_building_" + std::to_string(business.BusinessId));
    const ManagerModel* capo = PersistData::instance().GetManager(business.ManagerId);
    Node& automation = row.Find("gobBoardAuto");
    // The automation part needs a capo to compare with, so a business without one hides it.
    automation.SetActive(capo != nullptr);
    if (capo) {
        // Reaching the required level is enough: with a requirement of 5, a capo at level 5 gives
        // a coloured icon and green text, one at level 4 a grey icon and red text.
        const bool on = capo->Level >= business.AutoReqManagerLevel;
        row.Find("autoIconImage").SetGrey(!on);
        row.Find<Text>("ReqLevelText")
            .SetText(Optimizer::JoinString(on ? ConstValue::GREEN_COLOR_RICHTEXT : ConstValue::RED_COLOR_RICHTEXT,
                                           "Req\nCapo LV.", business.AutoReqManagerLevel, ConstValue::END_RICHTEXT));
    }
    const char* icons[] = {"icon_force", "icon_maker", "icon_trader"};
    // Types count from 1 and the array from 0, so type 1 takes icon_force. A type outside 1 to 3
    // keeps the sprite that the prefab came with.
    if (business.BusinessType >= 1 && business.BusinessType <= 3)
        row.Find<Image>("buildIconImage").SetSprite(icons[business.BusinessType - 1]);
}

}  // namespace ostrel
