/*
 * Runs the game's clock on a headless platform whose device time, network and window events the
 * tests control. A test usually sets the server's answer, starts TimeUtil, steps some frames and
 * compares TimeUtil::Now() with the device's local time. Three behaviours are told apart: without
 * a usable answer the clock follows the device, after one within a minute it follows monotonic
 * time, and after one further off it counts game time from the answer. The last tests cover stored
 * time stamps and Unix time.
 */
#include <cstdio>

#include "HubFixture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/Game.h"
#include "game/core/framework/TimeUtil.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

namespace ostrel {
namespace {

// The form of a web server's date header.
std::string HttpDate(DateTime utc) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Whole seconds of the day, with the fraction dropped: 09:30:15 gives 34215, which splits into
    // 34215 / 3600 = 9, 34215 / 60 % 60 = 30 and 34215 % 60 = 15.
    const auto seconds = static_cast<int>(utc.TimeOfDay().Ticks / TICKS_PER_SECOND);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[static_cast<int>(utc.DayOfWeek())],
                  utc.Day(), MONTHS[utc.Month() - 1], utc.Year(), seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

class Clock : public HubFixture {
protected:
    Clock() {
        platform.Time.OffsetSeconds = 3600;  // The device is an hour ahead of UTC.
        GameSettings::instance().ClockUrl = "http://127.0.0.1/";
    }

    DateTime DeviceUtc() const { return DateTime(platform.Time.Utc, DateTimeKind::Utc); }
    // The 3600 repeats the offset set in the constructor, so the two have to change together.
    DateTime Local(DateTime utc) const { return DateTime(utc.Ticks() + 3600 * TICKS_PER_SECOND, DateTimeKind::Local); }
    // The web site's clock runs that far from the device's.
    void Answer(double secondsApart) {
        // The date is worked out when a request comes in, so it follows the device's time at that
        // moment and not at the call of Answer.
        platform.Network.Server = [this, secondsApart](const HttpRequest&) {
            return HttpResponse{"", 200, {{"date", HttpDate(DeviceUtc().AddSeconds(secondsApart))}}, ""};
        };
    }
    // An answer meant for the first request must be set before this call, as the frame run here
    // may already send it.
    void StartClock() {
        Root().CreateChild("clock").Add<TimeUtil>();
        Step();
    }
    // A frame of length zero delivers the event without game time passing, which lets the tests
    // compare times exactly around it.
    void Send(WindowEvent::Kind kind) {
        platform.Input.Push({kind});
        engine->Frame(0);
    }
    // Seconds from what the device says to the game's clock.
    double Ahead() const { return (TimeUtil::Now() - Local(DeviceUtc())).TotalSeconds(); }
};

TEST_F(Clock, OfflineItTakesTheDevicesWordAndAsksOnceTheDeviceIsOnline) {
    StartClock();
    EXPECT_EQ(TimeUtil::Now(), Local(DeviceUtc()));
    EXPECT_EQ(TimeUtil::Now().Kind(), DateTimeKind::Local);
    // The player moves the date on, and the offline game follows.
    platform.Time.Utc += 86'400 * TICKS_PER_SECOND;
    EXPECT_EQ(TimeUtil::Now(), Local(DeviceUtc()));

    Answer(1000);
    // With the frame from StartClock these make 25.1 seconds, short of the retry; the 60 frames
    // after them bring 31.1.
    Step(250);
    EXPECT_TRUE(platform.Network.Requests.empty()) << "the first retry comes 30 seconds after the start";
    Step(60);
    ASSERT_EQ(platform.Network.Requests.size(), 1u);
    EXPECT_EQ(platform.Network.Requests[0].url, "http://127.0.0.1/");
    EXPECT_FLOAT_EQ(platform.Network.Requests[0].timeoutSeconds, 4);
    EXPECT_FALSE(platform.Network.Requests[0].postBody);
    Step(400);
    EXPECT_EQ(platform.Network.Requests.size(), 1u) << "one request a run";
    // Game time and device time advance together here, so the gap lasts through the 40 seconds of
    // stepping. It is not compared exactly because the header carries whole seconds.
    EXPECT_NEAR(Ahead(), 1000, 0.5);
}

TEST_F(Clock, WithoutAnAddressItNeverAsks) {
    GameSettings::instance().ClockUrl.clear();
    Answer(1000);
    StartClock();
    // Forty seconds, well past the retry at 30 that a clock with an address would make.
    Step(400);
    EXPECT_TRUE(platform.Network.Requests.empty());
    EXPECT_EQ(TimeUtil::Now(), Local(DeviceUtc()));
}

TEST_F(Clock, AgreeingWithinAMinuteItFollowsTheMonotonicClockAndRemembersSo) {
    Answer(59);
    StartClock();
    Step(5);
    EXPECT_EQ(Prefs().GetInt("TwoTimeUsing"), 1);
    const DateTime before = TimeUtil::Now();
    // The 59 seconds of difference are not added: the clock goes on from the device's own time.
    EXPECT_NEAR((before - Local(DeviceUtc())).TotalSeconds(), 0, 0.01);
    // Setting the device's date does not move the game's clock; time that passes does.
    platform.Time.Utc += 86'400 * TICKS_PER_SECOND;
    Step(10);
    EXPECT_NEAR((TimeUtil::Now() - before).TotalSeconds(), 1, 0.01);
}

TEST_F(Clock, DisagreeingItCountsGameTimeFromTheAnswerOnly) {
    Answer(65);
    platform.Network.LatencySeconds = 2;
    StartClock();
    Step(20);  // The answer, stamped as it was sent, arrives after two seconds.
    EXPECT_EQ(Prefs().GetInt("TwoTimeUsing"), 0);
    Step(10);
    // 65 seconds ahead of the device when it was sent, and one second of play since it arrived, in which the device
    // has moved on by three.
    EXPECT_NEAR(Ahead(), 65 + 1 - 3, 0.15);
    const DateTime answered = TimeUtil::Now();

    // A paused game stands still.
    Time::SetScale(0);
    // These frames still move the device on by five seconds; the scale of zero is what holds the
    // game's clock.
    Step(50);
    EXPECT_EQ(TimeUtil::Now(), answered);
    Time::SetScale(1);

    // The player's date does not count, game time does.
    platform.Time.Utc -= 7 * 86'400 * TICKS_PER_SECOND;
    Step(10);
    EXPECT_NEAR((TimeUtil::Now() - answered).TotalSeconds(), 1, 0.01);
}

TEST_F(Clock, ATimeInTheBackgroundIsAddedInWholeSecondsOnReturn) {
    Answer(500);
    StartClock();
    Step(5);
    const DateTime before = TimeUtil::Now();
    Send(WindowEvent::Kind::Background);
    platform.Time.Advance(0.9);
    Send(WindowEvent::Kind::Foreground);
    EXPECT_EQ(TimeUtil::Now(), before);

    // The 0.9 seconds dropped above are not carried over: added to these 3600.4 they would make
    // 3601.
    Send(WindowEvent::Kind::Background);
    platform.Time.Advance(3600.4);
    Send(WindowEvent::Kind::Foreground);
    EXPECT_EQ((TimeUtil::Now() - before).TotalSeconds(), 3600);
}

TEST_F(Clock, AStoredChoiceOfTheMonotonicClockHoldsWithoutAnyNetwork) {
    Prefs().SetInt("TwoTimeUsing", 1);
    StartClock();
    const DateTime before = TimeUtil::Now();
    // No server is set, so the stored 1 alone decides: the date jumps three days while the clock
    // gains the one second of ten frames.
    platform.Time.Utc += 3 * 86'400 * TICKS_PER_SECOND;
    Step(10);
    EXPECT_NEAR((TimeUtil::Now() - before).TotalSeconds(), 1, 0.01);
}

TEST_F(Clock, AnAnswerWithoutAUsableDateLeavesTheDeviceTime) {
    const std::vector<HttpResponse> answers = {
        {"", 200, {}, ""},
        {"", 200, {{"date", ""}}, ""},
        {"", 200, {{"date", "Tue, 04 Jan 2027 09:00:00 GMT"}}, ""},  // A Monday.
        {"", 200, {{"date", "2027-01-04T09:00:00"}}, ""},
        {"Could not resolve host", 0, {}, ""},
    };
    for (const HttpResponse& answer : answers) {
        // A clock asks once a run, so each answer needs a new engine and a new TimeUtil.
        engine.reset();
        engine.emplace(platform);
        // Set again after the engine is rebuilt, so that a case does not depend on the setting
        // outliving the old engine.
        GameSettings::instance().ClockUrl = "http://127.0.0.1/";
        platform.Network.Server = [answer](const HttpRequest&) { return answer; };
        // Moving the device on makes a time left over from the case before differ from the one
        // expected now.
        platform.Time.Utc += 1000 * TICKS_PER_SECOND;
        StartClock();
        Step(5);
        EXPECT_EQ(platform.Network.Requests.size(), 1u);
        platform.Network.Requests.clear();
        EXPECT_EQ(TimeUtil::Now(), Local(DeviceUtc())) << answer.error << answer.headers.size();
    }
}

TEST_F(Clock, AStampThatIsNoNumberOrNoDateCountsAsAbsent) {
    const DateTime fallback(2001, 2, 3);
    // The whole text has to be a number: a leading space, a trailing letter or more digits than 64
    // bits hold are refused. The last one does parse, but its ticks are out of range.
    const std::vector<std::string> broken = {
        "0", "", "soon", "12x", " 12", "99999999999999999999", "4611686018427387903" /* ticks past the year 9999 */};
    for (const std::string& text : broken) {
        Prefs().SetString("stamp", text);
        EXPECT_EQ(TimeUtil::ReadTimeStamp("stamp", fallback), fallback) << text;
    }
    EXPECT_EQ(TimeUtil::ReadTimeStamp("absent", fallback), fallback);

    const DateTime moments[] = {DateTime(2027, 1, 4, 9, 30, 15), DateTime(2027, 1, 4, 9, 30, 15, DateTimeKind::Utc),
                                DateTime(2027, 6, 1, 23, 0, 0, DateTimeKind::Local), TimeUtil::FirstTime()};
    // The kind has to survive the round trip as well as the time, so it is checked on its own.
    for (const DateTime moment : moments) {
        TimeUtil::WriteTimeStamp("stamp", moment);
        const DateTime read = TimeUtil::ReadTimeStamp("stamp", fallback);
        EXPECT_EQ(read, moment) << moment.ToString();
        EXPECT_EQ(read.Kind(), moment.Kind());
    }
    // A local time is stored as its UTC instant, with the kind in the top bits.
    TimeUtil::WriteTimeStamp("stamp", DateTime(1, 1, 1, 2, 0, 0, DateTimeKind::Local));
    // Two o'clock less the device's offset of one hour leaves 3600 seconds of ticks. The kind, 2,
    // lands on the sign bit, so the text holds a negative number.
    EXPECT_EQ(Prefs().GetString("stamp"),
              std::to_string(static_cast<std::int64_t>((std::uint64_t{2} << 62) | (3600 * TICKS_PER_SECOND))));
}

TEST_F(Clock, UnixTimeCountsMillisecondsOfTheWallClock) {
    // The device's offset plays no part: taking the hour off would give -3599000 here instead of
    // 1000.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 1)), 1000);
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59)), -1000);
}

}  // namespace
}  // namespace ostrel
