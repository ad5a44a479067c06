/*
 * Checks how the login calendar turns two stored counters, days banked and days received, into a
 * page of day states, and what a collect pays. The fixture fills the shared config with rewards,
 * and the tests set the counters through the preferences before they question the calendar. The
 * position follows the received count, and a collect moves one day from banked to received. The
 * last test turns to the board itself, which has to wait its turn among other boards.
 */
#include "engine/runtime/Application.h"
#include "engine/scene/Prefab.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/progress/LoginCalendar.h"
#include "game/progress/ui/LoginCalendarUI.h"
#include "platform/Preferences.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using Status = LoginCalendar::DayStatus;

// Thirty days, each paying its number modulo nine, plus one, in diamonds.
class Calendar : public ProgressGame {
protected:
    Calendar() {
        for (int day = 1; day <= 30; ++day) Rewards()[static_cast<std::uint8_t>(day)] = RewardOf(day);
    }
    // Hands out the live map by reference, so a test that clears it takes the days away from the
    // calendar too.
    static std::map<std::uint8_t, int>& Rewards() { return Config::instance().m_LoginCalendarConfig.m_RewardMap; }
    // Day 5 pays 6 and day 30 pays 30 % 9 + 1 = 4. Neighbouring days pay different sums, so a
    // collect that paid the day before or after would show.
    static int RewardOf(int day) { return day % 9 + 1; }
    static void Bank(int available, int received) {
        Prefs().SetInt(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD, available);
        Prefs().SetInt(ConstKeyPrefs::NUMBER_LOGIN_REWARD_RECEIVED, received);
    }
    static std::vector<Status> Statuses() {
        std::vector<Status> statuses;
        for (const LoginCalendar::Day& day : LoginCalendar::CurrentPage()) statuses.push_back(day.Status);
        return statuses;
    }
};

TEST_F(Calendar, ANewPlayerHasTheFirstDayToCollect) {
    Bank(1, 0);
    const std::vector<LoginCalendar::Day> page = LoginCalendar::CurrentPage();
    ASSERT_EQ(page.size(), 28u);
    EXPECT_EQ(page[0].Status, Status::Today);
    EXPECT_EQ(page[0].RewardId, RewardOf(1));
    EXPECT_EQ(std::ranges::count(Statuses(), Status::Ahead), 27);

    // The position is the same as above; only the banked count decides between Today and Ahead.
    Bank(0, 0);
    EXPECT_EQ(LoginCalendar::CurrentPage()[0].Status, Status::Ahead) << "nothing is banked";
}

// The second page holds only the two days that are configured beyond the first 28.
TEST_F(Calendar, TheSecondPageHoldsTheLastDays) {
    // With 29 days received the next one is day 30, at index 29 - 28 = 1 of the second page.
    Bank(1, 29);
    EXPECT_EQ(LoginCalendar::Position(), 29);
    const std::vector<LoginCalendar::Day> page = LoginCalendar::CurrentPage();
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].Status, Status::Collected);
    EXPECT_EQ(page[1].Status, Status::Today);
    EXPECT_EQ(page[1].RewardId, RewardOf(30));

    EXPECT_TRUE(LoginCalendar::Collect());
    EXPECT_EQ(Diamonds(), RewardOf(30));
    // Round again from the first day.
    EXPECT_EQ(LoginCalendar::Position(), 0);
    EXPECT_EQ(LoginCalendar::CurrentPage().size(), 28u);
    EXPECT_EQ(std::ranges::count(Statuses(), Status::Ahead), 28);
}

TEST_F(Calendar, BankedDaysArePaidOneAtATimeInOrder) {
    Bank(3, 4);
    int expected = 0;
    // Four days are received, so payment starts at day 5: 6, 7 and 8 diamonds, which add up to 6,
    // 13 and 21.
    for (int day = 5; day <= 7; ++day) {
        EXPECT_TRUE(LoginCalendar::Collect());
        expected += RewardOf(day);
        EXPECT_EQ(Diamonds(), expected);
    }
    EXPECT_EQ(LoginCalendar::Available(), 0);
    EXPECT_FALSE(LoginCalendar::Collect());
    EXPECT_EQ(Diamonds(), expected);
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::NUMBER_LOGIN_REWARD_RECEIVED), 7);
    EXPECT_EQ(Statuses()[6], Status::Collected);
    EXPECT_EQ(Statuses()[7], Status::Ahead);
}

TEST_F(Calendar, WithoutDaysAPressUsesABankedDayAndPaysNothing) {
    Rewards().clear();
    Bank(2, 5);
    EXPECT_TRUE(LoginCalendar::CurrentPage().empty());
    EXPECT_TRUE(LoginCalendar::Collect());
    EXPECT_EQ(LoginCalendar::Available(), 1);
    EXPECT_EQ(Diamonds(), 0);
}

// A new day's calendar comes after the boards that loading opened before it, such as a new rank's, which holds the
// back key until it is confirmed: over that one, the calendar could be closed by no key.
TEST_F(Calendar, TheCalendarWaitsForTheBoardsThatAreOpen) {
    Bank(1, 0);
    platform.Disk.SetResource("Prefabs/TestCalendar.xml", R"(<Canvas name="Boards">
        <Node name="NewRank" with="Board" active="false"/>
        <Node name="Calendar" with="LoginCalendarUI" active="false">
          <Node name="Days"/><Button name="CollectButton" size="100 100"/><Button name="RuleButton" size="100 100"/>
          <Text name="TotalDaysText" size="300 50"/><Text name="AvailableText" size="300 50"/>
        </Node>
    </Canvas>)");
    Node& boards = Instantiate("Prefabs/TestCalendar", Scene::instance().Root());
    Board& rank = boards.Find<Board>("NewRank");
    rank.Show();
    // The request is raised once, while the other board stands, and is not repeated after that
    // board hides: it has to stay pending until a later frame can serve it.
    PersistData::OnShowLoginCalendar();
    engine->Frame(0.1f);
    EXPECT_FALSE(LoginCalendarUI::instance().IsShown());
    rank.Hide();
    engine->Frame(0.1f);
    EXPECT_TRUE(LoginCalendarUI::instance().IsShown());
}

}  // namespace
}  // namespace ostrel
