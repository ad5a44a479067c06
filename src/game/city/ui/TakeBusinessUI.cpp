/*
 * Offers a business that is still to be taken, for cash or by a fight. An event from
 * BusinessHandler brings the id to ShowBoard, OnShow fills the board from the saved record and the
 * rank's table, and the two buttons pass the choice back to the BusinessHandler. A fight's result
 * returns later through FightHandler's events and goes straight to the building they name. Between
 * calls the board keeps only the id and looks the building up each time.
 */
#include "game/city/ui/TakeBusinessUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ui/CapoCard.h"
#include "game/city/BusinessHandler.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/city/RankConfig.h"
#include "game/city/ui/BusinessName.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/TutorialPanelUI.h"

namespace ostrel {

OSTREL_COMPONENT(TakeBusinessUI);

namespace {
// A type that is neither force nor maker is labelled as trader.
std::string TypeLabel(int type) {
    switch (type) {
        case ConstValue::MANAGE_TYPE_FORCE:
            return Optimizer::JoinString(ConstValueBusiness::FORCE_COLOR_RICHTEXT, ConstValueBusiness::FORCE_TEXT,
                                         ConstValue::END_RICHTEXT);
        case ConstValue::MANAGE_TYPE_MAKER:
            return Optimizer::JoinString(ConstValueBusiness::MAKER_COLOR_RICHTEXT, ConstValueBusiness::MAKER_TEXT,
                                         ConstValue::END_RICHTEXT);
        default:
            return Optimizer::JoinString(ConstValueBusiness::TRADER_COLOR_RICHTEXT, ConstValueBusiness::TRADER_TEXT,
                                         ConstValue::END_RICHTEXT);
    }
}
}  // namespace

void TakeBusinessUI::OnCreate() {
    Bind("BuyWithCashButton", [this] { BuyWithCashClick(); });
    Bind("TakeWithFightButton", [this] { TakeWithFight(); });
    // The board opens for whichever building raises the event; one that BusinessManager cannot
    // find is ignored.
    WhileAlive(BusinessHandler::OnHandleTakeBusiness, [this](int businessId) { ShowBoard(businessId); });
    // The fight ends after this board has closed, so it listens whether shown or not.
    WhileAlive(FightHandler::OnHandleEventWinTakeBusinessWithFight, [](int busiId) {
        if (BusinessHandler* business = BusinessManager::instance().FindBuilding(busiId)) business->WinTakeWithFight();
    });
    // The building comes from the event's id, not from businessId_, which may have changed since
    // the fight began.
    WhileAlive(FightHandler::OnHandleEventLoseTakeBusinessWithFight, [](int busiId) {
        if (BusinessHandler* business = BusinessManager::instance().FindBuilding(busiId))
            business->LoseTakeWithFight(busiId);
    });
}

// Null when no building has the id, which includes the time before the first ShowBoard has stored
// one, so callers check it.
BusinessHandler* TakeBusinessUI::Business() const { return BusinessManager::instance().FindBuilding(businessId_); }

void TakeBusinessUI::ShowBoard(int businessId) {
    if (!BusinessManager::instance().FindBuilding(businessId)) return;
    // Stored before Show, because OnShow reads it to know which business to present.
    businessId_ = businessId;
    Show();
}

void TakeBusinessUI::OnShow() {
    const BusinessHandler* business = Business();
    if (!business) return;
    const BusinessModel& record = *business->BusinessInfo;
    ShowBusinessName(GetNode().Find<Text>("TitleText"), businessId_);
    GetNode().Find<Text>("BuyWithCashButton/PriceText").SetText(NumberFormat::Default(record.BuyCost));
    // Decided as the board opens: cash that comes in while it is open counts at the next opening.
    GetNode().Find<Button>("BuyWithCashButton").SetInteractable(GameHandler::instance().CanBuy(record.BuyCost));
    GetNode().Find<Image>("BusinessImage").SetSprite("icon_building_" + std::to_string(businessId_));
    GetNode().Find<Image>("BusinessTypeImage").SetSprite(CapoCard::TypeIcon(record.BusinessType));
    GetNode().Find<Text>("BusinessTypeText").SetText(TypeLabel(record.BusinessType));

    // What the table offers for the slot, and whether there is anyone to fight.
    const tagBusinessInRankConfig* slot = RankConfig::instance().GetBusiness(SavedGame().RankId, businessId_);
    // A business without a table row gets option 0 and no enemies.
    const int option = slot ? slot->BuyOption : 0;
    const bool enemies = slot && !slot->EnemyVec.empty();
    Node& cash = GetNode().Find("BuyWithCashButton");
    Node& fight = GetNode().Find("TakeWithFightButton");
    cash.SetActive(option == BO_BuyWithCash || option == BO_All);
    // The fight needs an opponent as well as the right option: with BO_All and an empty EnemyVec,
    // only the cash button is left.
    fight.SetActive(enemies && (option == BO_TakeByFight || option == BO_All));

    const TutorialController& tutorial = TutorialController::instance();
    // The tutorial's panel gives way to this board during a guide, but not for mission guides.
    // Exists is asked first, so that instance() is used only when there is a panel.
    if (tutorial.g_ShowGuideType != SGT_None && tutorial.g_ShowGuideType != SGT_Mission && TutorialPanelUI::Exists())
        TutorialPanelUI::instance().Hide();
}

void TakeBusinessUI::BuyWithCashClick() {
    BusinessHandler* business = Business();
    // Level 0 marks a business not yet taken. The check stops a second purchase if the level has
    // risen since the board opened.
    if (!business || business->BusinessInfo->BusinessLevel != 0) return;
    // Asked again at the press, since the button's state dates from the opening and the cash may
    // have been spent meanwhile.
    if (!GameHandler::instance().CanBuy(business->BusinessInfo->BuyCost)) return;
    PlayClick();
    Hide();
    business->BuyWithCash();
}

void TakeBusinessUI::TakeWithFight() {
    BusinessHandler* business = Business();
    if (!business || business->BusinessInfo->BusinessLevel != 0) return;
    const tagBusinessInRankConfig* slot = RankConfig::instance().GetBusiness(SavedGame().RankId, businessId_);
    // The same enemy test as in OnShow, repeated so that a fight cannot start without an opponent
    // even if this is called without the button.
    if (!slot || slot->EnemyVec.empty()) return;
    PlayClick();
    Hide();
    // Set before the fight is requested, so the camera already has the flag when TakeWithFight
    // runs. Where there is no camera component, the fight goes ahead without it.
    if (CameraMovement::Exists()) CameraMovement::instance().bTakeBusinessWithFight = true;
    business->TakeWithFight();
}

}  // namespace ostrel
