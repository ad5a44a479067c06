/*
 * Holds the shipped capo rows to the values, pictures and evolution steps that the game relies on.
 * The tests read the rows through the CapoTable fixture, and InitStar and MaxStar give the span of
 * stars from which a capo of some rarity starts and at which it ends. That span ties the tests
 * together: the first test pins a capo to its start, the second picks the star icon for its end,
 * and the last walks the evolution table from one to the other. A change to either function
 * therefore moves several expectations at once.
 */
#include <set>
#include <tuple>

#include "ShippedTables.h"
#include "game/capos/ManagerCalculator.h"

namespace ostrel {
namespace {

using Capo = tagManagerConfig;

void NameCapo(std::ostream& out, const Capo& capo) { out << "capo " << capo.ManagerId << " (" << capo.Name << ")"; }

// A rarity outside 1 to 3 gives 0 here and in MaxStar, so a bad row is reported by the rarity rule
// and leaves the climb to the last star with no steps to check.
std::uint8_t InitStar(std::uint8_t rarity) { return rarity == 1 ? 1 : rarity == 2 ? 3 : rarity == 3 ? 5 : 0; }
std::uint8_t MaxStar(std::uint8_t rarity) { return rarity == 1 ? 2 : rarity == 2 ? 5 : rarity == 3 ? 20 : 0; }

// By ManagerType and Country, from 1.
constexpr const char* TYPE_ICONS[] = {"icon_force", "icon_maker", "icon_trader"};
// Indexed by Country - 1, so the order of the names is part of the data: Country 2 is the second
// entry.
constexpr const char* FAMILY_ICONS[] = {"icon_mafia", "icon_yakuza", "icon_gangstar"};

class CapoTable : public ShippedTables {};

TEST_F(CapoTable, EveryCapoStartsAsTheGameExpects) {
    const auto& businesses = BusinessConfig::instance().m_BusinessMap;
    // A rule is a pair of words and predicate, the words completing a sentence that starts with
    // the capo, so a new rule should be phrased as what a good row does. Ranges are tested here
    // once, and the other tests lean on them when they build names and count kinds.
    Check<Capo>(
        Capos(), NameCapo,
        {
            {"has an id from 1 to 99", [](const Capo& c) { return c.ManagerId >= 1 && c.ManagerId <= 99; }},
            {"is rare, as capos 1 to 6 are", [](const Capo& c) { return c.ManagerId > 6 || c.RarityType == 1; }},
            {"is rare, epic or legendary", [](const Capo& c) { return c.RarityType >= 1 && c.RarityType <= 3; }},
            {"is force, maker or trader", [](const Capo& c) { return c.ManagerType >= 1 && c.ManagerType <= 3; }},
            {"is of a family", [](const Capo& c) { return c.Country >= 1 && c.Country <= 3; }},
            {"starts locked", [](const Capo& c) { return !c.Unlocked; }},
            {"starts at level 1", [](const Capo& c) { return c.Level == 1; }},
            {"starts at the first star of its rarity", [](const Capo& c) { return c.Star == InitStar(c.RarityType); }},
            {"has a name", [](const Capo& c) { return !c.Name.empty(); }},
            {"has one skill or more, and no more than its rarity allows",
             [](const Capo& c) { return !c.Skills.empty() && c.Skills.size() <= c.RarityType; }},
            {"has skills of ids 1 to 3 only",
             [](const Capo& c) {
                 for (std::uint8_t skill : c.Skills)
                     if (skill < 1 || skill > 3) return false;
                 return true;
             }},
            {"targets no business, or one of its own type",
             [&](const Capo& c) {
                 // A target of 0 stands for no business, so it passes before the lookup, which
                 // would find no row to compare types with.
                 if (c.BusinessTarget == 0) return true;
                 // Looked up with find rather than at, so that an unknown business id fails this
                 // rule for its capo instead of throwing out of the test.
                 auto kind = businesses.find(c.BusinessTarget);
                 return kind != businesses.end() && kind->second.Type == c.ManagerType;
             }},
            {"has an item row of type IT_Capo under its id",
             [](const Capo& c) { return ItemType(c.ManagerId) == IT_Capo; }},
        });
}

TEST_F(CapoTable, EveryCapoHasItsPicturesAndFigures) {
    using Picture = std::function<std::string(const Capo&)>;
    // The icon index is (value + 2) % 3, which takes 1, 2, 3 to 0, 1, 2 and keeps a bad value
    // inside the array: 0 gives 2 and 4 gives 0. Stars come five to an icon, so last stars 2, 5
    // and 20 give (2 - 1) / 5 + 1 = 1, 1 and 19 / 5 + 1 = 4.
    const std::pair<const char*, Picture> sprites[] = {
        {"manager_", [](const Capo& c) { return "manager_" + std::to_string(c.ManagerId); }},
        {"avatar_", [](const Capo& c) { return "avatar_" + std::to_string(c.ManagerId); }},
        {"capo_theme_", [](const Capo& c) { return "capo_theme_" + std::to_string(c.RarityType); }},
        {"capo_frame_", [](const Capo& c) { return "capo_frame_" + std::to_string(c.RarityType); }},
        {"capo_frame_evolve_", [](const Capo& c) { return "capo_frame_evolve_" + std::to_string(c.RarityType); }},
        {"its type", [](const Capo& c) { return TYPE_ICONS[(c.ManagerType + 2) % 3]; }},
        {"its family", [](const Capo& c) { return FAMILY_ICONS[(c.Country + 2) % 3]; }},
        {"icon_star_ of its last star",
         [](const Capo& c) { return "icon_star_" + std::to_string((MaxStar(c.RarityType) - 1) / 5 + 1); }},
    };
    const std::pair<const char*, Picture> prefabs[] = {
        {"fighter", [](const Capo& c) { return "Prefabs/Capo/CapoFightBack_" + std::to_string(c.ManagerId); }},
        {"portrait", [](const Capo& c) { return "Prefabs/Capo/FullCapo/FullCapo_" + std::to_string(c.ManagerId); }},
    };
    // The checks are expectations and not assertions, so one run lists the missing pictures of all
    // capos rather than stopping at the first.
    for (const Capo& capo : Capos()) {
        for (const auto& [what, name] : sprites)
            EXPECT_TRUE(HasSprite(name(capo))) << "capo " << capo.ManagerId << " has no sprite " << name(capo);
        for (const auto& [what, name] : prefabs)
            EXPECT_TRUE(HasPrefab(name(capo))) << "capo " << capo.ManagerId << " has no " << what << " " << name(capo);
        // Skills are bytes, which a stream would print as characters; the unary plus in the
        // message turns them into numbers.
        for (std::uint8_t skill : capo.Skills)
            EXPECT_TRUE(HasSprite("skill_" + std::to_string(skill)))
                << "capo " << capo.ManagerId << ", skill " << +skill;
    }
}

TEST_F(CapoTable, TheCatalogueCoversEveryTypeFamilyAndRarityUnderUniqueNames) {
    // Three types, three families and three rarities make 3 * 3 * 3 = 27 combinations. A value out
    // of range would count as a kind of its own, so the total means full coverage only while the
    // range rules of the first test hold.
    std::set<std::tuple<int, int, int>> kinds;
    std::set<int> ids;
    std::set<std::string> names;
    int legendary = 0;
    for (const Capo& capo : Capos()) {
        kinds.emplace(capo.ManagerType, capo.Country, capo.RarityType);
        EXPECT_TRUE(ids.insert(capo.ManagerId).second) << "capo " << capo.ManagerId << " is there twice";
        EXPECT_TRUE(names.insert(capo.Name).second) << "the name " << capo.Name << " is there twice";
        // The comparison adds 1 for a legendary capo and 0 for another; the offers below are
        // counted in the same way.
        legendary += capo.RarityType == 3;
    }
    EXPECT_GE(Capos().size(), 36u);
    EXPECT_EQ(kinds.size(), 27u) << "some type, family and rarity has no capo";

    // Legendary offers of the black market are drawn from the legendary capos without repeats.
    int offers = 0;
    for (const tagItemInBlackMarket& offer : Common().m_BlackMarkets) offers += offer.TypeId == BMIT_LegendaryCapo;
    EXPECT_LE(offers, legendary);
}

// The evolution table is keyed by star alone, and must hold the next star of every capo below its last.
TEST_F(CapoTable, EveryStarThatAnEvolutionReachesHasItsDemands) {
    const auto& evolve = EvolveConfig::instance().MapEvolve;
    std::set<int> stars;
    for (const auto& [star, row] : evolve) stars.insert(star);
    // Stars 1, 3 and 5 are where the rarities start. Rarity 1 climbs from 1 to 2, rarity 2 from 3
    // to 5 and rarity 3 from 5 to 20, so together they reach 2 and 4 to 20. Star 3 is reached by
    // no evolution, and a row for it fails the comparison just as a missing row does.
    std::set<int> expected{2};
    for (int star = 4; star <= 20; ++star) expected.insert(star);
    EXPECT_EQ(stars, expected);

    for (const auto& [star, row] : evolve) {
        EXPECT_FALSE(row.ArrConditions.empty()) << "star " << +star << " asks for nothing";
        for (const tagCondition& condition : row.ArrConditions) {
            const std::string where = "star " + std::to_string(star) + ", condition " + std::to_string(condition.ID);
            // A condition must set exactly one of its three counts. Own 0, SameManage 2,
            // SameCountry 0 adds up to 1 and passes, since the test counts which fields are set
            // and not their amounts; two set fields give 2 and fail.
            const int counts = (condition.Own > 0) + (condition.SameManage > 0) + (condition.SameCountry > 0);
            EXPECT_EQ(counts, 1) << where << " sets more or less than one count";
            EXPECT_TRUE(condition.Rarity >= 1 && condition.Rarity <= 3) << where;
            EXPECT_TRUE(HasSprite("capo_frame_evolve_" + std::to_string(condition.Rarity))) << where;
            EXPECT_TRUE(HasSprite("avatar_default_" + std::to_string(condition.Rarity))) << where;
        }
    }
    // Each capo can climb to its last star, one row at a time.
    for (const Capo& capo : Capos())
        for (int star = capo.Star + 1; star <= MaxStar(capo.RarityType); ++star)
            EXPECT_TRUE(evolve.contains(static_cast<std::uint8_t>(star)))
                << "capo " << capo.ManagerId << ", star " << star;
}

}  // namespace
}  // namespace ostrel
