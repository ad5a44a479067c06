// The capo screens as the game builds them, from the shipped prefabs, tables and texts, played by taps and the back
// key on a loaded new game.
#include <gmock/gmock.h>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/CardExchange.h"
#include "game/capos/EvolveConfig.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/capos/ui/CapoCard.h"
#include "game/capos/ui/CardExchangeUI.h"
#include "game/capos/ui/ManagerController.h"
#include "game/capos/ui/SkillPopupsUI.h"
#include "game/capos/ui/UpgradeManagerUI.h"
#include "game/capos/ui/UpgradeStarUI.h"
#include "game/city/BusinessCalculator.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/progress/TutorialController.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

MATCHER_P(IsAtX, x, "") {
    *result_listener << "is at x " << arg.x;
    return std::abs(arg.x - static_cast<float>(x)) < 0.01f;
}

class CapoScreens : public testing::Test {
protected:
    CapoScreens() {
        game.Start();
        EXPECT_TRUE(game.Load());
        TutorialController::instance().CheatHideTutorial(true);
        game.Frames(10);
    }

    static Node& Boards() { return Scene::instance().Root().Find("Main/Boards"); }
    static Node& Detail(std::string_view path) { return Boards().Find("CapoDetail").Find(path); }
    static std::string TextOf(const Node& node) { return node.Get<Text>().GetText(); }
    // The first capo of the catalogue of that rarity, made a capo of that level at the first star of its rarity.
    static ManagerModel& Capo(std::uint8_t rarity, int level, bool owned = true) {
        for (auto& [id, capo] : SavedGame().Managers) {
            if (capo.RarityType != rarity) continue;
            capo.Unlocked = owned;
            capo.Level = level;
            capo.Star = ManagerCalculator::instance().GetInitStar(rarity);
            capo.MaxStar = ManagerCalculator::instance().GetMaxStar(rarity);
            capo.MaxLevel = ManagerCalculator::instance().GetMaxLevel(capo.Star);
            return capo;
        }
        ADD_FAILURE() << "no capo of rarity " << int(rarity);
        return SavedGame().Managers.begin()->second;
    }
    void Tap(const Node& node) {
        const Vec2 at = node.ScreenBounds().Centre();
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            game.platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            game.Frames(1);
        }
        game.Frames(5);
    }
    void Back() {
        game.platform.Input.Push({WindowEvent::Kind::Back});
        game.Frames(5);
    }
    void OpenDetail(const ManagerModel& capo) {
        UpgradeManagerUI::instance().Open(capo.ManagerId, ConstValue::CAPO_PARENT_PANEL);
        game.Frames(5);
    }

    WholeGame game;
};

// A level that raises a skill opens the panel of that skill: a new one at its first level, a higher level otherwise.
TEST_F(CapoScreens, ALevelUpShowsTheNewFiguresAndTheSkillThatRose) {
    GameHandler::instance().SetCigar(1e6);
    ManagerModel& capo = Capo(ConstValue::EPIC, 24);
    capo.Skills = {SID_INCREASE_INCOME, SID_INVESTOR};
    OpenDetail(capo);
    EXPECT_EQ(TextOf(Detail("LevelText")), "24/60");

    Tap(Detail("UpgradeButton"));
    EXPECT_EQ(capo.Level, 25);
    EXPECT_EQ(TextOf(Detail("LevelText")), "25/60");
    // 1120 x 1.04^4, cut: 1310.
    EXPECT_EQ(TextOf(Detail("UpgradeButton/PriceText")), "1.31K");
    EXPECT_DOUBLE_EQ(GameHandler::instance().CurrentCigar, 1e6 - 1259);  // 1120 x 1.04^3, cut
    ASSERT_TRUE(SkillLevelUpUI::instance().IsShown());
    EXPECT_FALSE(NewSkillUnlockUI::instance().IsShown());
    const Node& raised = Boards().Find("SkillLevelUp");
    EXPECT_EQ(TextOf(raised.Find("PreLevelSkillText")), "Lv.1");
    EXPECT_EQ(TextOf(raised.Find("NewLevelSkillText")), "Lv.2");
    EXPECT_EQ(TextOf(raised.Find("SkillTitleText")), Localize(KeyConfigText::lbl_manager));
    EXPECT_EQ(TextOf(Detail("SkillsGO/Skill1/SkillLevelText")), "Lv.2");
    // The glints of the level and the rising figures go once they have been seen.
    EXPECT_EQ(Detail("UpgradeVFXPanel").ChildCount(), 1);
    EXPECT_EQ(Detail("Income/ValueText").ChildCount(), 1);
    game.Frames(12);
    EXPECT_EQ(Detail("UpgradeVFXPanel").ChildCount(), 0);
    EXPECT_EQ(Detail("Income/ValueText").ChildCount(), 0);
    Tap(raised.Find("OkButton"));
    EXPECT_FALSE(SkillLevelUpUI::instance().IsShown());

    capo.Level = 14;
    OpenDetail(capo);
    EXPECT_TRUE(Detail("SkillsGO/Skill2/Lock").IsActiveSelf());
    Tap(Detail("UpgradeButton"));
    ASSERT_TRUE(NewSkillUnlockUI::instance().IsShown());
    EXPECT_FALSE(SkillLevelUpUI::instance().IsShown());
    EXPECT_EQ(TextOf(Boards().Find("NewSkill").Find("SkillTitleText")), Localize(KeyConfigText::lbl_investor));
    EXPECT_FALSE(Detail("SkillsGO/Skill2/Lock").IsActiveSelf());
    EXPECT_EQ(TextOf(Detail("SkillsGO/Skill2/SkillLevelText")), "Lv.1");
}

// A capo at work shows his business, and after a level its profit before and after, for two seconds from the last
// level.
TEST_F(CapoScreens, ALevelOfACapoAtWorkShowsHisBusinessBeforeAndAfter) {
    GameHandler::instance().SetCigar(1e6);
    ManagerModel& capo = Capo(ConstValue::RARE, 5);
    BusinessModel& business = SavedGame().Businesses.at(0);
    business.ManagerId = capo.ManagerId;
    business.AutoReqManagerLevel = 10;
    OpenDetail(capo);
    EXPECT_TRUE(Detail("WorkingGO").IsActiveSelf());
    EXPECT_FALSE(Detail("WorkingBoardGO").IsActiveSelf());

    Tap(Detail("UpgradeButton"));
    const Node& board = Detail("WorkingBoardGO");
    ASSERT_TRUE(board.IsActiveSelf());
    const BusinessCalculator& profits = BusinessCalculator::instance();
    EXPECT_EQ(TextOf(board.Find("WorkingCashFromText")), NumberFormat::Default(profits.GetProfit(capo.ManagerId, 5)));
    EXPECT_EQ(TextOf(board.Find("WorkingCashToText")), NumberFormat::Default(profits.GetProfit(capo.ManagerId, 6)));
    EXPECT_EQ(TextOf(board.Find("WorkingAutoText")), "<color=red>OFF</color>");
    game.Frames(8);
    Tap(Detail("UpgradeButton"));
    EXPECT_TRUE(board.IsActiveSelf());  // past two seconds from the first level, not from the second
    game.Frames(16);
    EXPECT_FALSE(board.IsActiveSelf());
    EXPECT_TRUE(UpgradeManagerUI::instance().IsShown());
}

// At the level cap, or short of cigars, the button is grey and a tap takes nothing.
TEST_F(CapoScreens, ALevelUpNeedsTheCigarsAndRoomUnderTheCap) {
    ManagerModel& capo = Capo(ConstValue::RARE, 20);
    GameHandler::instance().SetCigar(1e6);
    OpenDetail(capo);
    EXPECT_FALSE(Detail("UpgradeButton").Get<Button>().IsInteractable());
    Tap(Detail("UpgradeButton"));
    EXPECT_EQ(capo.Level, 20);

    capo.Level = 10;
    GameHandler::instance().SetCigar(99);  // a level from 10 costs 100
    OpenDetail(capo);
    EXPECT_FALSE(Detail("UpgradeButton").Get<Button>().IsInteractable());
    Tap(Detail("UpgradeButton"));
    EXPECT_EQ(capo.Level, 10);
    EXPECT_DOUBLE_EQ(GameHandler::instance().CurrentCigar, 99);
    GameHandler::instance().AddCigar(1);
    EXPECT_TRUE(Detail("UpgradeButton").Get<Button>().IsInteractable());
}

TEST_F(CapoScreens, ACapoNotOwnedShowsOnlyWhoHeIs) {
    const ManagerModel& capo = Capo(ConstValue::LEGENDARY, 1, false);
    OpenDetail(capo);
    EXPECT_TRUE(Detail("AvatarGO").GetChild(0).IsGrey());
    for (const char* part :
         {"UpgradeButton", "LevelGO", "StarGO", "UpgradeStarButton", "NextCapoButton", "PreCapoButton", "WorkingGO"}) {
        EXPECT_FALSE(Detail(part).IsActiveSelf()) << part;
    }
    EXPECT_EQ(TextOf(Detail("ManagerNameText")), capo.Name);
    EXPECT_EQ(Detail("RarityText").Get<Text>().GetOutline(), ConstValueCapo::LEGENDARY_COLOR);
    EXPECT_TRUE(Detail("BoardLegendaryCapoGO").IsActiveSelf());
    EXPECT_FALSE(Detail("BoardRareCapoGO").IsActiveSelf());
}

// A star row shows the stars reached in the picture of their tier, then an empty star "icon_star" for each still to
// reach up to the rarity's last, and nothing past that.
TEST_F(CapoScreens, TheStarRowShowsTheStarsStillToReachAsEmptyStars) {
    ManagerModel& capo = Capo(ConstValue::RARE, 1);
    ASSERT_EQ(capo.Star, 1);
    ASSERT_EQ(capo.MaxStar, 2);
    OpenDetail(capo);
    const Node& row = Detail("StarsImage");
    std::vector<std::string> shown;
    for (int i = 0; i < row.ChildCount(); ++i) {
        const Node& image = row.GetChild(i);
        shown.push_back(image.IsActiveSelf() ? image.Get<Image>().GetSprite()->Name : "-");
    }
    EXPECT_THAT(shown, testing::ElementsAre("icon_star_1", "icon_star", "-", "-", "-"));
}

// A type or a family that no picture stands for leaves the card's pictures as they were.
TEST_F(CapoScreens, ACardKeepsItsPicturesForATypeOrFamilyItDoesNotKnow) {
    Node& card = Instantiate("Prefabs/Kit/CapoCard", Scene::instance().Root());
    ManagerModel capo = Capo(ConstValue::RARE, 1);
    struct Case {
        std::uint8_t type, family;
        const char *typeIcon, *familyIcon;
    };
    for (const Case& c : {Case{3, 2, "icon_trader", "icon_yakuza"}, Case{0, 0, "icon_trader", "icon_yakuza"},
                          Case{1, 3, "icon_force", "icon_gangstar"}, Case{4, 255, "icon_force", "icon_gangstar"}}) {
        capo.ManagerType = c.type;
        capo.Country = c.family;
        CapoCard::Fill(card, capo);
        EXPECT_EQ(card.Find<Image>("TypeImage").GetSprite()->Name, c.typeIcon) << int(c.type);
        EXPECT_EQ(card.Find<Image>("CountryImage").GetSprite()->Name, c.familyIcon) << int(c.family);
    }
}

// A capo not owned has no buttons, so his board gives up their band: the note on where he is found comes right under
// the skills. An owned capo opened next gets the full board back, his buttons on the sheet under the skills.
TEST_F(CapoScreens, TheBoardOfACapoNotOwnedHasNoEmptyBandUnderTheSkills) {
    const auto below = [](const Node& upper, const Node& lower) {
        return upper.ScreenBounds().Min.y - lower.ScreenBounds().Max.y;
    };
    const Node& sheet = Detail("Frame/Sheet");
    OpenDetail(Capo(ConstValue::EPIC, 1, false));
    const float shortBoard = Detail("Frame").Size().y;
    const Node& note = Detail("FindGO");
    ASSERT_TRUE(note.IsActive());
    for (const char* slot : {"SkillsGO/Skill1/SkillLevelText", "SkillsGO/Skill2", "Spare"}) {
        EXPECT_GT(below(Detail(slot), note), 10) << slot;
        EXPECT_LT(below(Detail(slot), note), 90) << slot;
    }
    EXPECT_GT(note.ScreenBounds().Min.y, sheet.ScreenBounds().Min.y);

    OpenDetail(Capo(ConstValue::EPIC, 5));
    EXPECT_GT(Detail("Frame").Size().y, shortBoard + 100);
    for (const char* button : {"UpgradeButton", "UpgradeStarButton"}) {
        EXPECT_GT(below(Detail("SkillsGO/Skill1/SkillLevelText"), Detail(button)), 10) << button;
        EXPECT_GT(Detail(button).ScreenBounds().Min.y, sheet.ScreenBounds().Min.y) << button;
    }
}

// A star that the evolution table has no row for cannot be reached: no evolve button, no mark, and no failure.
TEST_F(CapoScreens, WithoutARowForTheNextStarTheBoardOffersNoEvolution) {
    ManagerModel& capo = Capo(ConstValue::EPIC, 1);
    capo.NotifyEvolve = true;
    OpenDetail(capo);
    EXPECT_TRUE(Detail("UpgradeStarButton").IsActiveSelf());

    EvolveConfig::instance().MapEvolve.erase(static_cast<std::uint8_t>(capo.Star + 1));
    OpenDetail(capo);
    EXPECT_FALSE(Detail("UpgradeStarButton").IsActiveSelf());
    EXPECT_FALSE(Detail("UpgradeStarButton/NotifyEvolveImage").IsActive());
    PersistData::instance().SetNotifyEvolve();
    EXPECT_FALSE(capo.NotifyEvolve);
}

// The arrows step round the owned capos in the roster's order, and the board keeps one entry of the back key.
TEST_F(CapoScreens, TheArrowsGoRoundTheOwnedCaposAndOneBackKeyCloses) {
    const ManagerModel& rare = Capo(ConstValue::RARE, 9);
    const ManagerModel& epic = Capo(ConstValue::EPIC, 5);
    const ManagerModel& legendary = Capo(ConstValue::LEGENDARY, 1);
    // The rarest first.
    const std::vector<ManagerModel*> owned = ManagerController::OwnedInOrder();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[0], &legendary);
    EXPECT_EQ(owned[1], &epic);
    EXPECT_EQ(owned[2], &rare);
    OpenDetail(*owned.back());
    Tap(Detail("NextCapoButton"));
    EXPECT_EQ(TextOf(Detail("ManagerNameText")), owned.front()->Name);
    Tap(Detail("PreCapoButton"));
    EXPECT_EQ(TextOf(Detail("ManagerNameText")), owned.back()->Name);
    Tap(Detail("PreCapoButton"));
    EXPECT_EQ(TextOf(Detail("ManagerNameText")), owned[owned.size() - 2]->Name);
    ASSERT_TRUE(UpgradeManagerUI::instance().IsShown());
    Back();
    EXPECT_FALSE(UpgradeManagerUI::instance().IsShown());
    EXPECT_TRUE(BackSystem::Instance().Owners().empty());
}

// The tooltip of a slot: its level and the next, each with what it does, and the capo level that the next needs.
TEST_F(CapoScreens, TheSkillTooltipShowsTheLevelReachedAndTheNextOne) {
    const ManagerModel& capo = Capo(ConstValue::RARE, 1);
    OpenDetail(capo);
    TooltipSkillUI& tooltip = Detail("TooltipSkillGO").Get<TooltipSkillUI>();
    const Node& node = tooltip.GetNode();
    const std::string require = Localize(KeyConfigText::txt_require_capo_lv);
    const auto title = [&](const char* path) -> const Text& { return node.Find(path).Get<Text>(); };
    const SkillBase& income = *SkillManager::instance().GetSkill(SID_INCREASE_INCOME);

    // A rare capo's first slot at 24: level 1, then level 2 at 25.
    tooltip.SetInfo(0, SID_INCREASE_INCOME, capo.ManagerId, 24, ConstValue::RARE);
    EXPECT_EQ(title("LSTitleText").GetText(), "Lv.1");
    EXPECT_EQ(title("LSTitleText").GetColor(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(title("LSContentText").GetText(), income.GetContent(1, ConstValue::RARE, capo.ManagerId));
    EXPECT_FALSE(node.Find("LSReqText").IsActiveSelf());
    EXPECT_TRUE(node.Find("NextLS").IsActiveSelf());
    EXPECT_EQ(title("NextLSTitleText").GetText(), "Lv.2");
    EXPECT_EQ(title("NextLSTitleText").GetColor(), ConstValueCapo::LEVEL_SKILL_LOCK_COLOR);
    EXPECT_EQ(title("NextLSContentText").GetText(), income.GetContent(2, ConstValue::RARE, capo.ManagerId));
    EXPECT_EQ(title("NextLSReqText").GetText(), require + "25");

    // At 25 it is at its top: no next level.
    tooltip.SetInfo(0, SID_INCREASE_INCOME, capo.ManagerId, 25, ConstValue::RARE);
    EXPECT_EQ(title("LSTitleText").GetText(), "Lv.2");
    EXPECT_FALSE(node.Find("NextLS").IsActiveSelf());
    EXPECT_FALSE(node.Find("LSReqText").IsActiveSelf());

    // A legendary capo's third slot at 10 is locked: level 1 at 25, level 2 at 85.
    tooltip.SetInfo(2, SID_TIME_CRUNCHER, capo.ManagerId, 10, ConstValue::LEGENDARY);
    EXPECT_EQ(title("LSTitleText").GetText(), "Lv.1");
    EXPECT_EQ(title("LSTitleText").GetColor(), ConstValueCapo::LEVEL_SKILL_LOCK_COLOR);
    EXPECT_TRUE(node.Find("LSReqText").IsActiveSelf());
    EXPECT_EQ(title("LSReqText").GetText(), require + "25");
    EXPECT_EQ(title("NextLSTitleText").GetText(), "Lv.2");
    EXPECT_EQ(title("NextLSReqText").GetText(), require + "85");

    // An epic capo's third slot never opens.
    tooltip.SetInfo(2, SID_INVESTOR, capo.ManagerId, 200, ConstValue::EPIC);
    EXPECT_EQ(title("LSReqText").GetText(), require + "2147483647");
}

// Tapping a slot shows its tooltip; the same slot again hides it, another moves it there.
TEST_F(CapoScreens, ASecondTapOnTheSameSkillHidesItsTooltip) {
    ManagerModel& capo = Capo(ConstValue::EPIC, 50);
    capo.Skills = {SID_INCREASE_INCOME, SID_TIME_CRUNCHER};
    OpenDetail(capo);
    const Node& tooltip = Detail("TooltipSkillGO");
    const std::string cruncher = SkillManager::instance().GetSkill(SID_TIME_CRUNCHER)->GetTitle();
    Tap(Detail("SkillsGO/Skill1"));
    EXPECT_TRUE(tooltip.IsActiveSelf());
    Tap(Detail("SkillsGO/Skill1"));
    EXPECT_FALSE(tooltip.IsActiveSelf());
    Tap(Detail("SkillsGO/Skill1"));
    Tap(Detail("SkillsGO/Skill2"));
    EXPECT_TRUE(tooltip.IsActiveSelf());
    EXPECT_EQ(TextOf(tooltip.Find("TitleSkillText")), cruncher);
    // Its top stands 50 under the middle of the slot tapped, and it is 520 wide.
    EXPECT_NEAR(tooltip.ScreenBounds().Max.y, Detail("SkillsGO/Skill2").ScreenPosition().y - 50, 0.5f);
    EXPECT_FLOAT_EQ(tooltip.Size().x, 520);
}

// The tooltip is as tall as its texts: the title's band (its text and 30), the level's block, 30, and the next
// level's block, each block its title, its content and its requirement when shown.
TEST_F(CapoScreens, TheSkillTooltipIsAsTallAsItsTexts) {
    const ManagerModel& capo = Capo(ConstValue::RARE, 1);
    OpenDetail(capo);
    Node& node = Detail("TooltipSkillGO");
    node.SetActive(true);
    TooltipSkillUI& tooltip = node.Get<TooltipSkillUI>();
    const auto tall = [&](const char* path) { return node.Find(path).IsActiveSelf() ? node.Find(path).Size().y : 0; };
    const auto expected = [&] {
        const float current = tall("LSTitleText") + tall("LSContentText") + tall("LSReqText");
        const float next = node.Find("NextLS").IsActiveSelf()
                               ? tall("NextLSTitleText") + tall("NextLSContentText") + tall("NextLSReqText")
                               : 0;
        return tall("TitleSkillText") + 30 + current + 30 + next;
    };
    // Locked, with both requirements; at its top, with one block; and a legendary capo's long content.
    tooltip.SetInfo(2, SID_TIME_CRUNCHER, capo.ManagerId, 10, ConstValue::LEGENDARY);
    const float locked = node.Size().y;
    EXPECT_FLOAT_EQ(locked, expected());
    EXPECT_GT(tall("LSReqText"), 0);
    EXPECT_FLOAT_EQ(node.Find("NextLSReqText").Position().y, -(tall("NextLSTitleText") + tall("NextLSContentText")));
    tooltip.SetInfo(0, SID_INCREASE_INCOME, capo.ManagerId, 25, ConstValue::RARE);
    EXPECT_FLOAT_EQ(node.Size().y, expected());
    EXPECT_LT(node.Size().y, locked);
    for (const char* text : {"TitleSkillText", "LSTitleText", "LSContentText", "NextLSContentText"})
        EXPECT_FALSE(node.Find(text).Get<Text>().Overflows()) << text;
}

// One tile a condition, 170 apart and centred; an own-cards tile short of cards is grey, and the button with it.
TEST_F(CapoScreens, TheEvolutionBoardLaysOutItsConditionsAndWaitsForThem) {
    ManagerModel& capo = Capo(ConstValue::EPIC, 1);
    capo.CapoNumber = 1;
    tagEvolve& next = EvolveConfig::instance().MapEvolve[static_cast<std::uint8_t>(capo.Star + 1)];
    next.ArrConditions = {
        {1, 2, 0, 0, ConstValue::EPIC}, {2, 0, 1, 0, ConstValue::RARE}, {3, 0, 0, 1, ConstValue::RARE}};
    UpgradeStarUI::instance().Open(capo.ManagerId);
    game.Frames(5);
    const Node& tiles = Boards().Find("Evolve").Find("CapoConditions");
    ASSERT_EQ(tiles.ChildCount(), 3);
    EXPECT_THAT(tiles.GetChild(0).Position(), IsAtX(-170));
    EXPECT_THAT(tiles.GetChild(1).Position(), IsAtX(0));
    EXPECT_THAT(tiles.GetChild(2).Position(), IsAtX(170));
    EXPECT_EQ(TextOf(tiles.GetChild(0).Find("CapoNumText")), "1/2");
    EXPECT_TRUE(tiles.GetChild(0).IsGrey());
    EXPECT_EQ(TextOf(tiles.GetChild(1).Find("CapoNumText")), "0/1");
    const Node& evolve = Boards().Find("Evolve").Find("EvolveButton");
    EXPECT_FALSE(evolve.Get<Button>().IsInteractable());
    Tap(evolve);
    EXPECT_EQ(capo.Star, 3);
    EXPECT_EQ(capo.CapoNumber, 1);

    next.ArrConditions.resize(2);
    Back();
    UpgradeStarUI::instance().Open(capo.ManagerId);
    game.Frames(5);
    ASSERT_EQ(tiles.ChildCount(), 2);
    EXPECT_THAT(tiles.GetChild(0).Position(), IsAtX(-85));
    EXPECT_THAT(tiles.GetChild(1).Position(), IsAtX(85));
}

// Choosing a tile raises the board to (screen height - 946) x -0.5 + 600 for the candidates under it: 113 on a screen
// of 1080 x 1920. A candidate's row reads 0 cards set aside until a pick redraws it: in its own list the rows picked
// and let go, in every other list all rows. Closing the candidates leaves the chosen tile's frame on.
TEST_F(CapoScreens, TheEvolutionBoardRisesForItsCandidatesAndCountsWhatIsSetAside) {
    for (auto& [id, capo] : SavedGame().Managers) capo.Unlocked = false;
    ManagerModel& capo = Capo(ConstValue::EPIC, 1);
    capo.CapoNumber = 3;
    ManagerModel* other = nullptr;
    for (auto& [id, record] : SavedGame().Managers) {
        if (id == capo.ManagerId || record.RarityType != ConstValue::EPIC || record.ManagerType != capo.ManagerType)
            continue;
        other = &record;
        break;
    }
    ASSERT_NE(other, nullptr);
    other->Unlocked = true;
    other->CapoNumber = 2;
    tagEvolve& next = EvolveConfig::instance().MapEvolve[static_cast<std::uint8_t>(capo.Star + 1)];
    next.ArrConditions = {
        {1, 2, 0, 0, ConstValue::EPIC}, {2, 0, 1, 0, ConstValue::EPIC}, {3, 0, 1, 0, ConstValue::EPIC}};
    UpgradeStarUI::instance().Open(capo.ManagerId);
    game.Frames(5);
    const Node& board = Boards().Find("Evolve");
    const Node& tiles = board.Find("CapoConditions");
    const auto count = [&](const ManagerModel& candidate) {
        return TextOf(board.Find("CapoEligibleList/Content/Candidate_" + std::to_string(candidate.ManagerId))
                          .Find("CapoNumText"));
    };
    Tap(tiles.GetChild(1));
    EXPECT_FLOAT_EQ(board.Find("Frame").Position().y, 113);
    EXPECT_EQ(count(capo), "0/3") << "two of his cards are set aside for his own tile, but the row is fresh";
    EXPECT_EQ(count(*other), "0/2");
    Tap(board.Find("CapoEligibleList/Content/Candidate_" + std::to_string(other->ManagerId)));
    EXPECT_EQ(count(*other), "1/2");
    EXPECT_EQ(count(capo), "0/3");
    Tap(tiles.GetChild(2));
    EXPECT_EQ(count(capo), "2/3");
    EXPECT_EQ(count(*other), "1/2");

    Tap(board.Find("CloseBoardCapoEligibleButton"));
    EXPECT_FALSE(board.Find("BoardCapoEligibleGO").IsActiveSelf());
    EXPECT_FLOAT_EQ(board.Find("Frame").Position().y, 0);
    EXPECT_TRUE(tiles.GetChild(2).Find("CapoSelectedImage").IsActiveSelf());
    EXPECT_FALSE(tiles.GetChild(1).Find("CapoSelectedImage").IsActiveSelf());
}

// The back key does what the close button does: on the confirmation it returns to the picks, on the result it claims
// the capo, once.
TEST_F(CapoScreens, TheBackKeyLeavesTheConfirmationWithThePicksAndClaimsTheResult) {
    for (auto& [id, capo] : SavedGame().Managers) capo.CapoNumber = 0;
    ManagerModel& spare = Capo(ConstValue::RARE, 1);
    spare.CapoNumber = 20;
    struct Copy {
        bool owned;
        int cards;
    };
    std::map<int, Copy> epics;
    for (const auto& [id, capo] : SavedGame().Managers) {
        if (capo.RarityType == ConstValue::EPIC) epics[id] = {capo.Unlocked, capo.CapoNumber};
    }
    ExchangeCapoPanelUI::instance().Show();
    game.Frames(5);
    const Node& panel = Boards().Find("Exchange");
    Tap(panel.Find("AutoSelectButton"));
    EXPECT_EQ(TextOf(panel.Find("Progress/BarText")), "20/20");
    Tap(panel.Find("ExchangeButton"));
    ASSERT_TRUE(ExchangeCapoConfirmPanelUI::instance().IsShown());

    Back();
    EXPECT_FALSE(ExchangeCapoConfirmPanelUI::instance().IsShown());
    ASSERT_TRUE(ExchangeCapoPanelUI::instance().IsShown());
    EXPECT_EQ(TextOf(panel.Find("Progress/BarText")), "20/20");
    EXPECT_EQ(spare.CapoNumber, 20);

    Tap(panel.Find("ExchangeButton"));
    Tap(Boards().Find("ExchangeConfirm").Find("ExchangeButton"));
    EXPECT_EQ(spare.CapoNumber, 0);
    ASSERT_TRUE(ExchangeCapoResultPanel::instance().IsShown());
    EXPECT_FALSE(ExchangeCapoPanelUI::instance().IsShown());

    Back();
    EXPECT_FALSE(ExchangeCapoResultPanel::instance().IsShown());
    int granted = 0;
    for (const auto& [id, before] : epics) {
        const ManagerModel& capo = SavedGame().Managers.at(id);
        if (capo.Unlocked != before.owned || capo.CapoNumber != before.cards) {
            ++granted;
            EXPECT_TRUE(before.owned ? capo.CapoNumber == before.cards + 1 : capo.Unlocked) << id;
        }
    }
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(CardExchange::instance().Claim());
}

// Four cards a row: the last row of the owned capos is filled out. The tab's badge counts who can level up now.
// The owned capos' last row is filled out with empty cells and a blank row follows; the header of those to be found
// stands 120 above where the row after the blank one would be, rows being 340 apart, with or without any to find.
TEST_F(CapoScreens, TheRosterFillsItsLastRowAndTheBadgeCountsWhoCanLevel) {
    const auto own = [](int count) {
        int owned = 0;
        for (auto& [id, capo] : SavedGame().Managers) {
            capo.Unlocked = owned < count;
            owned += capo.Unlocked;
            capo.Level = 1;
            capo.MaxLevel = 20;
        }
        return owned;
    };
    const Node& page = Scene::instance().Root().Find("Main/Tabs/Capo");
    const Node& grid = page.Find("OwnedGrid");
    const int all = static_cast<int>(SavedGame().Managers.size());
    for (const auto& [count, empty, rows] :
         {std::tuple{5, 7, 3}, {8, 4, 3}, {1, 7, 2}, {all, 4 + (4 - all % 4) % 4, 0}}) {
        ASSERT_EQ(own(count), count);
        ManagerController::instance().LoadManagers(false);
        game.Frames(2);
        int cards = 0, cells = 0;
        for (const Node* child : grid.Children()) (child->Name().starts_with("Capo_") ? cards : cells)++;
        EXPECT_EQ(cards, count);
        EXPECT_EQ(cells, empty) << count;
        const Node& header = page.Find("ToBeFound");
        EXPECT_TRUE(header.IsActiveSelf()) << count;
        const float firstRow = grid.GetChild(0).ScreenPosition().y;
        const int shownRows = rows > 0 ? rows : (count + empty) / 4;
        EXPECT_NEAR(firstRow - header.ScreenPosition().y, shownRows * 340 - 120, 0.5f) << count;
    }
    own(5);

    const Node& tab = Scene::instance().Root().Find("Main/Hud").Find("BottomBar/Capo");
    GameHandler::instance().SetCigar(0);
    GameHandler::instance().AddCigar(4);  // a level from 1 costs 5
    EXPECT_FALSE(tab.Find("Badge").IsActiveSelf());
    int shown = 0;
    for (auto& [id, capo] : SavedGame().Managers) {
        if (capo.Unlocked && shown++ >= 2) capo.Level = capo.MaxLevel;  // at the cap: cannot level
    }
    GameHandler::instance().AddCigar(1);
    EXPECT_TRUE(tab.Find("Badge").IsActiveSelf());
    EXPECT_EQ(TextOf(tab.Find("BadgeText")), "2");
}

}  // namespace
}  // namespace ostrel
