/*
 * Fills the saved business records from a rank's slot list, puts one building per record under
 * BusinessPanel, and sums the street's income from the same records. SavedGame().Businesses is the
 * shared state: each building's handler holds a pointer to its record in that deque. Buildings
 * therefore have to go before the records are replaced, and be put up again afterwards, which is
 * the order that Prestige keeps. Lookups by id scan the records, while lookups of buildings scan
 * the panel's children and reach the record through the handler.
 */
#include "game/city/BusinessManager.h"

#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/scene/Prefab.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/BusinessHandler.h"
#include "game/city/CameraMovement.h"
#include "game/city/RankConfig.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/shop/VideoBoostController.h"
#include "platform/Preferences.h"

namespace ostrel {

void BusinessManager::SetBusinessPanel(Node& businessPanel) {
    // The panel and the remembered upgrade step are taken up together, so StepUpgrade holds its
    // default until this has run.
    BusinessPanel = businessPanel;
    StepUpgrade = static_cast<std::uint8_t>(Prefs().GetInt(ConstKeyPrefs::STEP_UPGRADE_BUSINESS, 0));
}

void BusinessManager::SetStepUpgrade(std::uint8_t stepUpgrade) {
    StepUpgrade = stepUpgrade;
    Prefs().SetInt(ConstKeyPrefs::STEP_UPGRADE_BUSINESS, stepUpgrade);
}

// Clearing comes first, so a rank that the table lacks leaves an empty street rather than the old
// one. It also ends the life of every record, and with it any pointer that FindBusiness or a
// building still holds.
void BusinessManager::LoadBusinessFromConfig(std::uint8_t rankId) {
    std::deque<BusinessModel>& businesses = SavedGame().Businesses;
    businesses.clear();
    const auto rank = RankConfig::instance().m_Ranks.find(rankId);
    if (rank == RankConfig::instance().m_Ranks.end()) return;
    const BusinessCalculator& calculator = BusinessCalculator::instance();
    for (const tagBusinessInRankConfig& slot : rank->second) {
        // A deque leaves its elements where they are when it grows at the end, so a record's
        // address stays good until the next clear.
        BusinessModel& business = businesses.emplace_back();
        business.Id = slot.Id;
        business.BusinessId = slot.businessConfig.ID;
        business.Name = slot.businessConfig.Name;
        business.ImageName = slot.businessConfig.ImageName;
        business.BusinessType = slot.businessConfig.Type;
        business.AutoReqManagerLevel = slot.AutoReqManagerLevel;
        business.BuyOption = slot.BuyOption;
        business.PosX = slot.PosX;
        business.PosY = slot.PosY;
        business.ProfitPosX = slot.ProfitPosX;
        business.ProfitPosY = slot.ProfitPosY;
        // A price in the slot wins over the formula: 500 in the table is charged as 500, and 0
        // asks the calculator.
        business.BuyCost = slot.BuyCost != 0 ? slot.BuyCost : calculator.BuyCost(slot.Id, slot.AutoReqManagerLevel);
        business.BaseCost = calculator.BaseCost(slot.Id);
        business.BaseProfit = calculator.BaseProfit(slot.Id);
        business.TimerInSeconds = calculator.TimerInSeconds(slot.Id);
        business.CostMultiplier = calculator.CostMultiplier(slot.Id);
        // Fresh progress: level 0 means not yet owned, ManagerId 0 means that no capo runs it, and
        // the two factors of 1 leave time and profit unchanged.
        business.TimeCrunchRatio = 1;
        business.BusinessLevel = 0;
        business.ManagerId = 0;
        business.ProfitMultiplier = 1;
        business.TimerCurrent = 0;
        business.ProfitStorage = 0;
    }
}

// Needs the records to be loaded already. It takes down the standing buildings first, so a
// repeated call does not double them.
void BusinessManager::LoadBusinessesUI() {
    ClearAllBusiness();
    NextIDUnlock = 0;
    Node* panel = BusinessPanel.Get();
    if (!panel) return;
    std::deque<BusinessModel>& businesses = SavedGame().Businesses;
    for (BusinessModel& business : businesses) {
        Node& building = Instantiate("Prefabs/Building", *panel);
        // The handler shares the record instead of copying it, so a change of level or capo is
        // seen from both sides.
        building.Get<BusinessHandler>().BusinessInfo = &business;
        Node& art =
            Instantiate("Prefabs/Building/Building_" + std::to_string(business.BusinessId), building.Find("Animation"));
        const int sortingOrder = DepthOrder(business.PosX, business.PosY);
        art.SetSortingOrder(sortingOrder);
        // The building is touched in the order in which the figures are drawn.
        if (Node* touch = building.TryFind("Building")) touch->SetSortingOrder(sortingOrder);
        building.SetName(business.Name);
        building.SetPosition({business.PosX, business.PosY});
        // The first unowned record in slot order wins, as 0 stands for none found yet. With levels
        // 3, 0, 0 in slots 1, 2, 3 the result is 2; on a street that is fully owned it stays 0.
        if (business.BusinessLevel <= 0 && NextIDUnlock == 0) NextIDUnlock = business.Id;
    }
}

// A greater depth gives a lower number. A figure at (2, 3) has depth 3 - 1 = 2 and one at (2, 1)
// has 1 - 1 = 0, so the first gets -2 * PIXELS_PER_UNIT and the second 0.
int BusinessManager::DepthOrder(float x, float y) {
    return -static_cast<int>(std::lround((y - x / 2) * PIXELS_PER_UNIT));
}

void BusinessManager::ClearAllBusiness() {
    // Whatever is open on a building closes with it, so that nothing is left pointing at the old street.
    OnClearBusinesses();
    // With this at 0, AssignManagerUI::Business no longer matches the business that its board was
    // opened for and returns null.
    CurUpgradeBusinessId = 0;
    SetActiveMissionPanel(true);
    Node* panel = BusinessPanel.Get();
    if (!panel) return;
    // The children are copied into a list of their own, so destroying them cannot disturb the
    // loop.
    const std::vector<Node*> buildings = panel->Children();
    for (auto building = buildings.rbegin(); building != buildings.rend(); ++building) (*building)->Destroy();
}

// OnClearBusinesses is raised twice on the way, here and again inside LoadBusinessesUI, so its
// listeners must bear a repeat. The total comes last because it reads the new records; as they all
// start at level 0, it begins again from 0.
void BusinessManager::Prestige(std::uint8_t rankId) {
    // The old buildings go first: their records are about to be replaced.
    ClearAllBusiness();
    LoadBusinessFromConfig(rankId);
    LoadBusinessesUI();
    UpdateTotalProfitPerSecond();
}

// Must be called again after a change to a level, capo, time cut, rank or boost, since the result
// is handed to GameHandler as a plain number.
void BusinessManager::UpdateTotalProfitPerSecond() {
    PersistData& state = PersistData::instance();
    double sum = 0;
    for (const BusinessModel& business : state.GameData.Businesses) {
        if (business.BusinessLevel < 1) continue;
        double value;
        if (business.ManagerId <= 0) {
            // Profit of one full cycle: base 10 at level 5 with a multiplier of 2 gives 100.
            value = business.ProfitMultiplier * (business.BaseProfit * business.BusinessLevel);
        } else {
            const ManagerModel* capo = state.GetManager(business.ManagerId);
            const double income =
                ManagerCalculator::instance().GetIncomeMultiplier(capo->Level, capo->Star, capo->RarityType);
            const double skill = SkillManager::instance().GetFactor(capo, business, SID_INCREASE_INCOME);
            // A capo multiplies the same product: 100 with an income factor of 1.5 and a skill
            // factor of 1.2 becomes 180.
            value = skill * (income * ((business.BaseProfit * business.BusinessLevel) * business.ProfitMultiplier));
        }
        // The ratio shortens the cycle, so a timer of 4 seconds at 0.5 runs in 2, and a profit of
        // 100 counts as 50 per second.
        const float seconds = business.TimerInSeconds * business.TimeCrunchRatio;
        sum = sum + value / static_cast<double>(seconds);
    }
    // Rank and boost are common to the whole street, so they are applied once to the sum: 50 with
    // factors of 3 and 2 gives 300.
    const double rank = GameHandler::instance().GetRankIncomeMultiplier();
    const double boost = VideoBoostController::instance().BoostMultiplier;
    GameHandler::instance().SetProfitPerSecond(sum * (rank * boost));
}

int BusinessManager::CalculateTotalLevelOfBusinesses() const {
    int total = 0;
    for (const BusinessModel& business : SavedGame().Businesses) total += business.BusinessLevel;
    return total;
}

std::string BusinessManager::GetBusinessName(int busiId) const {
    // Negative ids are treated like 0 and never reach the text table.
    if (busiId <= 0) return {};
    return Localize("txt_business_name_" + std::to_string(busiId));
}

BusinessModel* BusinessManager::FindBusiness(int busiId) const {
    for (BusinessModel& business : SavedGame().Businesses) {
        if (business.BusinessId == busiId) return &business;
    }
    return nullptr;
}

// Expects the id of a real capo: 0 would match the first business that has none.
BusinessModel* BusinessManager::FindBusinessOfManager(int managerId) const {
    for (BusinessModel& business : SavedGame().Businesses) {
        if (business.ManagerId == managerId) return &business;
    }
    return nullptr;
}

std::vector<BusinessHandler*> BusinessManager::Buildings() const {
    std::vector<BusinessHandler*> buildings;
    if (const Node* panel = BusinessPanel.Get()) {
        for (const Node* building : panel->Children()) {
            // Children without a handler or a record are left out, which lets FindBuilding read
            // BusinessInfo without a check.
            if (auto* handler = building->TryGet<BusinessHandler>(); handler && handler->BusinessInfo)
                buildings.push_back(handler);
        }
    }
    return buildings;
}

BusinessHandler* BusinessManager::FindBuilding(int busiId) const {
    for (BusinessHandler* building : Buildings()) {
        if (building->BusinessInfo->BusinessId == busiId) return building;
    }
    return nullptr;
}

void BusinessManager::SetActiveMissionPanel(bool bActive) {
    if (bActive == bActiveMissionPanel) return;
    // The flag changes before the event goes out, so a listener that asks IsActiveMissionPanel
    // gets the new value. Repeating the current state raises no event.
    bActiveMissionPanel = bActive;
    OnHandleActiveMissionPanel(bActive);
}

}  // namespace ostrel
