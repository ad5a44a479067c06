/*
 * Defines the kinds of mission, and the factory that picks one by event type. MissionBase does the
 * counting; a kind supplies its texts and, where needed, a destination, a computed goal, a filter
 * on the event's parameter, the progress already made at joining, or a test for being out of
 * reach. Small intermediate classes share the destination and the filter. The overrides may be
 * private because callers reach them through MissionBase. Texts and goals read the table row and
 * the saved record, so OnInit has to come before them.
 */
#include <algorithm>

#include "game/capos/ManagerCalculator.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/BusinessManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/GoalText.h"
#include "game/progress/MissionBase.h"
#include "platform/Utf8.h"

namespace ostrel {

namespace {

using Key = KeyConfigText;
using Optimizer::JoinString;

// The marks that hold words together, or let a line break between words written without spaces (Thai).
constexpr char NO_BREAK_SPACE[] = "\xC2\xA0", ZERO_WIDTH_SPACE[] = "\xE2\x80\x8B";
constexpr char32_t WORD_JOINER = 0x2060;

// Chinese and Japanese may break a line between any two of their characters; a name among them must not.
bool BreaksAnywhere(char32_t character) { return character >= 0x2E80 && character <= 0xFFEF; }

// Works on decoded characters, since a joiner between the bytes of one character would spoil it. A
// name of three Chinese characters gets two joiners; a name in Latin letters comes back unchanged.
std::string JoinedWhole(const std::string& name) {
    const std::u32string characters = Utf8::Decode(name);
    std::u32string joined;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && BreaksAnywhere(characters[i - 1]) && BreaksAnywhere(characters[i])) joined += WORD_JOINER;
        joined += characters[i];
    }
    return Utf8::Encode(joined);
}

// The cast drops any fraction, and the goal has to fit in an int.
std::string Grouped(double goal) { return NumberFormat::FormatPlusChar(static_cast<int>(goal), ","); }

// The destination is a template argument, so a kind that leads somewhere needs no override of its
// own.
template <Destination WHERE>
class MissionAt : public MissionBase {
    Destination GetDestination() const override { return WHERE; }
};

// --- Cash and cigars

class CollectCashMission : public MissionBase {
    std::string CreateTitle() const override { return Localize(Key::txt_collect_cash); }
    std::string CreateContent() const override {
        return JoinString(Key::lbl_jp_mission_collect_cash, NumberFormat::Default(Goal()));
    }

    // What a business earns in a few minutes. The parameter's digits are its slot, and the rarity (1 digit), star (2)
    // and level (3) of its capo.
    double OnCalculateFinishValue() const override {
        // A parameter of 2,305,040 splits into slot 2, rarity 3, star 05 and level 040.
        const int slot = BindParams() / 1'000'000, capoLevel = BindParams() % 1'000;
        const auto rarity = static_cast<std::uint8_t>(BindParams() / 100'000 % 10);
        const auto star = static_cast<std::uint8_t>(BindParams() / 1'000 % 100);
        const int rank = SavedGame().RankId;
        // At rank 4 and slot 2 this gives level 130 and 160 seconds. At rank 1 and slot 2 the
        // formula falls to -20, so the minimum of 100 applies.
        const int level = std::max(100, 50 * rank - 20 * slot - 30), seconds = 30 * slot + 10 * rank + 60;
        const double capo = ManagerCalculator::instance().GetIncomeMultiplier(capoLevel, star, rarity);
        const BusinessCalculator& business = BusinessCalculator::instance();
        // Base profit over the timer is a rate per second; the seconds, the level and the
        // multipliers scale it up to the goal. The slot from the parameter must be one with a
        // timer other than zero.
        return business.GetProfitMultiplier(level) *
               (GameHandler::instance().GetRankIncomeMultiplier() * seconds * capo * level) *
               business.BaseProfit(slot) / business.TimerInSeconds(slot);
    }
};

// The parameter is the level whose income sets the goal.
template <Destination WHERE>
class CigarMission : public MissionAt<WHERE> {
    static constexpr int MINUTES_OF_INCOME = 45;

    // Runs only for a row whose goal is 0; a goal given in the table takes precedence. The this->
    // is required because the base class depends on the template argument.
    double OnCalculateFinishValue() const override {
        return CigarFightCalculator::instance().GetCigarReward(MINUTES_OF_INCOME,
                                                               static_cast<float>(this->BindParams()));
    }
};

class CollectCigarMission : public CigarMission<Destination::FightTab> {
    // Reuses the wording of the content with an empty argument, so the title shows no amount.
    std::string CreateTitle() const override { return JoinString(Key::lbl_jp_mission_collect_energy, ""); }
    std::string CreateContent() const override {
        return JoinString(Key::lbl_jp_mission_collect_energy, NumberFormat::Default(Goal()));
    }
};

class SpendCigarMission : public CigarMission<Destination::CapoTab> {
    std::string CreateTitle() const override { return JoinString(Key::lbl_jp_mission_spend_energy, ""); }
    std::string CreateContent() const override {
        return JoinString(Key::lbl_jp_mission_spend_energy, NumberFormat::Default(Goal())) + "\n(" +
               Localize(Key::lbl_jp_mission_hint_spend_energy) + ")";
    }
};

// --- Businesses

// The parameter is the kind of business.
class BusinessMission : public MissionAt<Destination::Business> {
protected:
    // Null when the street has none.
    const BusinessModel* Business() const { return BusinessManager::instance().FindBusiness(BindParams()); }
    // A missing business reads as level 0, so callers can test Level() > 0 for both existence and
    // ownership.
    int Level() const { return Business() ? Business()->BusinessLevel : 0; }
    // In quotes, and held together on one line: a goal breaks after its verb, never inside the name.
    std::string Name() const {
        // A placeholder keeps the texts printable when the business cannot be found.
        if (!Business()) return "<Busi>";
        std::string name = BusinessManager::instance().GetBusinessName(BindParams());
        // The search can resume at the same position, because the two bytes put in contain no
        // plain space.
        for (std::size_t space = name.find(' '); space != std::string::npos; space = name.find(' ', space))
            name.replace(space, 1, NO_BREAK_SPACE);
        // The size of the array includes its terminating zero, hence the minus one: three bytes
        // are erased each time. This has to precede JoinedWhole, which adds a joiner only between
        // direct neighbours and would miss a pair with a mark between them.
        for (std::size_t mark; (mark = name.find(ZERO_WIDTH_SPACE)) != std::string::npos;)
            name.erase(mark, std::size(ZERO_WIDTH_SPACE) - 1);
        return '"' + JoinedWhole(name) + '"';
    }
    // The verb, and the business that it acts on.
    std::string Act(KeyConfigText verb) const { return Localize(verb) + " " + Name(); }

private:
    // Only events about this very business count; the same action on another one leaves the
    // mission as it is.
    bool Counts(int BindParam) const override { return BindParam == BindParams(); }
};

class UpgradeBusinessMission : public BusinessMission {
    // The goal is a level to reach, not a number of upgrades: with a goal of 25 and a business at
    // level 10, the mission starts at 10 of 25.
    void OnJoinMission() override { AddProgress(Level()); }
    std::string CreateTitle() const override {
        return Business() ? Act(Key::txt_upgrade) : Localize(Key::txt_upgrade) + Name();
    }
    std::string CreateContent() const override {
        return JoinString(Key::lbl_jp_mission_title_upgrade_business, Business() ? " " + Name() : " <Busi> ",
                          Grouped(Goal()));
    }
};

class TakeBusinessMission : public BusinessMission {
    // A level above 0 means that the business is already taken, which adds 1 at once. Adding 0
    // does nothing and sends no event.
    void OnJoinMission() override { AddProgress(Level() > 0 ? 1 : 0); }
    std::string CreateTitle() const override { return Act(Key::txt_take); }
    std::string CreateContent() const override { return CreateTitle(); }
};

class AutomaticBusinessMission : public BusinessMission {
    void OnJoinMission() override {
        // The level test also guards the pointer: Business() is followed only when Level() has
        // found one. The capo may be null too, hence the check below.
        const ManagerModel* capo = Level() > 0 ? PersistData::instance().GetManager(Business()->ManagerId) : nullptr;
        if (capo && capo->Level >= Business()->AutoReqManagerLevel) AddProgress(1);
    }
    std::string CreateTitle() const override { return Act(Key::txt_automate); }
    std::string CreateContent() const override {
        // The required capo level is read from the business, so without one the title has to
        // serve.
        if (!Business()) return CreateTitle();
        return JoinString(Key::lbl_jp_mission_auto_business, Name(), Business()->AutoReqManagerLevel);
    }
};

// Derives straight from MissionBase, so it has no destination and accepts events with any
// parameter. Levels already owned count at joining.
class TotalLevelOfBusinessesMission : public MissionBase {
    void OnJoinMission() override { AddProgress(BusinessManager::instance().CalculateTotalLevelOfBusinesses()); }
    std::string CreateTitle() const override { return Localize(Key::txt_total_level_of_businesses); }
    std::string CreateContent() const override {
        return JoinString(Key::lbl_jp_mission_upgrade_business, Grouped(Goal()));
    }
};

// --- Fights

class PassFightMission : public MissionAt<Destination::FightTab> {
    // At the end of the campaign no fight is left to pass, so FinishIfOutOfReach completes the
    // mission instead of leaving it stuck. OnInit makes that check as its last step.
    bool IsOutOfReach() const override {
        const CigarFightConfig& campaign = CigarFightConfig::instance();
        return campaign.CheckEndFight(campaign.Position());
    }
    std::string CreateTitle() const override { return Localize(Key::txt_pass_a_fight); }
    std::string CreateContent() const override { return Localize(Key::txt_pass_energy_fight); }
};

class UseInstantFightMission : public MissionAt<Destination::FightTab> {
    std::string CreateTitle() const override { return Localize(Key::txt_use_instant_fight); }
    std::string CreateContent() const override {
        // A goal of exactly 1 takes the singular wording; any other goal takes the plural one.
        return GoalText(Goal(), Key::lbl_jp_mission_use_instant_fight, Key::lbl_jp_mission_use_instant_fights);
    }
};

class CollectCigarFightRewardMission : public MissionAt<Destination::FightTab> {
    std::string CreateTitle() const override { return Localize(Key::txt_collect_energy_fight_reward); }
    std::string CreateContent() const override {
        return GoalText(Goal(), Key::lbl_jp_mission_collect_energy_fight_reward,
                        Key::lbl_jp_mission_collect_energy_fight_rewards);
    }
};

// --- Safes

class OpenSafeMission : public MissionAt<Destination::SafeShop> {
    std::string CreateTitle() const override { return Localize(Key::txt_open) + " " + Localize(Key::lbl_safe); }
    std::string CreateContent() const override { return Localize(Key::lbl_hint_open_safe_in_shop); }
};

class OpenFreeSafeMission : public MissionAt<Destination::SafeShop> {
    std::string CreateTitle() const override { return Localize(Key::txt_open_free_safe); }
    std::string CreateContent() const override { return Localize(Key::txt_open_free_safe_SafeShop); }
};

// --- Capos

class CapoMission : public MissionAt<Destination::CapoTab> {
    // The parameters must be equal, so an event whose parameter differs from the row's is ignored.
    bool Counts(int BindParam) const override { return BindParam == BindParams(); }
};

class UpgradeCapoMission : public CapoMission {
    std::string CreateTitle() const override { return Localize(Key::txt_upgrade) + " " + Localize(Key::txt_capo); }
    std::string CreateContent() const override {
        return GoalText(Goal(), Key::lbl_jp_mission_upgrade_capo, Key::lbl_jp_mission_upgrade_capos);
    }
};

class ExchangeCapoMission : public CapoMission {
    std::string CreateTitle() const override { return Localize(Key::lbl_jp_mission_title_exchange_capo_card); }
    std::string CreateContent() const override {
        return GoalText(Goal(), Key::lbl_jp_mission_exchange_capo, Key::lbl_jp_mission_exchange_capos);
    }
};

// The parameter is the level that the capos have to reach.
class OwnCapoMission : public CapoMission {
    // Capos that already qualify count at joining: with a goal of 3 and two of them, the mission
    // starts at 2 of 3, and with five it starts finished at 3. Later events count only when their
    // parameter equals the row's level.
    void OnJoinMission() override {
        AddProgress(ManagerCalculator::instance().GetNumberCapoHasHigherLevel(BindParams()));
    }
    std::string CreateTitle() const override { return Localize(Key::txt_own_capos); }
    std::string CreateContent() const override { return JoinString(Key::lbl_jp_mission_own_capo_level, BindParams()); }
};

class EvolveCapoMission : public CapoMission {
    std::string CreateTitle() const override { return Localize(Key::txt_add_star_to_capo); }
    std::string CreateContent() const override {
        return GoalText(Goal(), Key::lbl_jp_mission_evolve_capo, Key::lbl_jp_mission_evolve_capos);
    }
};

}  // namespace

// The mission returned is not yet usable: its row and record are null until OnInit.
std::unique_ptr<MissionBase> CreateMissionBase(EventTargetType EventType) {
    switch (EventType) {
        case ET_Collect_Cash: return std::make_unique<CollectCashMission>();
        case ET_Collect_Cigar: return std::make_unique<CollectCigarMission>();
        case ET_Spend_Cigar: return std::make_unique<SpendCigarMission>();
        case ET_Upgrade_Busi: return std::make_unique<UpgradeBusinessMission>();
        case ET_Total_Level_Busi: return std::make_unique<TotalLevelOfBusinessesMission>();
        case ET_Pass_Fight: return std::make_unique<PassFightMission>();
        case ET_Open_Safe: return std::make_unique<OpenSafeMission>();
        case ET_Use_Instant_Fight: return std::make_unique<UseInstantFightMission>();
        case ET_Take_Business: return std::make_unique<TakeBusinessMission>();
        case ET_Automatic_Business: return std::make_unique<AutomaticBusinessMission>();
        case ET_Upgrade_Capo: return std::make_unique<UpgradeCapoMission>();
        case ET_Exchange_Capo: return std::make_unique<ExchangeCapoMission>();
        case ET_Own_Capo: return std::make_unique<OwnCapoMission>();
        case ET_Evolve_Capo: return std::make_unique<EvolveCapoMission>();
        case ET_Collect_Cigar_Fight_Reward: return std::make_unique<CollectCigarFightRewardMission>();
        case ET_Open_FreeSafe: return std::make_unique<OpenFreeSafeMission>();
        // ET_NULL, ET_Max and numbers outside the enum end here. A new kind needs its own case
        // above, or it gives null as well.
        default: return nullptr;
    }
}

}  // namespace ostrel
