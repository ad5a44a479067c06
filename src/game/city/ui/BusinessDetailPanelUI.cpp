/*
 * Rebuilds a breakdown of one business each time the board is shown. Show keeps the id, OnShow
 * clears the content and looks the record up, and Fill appends four sections in a fixed order. In
 * the cash, time and cost sections the rows are the factors and the result line is what they come
 * to, so a factor applied to a running value needs its row as well. The numbers are a snapshot:
 * nothing here refreshes them while the board stays open.
 */
#include "game/city/ui/BusinessDetailPanelUI.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/city/BusinessHandler.h"
#include "game/city/BusinessManager.h"
#include "game/city/ui/BusinessName.h"
#include "game/city/ui/Seconds.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/shop/VideoBoostController.h"

namespace ostrel {

OSTREL_COMPONENT(BusinessDetailPanelUI);

namespace {
std::string Green(const std::string& text) {
    return ConstValue::GREEN_COLOR_RICHTEXT + text + ConstValue::END_RICHTEXT;
}
std::string Times(double multiplier) { return Green("x" + NumberFormat::Default(multiplier)); }
}  // namespace

// The id is stored before the board is shown, because OnShow reads it to choose the business.
void BusinessDetailPanelUI::Show(int businessId) {
    businessId_ = businessId;
    Board::Show();
}

void BusinessDetailPanelUI::OnShow() {
    // Fill only appends, so the sections of the last opening have to go first.
    ContentTransform->DestroyChildren();
    ShowBusinessName(GetNode().Find<Text>("TitleText"), businessId_);
    if (const BusinessModel* business = BusinessManager::instance().FindBusiness(businessId_)) Fill(*business);
}

Node& BusinessDetailPanelUI::AddSection(const char* titleKey) {
    Node& section = Instantiate("Prefabs/City/DetailSection", *ContentTransform);
    // The builder outlives this call, so it captures a string of its own instead of the caller's
    // pointer.
    const std::string key = titleKey;
    section.Find<Text>("SectionTitleText").SetBuilder([key] { return Localize(key); });
    return section;
}

void BusinessDetailPanelUI::AddFactor(Node& section, const std::string& title, const std::string& num,
                                      const char* icon) {
    Node& row = Instantiate("Prefabs/City/DetailFactor", section.Find("Factors"));
    row.Find<Text>("FactorText").SetText(title);
    row.Find<Text>("NumText").SetText(num);
    Image& image = row.Find<Image>("IconImage");
    // A multiplier row passes no icon, and its image is hidden so that the prefab's own picture
    // does not show.
    image.GetNode().SetActive(icon != nullptr);
    if (icon) image.SetSprite(icon);
}

void BusinessDetailPanelUI::SetResult(Node& section, const std::string& num, const char* icon, bool bShowEqual) {
    section.Find<Text>("Result/NumText").SetText(num);
    section.Find<Image>("Result/IconImage").SetSprite(icon);
    section.Find("Result/Equal").SetActive(bShowEqual);
}

// An unknown skill id leaves the title empty, but the row and its factor still appear.
void BusinessDetailPanelUI::AddSkillFactor(Node& section, std::uint8_t skillId, double value) {
    const SkillBase* skill = SkillManager::instance().GetSkill(skillId);
    AddFactor(section, Localize(KeyConfigText::txt_capo_skill) + " " + (skill ? skill->GetTitle() : ""), Times(value),
              nullptr);
}

void BusinessDetailPanelUI::Fill(const BusinessModel& business) {
    // A ManagerId of 0 or less means that nobody runs the business; capo is then null, and the
    // capo's income row is left out.
    const ManagerModel* capo =
        business.ManagerId > 0 ? PersistData::instance().GetManager(business.ManagerId) : nullptr;
    const SkillManager& skills = SkillManager::instance();

    Node& cash = AddSection("txt_cash");
    // The running value is multiplied by each factor as its row is added. With a base of 10, level
    // 5 and multiplier 2 the first row shows 100; a capo at x1.5, a rank at x2 and a boost of 2
    // make it 150, 300 and 600.
    double profit = business.BaseProfit * business.BusinessLevel * business.ProfitMultiplier;
    AddFactor(cash, Localize(KeyConfigText::lbl_basic), NumberFormat::Default(profit), "icon_money");
    if (capo) {
        const double income =
            ManagerCalculator::instance().GetIncomeMultiplier(capo->Level, capo->Star, capo->RarityType);
        AddFactor(cash, Localize(KeyConfigText::lbl_capo_income), Times(income), nullptr);
        profit = profit * income;
    }
    if (const std::optional<double> skill = skills.FindFactor(capo, business, SID_INCREASE_INCOME)) {
        AddSkillFactor(cash, SID_INCREASE_INCOME, *skill);
        profit = profit * *skill;
    }
    // The rank row is shown even at x1, whereas a video boost of 1 gets no row.
    const double rank = GameHandler::instance().GetRankIncomeMultiplier();
    AddFactor(cash, Localize(KeyConfigText::txt_capo_rank) + " " + std::to_string(SavedGame().RankId), Times(rank),
              nullptr);
    profit = profit * rank;
    if (const int boost = VideoBoostController::instance().BoostMultiplier; boost > 1) {
        AddFactor(cash, Localize(KeyConfigText::lbl_video_boost), Times(boost), nullptr);
        profit = profit * boost;
    }
    SetResult(cash, Green(NumberFormat::Default(profit)), "icon_money", true);
    Instantiate("Prefabs/City/DetailSpacer", *ContentTransform);

    // The cycle is cut by the ratio fixed when the capo was assigned, which a later skill level does not change.
    Node& time = AddSection("txt_time");
    AddFactor(time, Localize(KeyConfigText::lbl_basic), Seconds(business.TimerInSeconds), "clock");
    // The skill decides whether there is a row, and the stored ratio gives its value. The ratio
    // shortens the cycle, so the row shows its inverse: a ratio of 0.5 reads x2, and 60 seconds
    // become 30.
    if (skills.FindFactor(capo, business, SID_TIME_CRUNCHER))
        AddSkillFactor(time, SID_TIME_CRUNCHER, 1.0 / static_cast<double>(business.TimeCrunchRatio));
    SetResult(time, Green(Seconds(business.TimerInSeconds * business.TimeCrunchRatio)), "clock", true);
    Instantiate("Prefabs/City/DetailSpacer", *ContentTransform);

    Node& cost = AddSection("txt_cost_reduction");
    // The price is cut to a whole number only for display, and the discount works on the full
    // value. A base of 50, a multiplier of 1.5 and level 2 give 112.5, shown as 112; an investor
    // divisor of 2 makes that 56.25, shown as 56.
    double price = business.BaseCost * std::pow(static_cast<double>(business.CostMultiplier), business.BusinessLevel);
    AddFactor(cost, Localize(KeyConfigText::lbl_basic), NumberFormat::Default(std::trunc(price)), "icon_money");
    if (skills.FindFactor(capo, business, SID_INVESTOR)) {
        const double investor = skills.GetDivisor(capo, business, SID_INVESTOR);
        AddSkillFactor(cost, SID_INVESTOR, investor);
        price = price * (1 / investor);
    }
    SetResult(cost, Green(NumberFormat::Default(std::trunc(price))), "icon_money", true);
    Instantiate("Prefabs/City/DetailSpacer", *ContentTransform);

    Node& automation = AddSection("txt_automation");
    // Without a capo the level counts as 0, so a requirement of 5 reads 0/5 in red and the result
    // is OFF. The row and the result share one colour.
    const int level = capo ? capo->Level : 0;
    const bool on = level >= business.AutoReqManagerLevel;
    const char* colour = on ? ConstValue::GREEN_COLOR_RICHTEXT : ConstValue::RED_COLOR_RICHTEXT;
    AddFactor(
        automation, Localize(KeyConfigText::txt_require_capo_lv) + " ",
        colour + std::to_string(level) + ConstValue::END_RICHTEXT + "/" + std::to_string(business.AutoReqManagerLevel),
        nullptr);
    SetResult(automation, std::string(colour) + (on ? "ON" : "OFF") + ConstValue::END_RICHTEXT, "icon_auto", false);
}

}  // namespace ostrel
