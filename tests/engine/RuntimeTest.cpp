/*
 * Checks how routines, events and destruction behave as time moves on, what a new engine starts
 * with, and how dates are stored and parsed. Actor is the component under test: its routines and
 * callbacks append words to `log`, so the order of the words is the order in which they ran. The
 * tests move time on themselves through Step, Send and Tap. Raising an event and parsing a date
 * need no engine, so those two tests use no fixture.
 */
#include "EngineFixture.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using Runtime = EngineFixture;

struct Actor : Component {
    // Both parameters are taken by value because a coroutine keeps its own copies across the
    // suspension. References to the callers' temporaries would dangle by the time it resumes.
    Routine Note(Wait wait, std::string word) {
        co_await wait;
        log.push_back(word);
    }
    Routine NoteTwice() {
        co_await Note(Yielders::Get(0.1f), "inner");
        log.push_back("outer");
    }
    // The count goes through a pointer to the test's own variable, so it can still be read once
    // the actor is gone. After Destroy the body runs on to its next co_await, which means the
    // component must stay valid until then; the second increment must never be reached.
    Routine DestroySelf(int* steps) {
        co_await NextFrame();
        GetNode().Destroy();
        log.push_back("still here");
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    std::vector<std::string> log;
};

struct Service : SceneSingleton<Service> {};
struct Counter : Singleton<Counter> {
    int value = 0;
};

TEST_F(Runtime, GameTimeStandsStillAtScaleZeroWhileRealTimeRuns) {
    Actor& actor = Root().CreateChild("a").Add<Actor>();
    bool ready = false;
    actor.StartRoutine(actor.Note(Yielders::Get(0.2f), "game"));
    actor.StartRoutine(actor.Note(WaitForEndOfFrame(), "end"));
    actor.StartRoutine(actor.Note(NextFrame(), "next"));
    actor.StartRoutine(actor.Note(WaitForSecondsRealtime(0.3f), "real"));
    actor.StartRoutine(actor.Note(WaitUntil([&] { return ready; }), "until"));
    actor.StartRoutine(actor.NoteTwice());
    Time::SetScale(0);
    Step(3);
    // Scale 0 holds back the two game-time waits, while three steps cover the 0.3 s of real time.
    // "next" precedes "end" although it was started later, because the end of the frame comes
    // after the routines that wait for a new one.
    EXPECT_THAT(actor.log, ElementsAre("next", "end", "real"));

    actor.log.clear();
    Time::SetScale(1);
    ready = true;
    Step(2);
    // "game" was started first but needs 0.2 s, so it comes after the 0.1 s wait. The outer
    // routine goes on in the same step in which the inner one ends.
    EXPECT_THAT(actor.log, ElementsAre("until", "inner", "outer", "game"));
}

TEST_F(Runtime, SwitchingOffEndsRoutinesAndShownSubscriptionsForGood) {
    Node& parent = Root().CreateChild("parent");
    Actor& actor = parent.CreateChild("a").Add<Actor>();
    Event<int> event;
    actor.Delay(0.1f, [&] { actor.log.push_back("delay"); });
    actor.WhileShown(event, [&] { actor.log.push_back("shown"); });
    actor.WhileAlive(event, [&](int value) { actor.log.push_back(std::to_string(value)); });
    // The parent is switched off, not the actor's own node, and that is enough to end the delay
    // and the shown subscription. Switching it on again does not revive them; the WhileAlive
    // listener alone hears the 7.
    parent.SetActive(false);
    parent.SetActive(true);
    event(7);
    Step(3);
    EXPECT_THAT(actor.log, ElementsAre("7"));
}

TEST_F(Runtime, AnObjectMayDestroyItselfInAnyOfItsCallbacks) {
    int calls = 0;
    Event<> event;
    const auto spawn = [&]() -> Actor& {
        return Build(R"(<Canvas><Button name="b" size="200"/></Canvas>)").Add<Actor>();
    };
    const auto suicide = [&](Actor& actor) {
        return [&calls, &actor] {
            actor.GetNode().Destroy();
            actor.log.push_back("still here");
            ++calls;
        };
    };

    Actor& inRoutine = spawn();
    inRoutine.StartRoutine(inRoutine.DestroySelf(&calls));
    Actor& inTween = spawn();
    // The tween and the event each get the same callback twice. The first destroys the owner, so
    // the second must be skipped, even within the same raise.
    Tween::Sequence(inTween.GetNode())
        .AppendCallback(&inTween, suicide(inTween))
        .AppendCallback(&inTween, suicide(inTween));
    Actor& inEvent = spawn();
    inEvent.WhileAlive(event, suicide(inEvent));
    inEvent.WhileAlive(event, suicide(inEvent));
    Actor& inTap = spawn();
    inTap.Bind("b", suicide(inTap));
    const Handle<Actor> handle = inTap;

    event();
    Tap({});
    event();
    // One call each from the routine, the tween, the event and the tap. A higher number would mean
    // that something ran after its owner was destroyed.
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(handle);
    const Engine::Counts counts = engine->Count();
    EXPECT_EQ(counts.Nodes + counts.Routines + counts.Tweens, 0);
}

TEST(Events, ListenersMayComeAndGoDuringARaise) {
    Event<> event;
    std::string heard;
    Subscription second, late;
    // The lambda names `first` before it has a value, which is sound since it runs only at the
    // raise. It also uses its captures after resetting its own subscription, so the event has to
    // keep a listener alive until its call returns.
    Subscription first = event.Subscribe([&] {
        heard += '1';
        second.Reset();
        first.Reset();
        late = event.Subscribe([&] { heard += '3'; });
    });
    second = event.Subscribe([&] { heard += '2'; });
    event();
    event();
    // The first raise gives only "1": the second listener is removed before its turn, and the one
    // added during the raise waits for the next, which gives "3".
    EXPECT_EQ(heard, "13");
}

TEST_F(Runtime, ANewEngineStartsAfreshAndReplaysItsSeed) {
    Counter::instance().value = 5;
    EXPECT_FALSE(Service::Exists());
    // The first call to Instance creates the service on a node named after its type, and later
    // calls return that same one.
    EXPECT_EQ(Service::Instance().GetNode().Name(), "Service");
    EXPECT_EQ(&Service::Instance(), &Service::Instance());
    const int drawn = Random::Range(0, 1'000'000);

    engine.reset();
    engine.emplace(platform);
    EXPECT_EQ(Counter::instance().value, 0);
    EXPECT_FALSE(Service::Exists());
    // Each number is the first that the test draws from its engine, so equal seeds must give equal
    // numbers. The wide range makes a chance match unlikely.
    EXPECT_EQ(Random::Range(0, 1'000'000), drawn);
}

TEST_F(Runtime, TheBackgroundStopsTimeAndAMinimisedWindowDoesNot) {
    Send(WindowEvent::Kind::Background);
    Step(5);
    Send(WindowEvent::Kind::Foreground);
    EXPECT_EQ(Time::Elapsed(), 0);
    Send(WindowEvent::Kind::Minimised);
    EXPECT_GT(Time::Elapsed(), 0);
}

TEST_F(Runtime, ALocalDateIsSavedAsItReadsAndStampedAsItsUtcInstant) {
    platform.Time.OffsetSeconds = 7200;
    const DateTime noon(2000, 1, 1, 12, 0, 0, DateTimeKind::Local);
    const std::uint64_t noonTicks = 630'823'248'000'000'000, localBit = std::uint64_t{1} << 63;
    EXPECT_EQ(noon.ToRaw(), localBit | noonTicks);
    // A tick is 100 ns, so the offset of 7200 s is 72,000,000,000 ticks. The raw form keeps the
    // local reading, while the binary form subtracts the offset; both mark a local date in the top
    // bit.
    EXPECT_EQ(static_cast<std::uint64_t>(noon.ToBinary()), localBit | (noonTicks - 72'000'000'000));

    const std::int64_t stamp = noon.ToBinary();
    platform.Time.OffsetSeconds = -3600;
    // The stamp holds 10:00 UTC, which reads as 09:00 at an offset of minus one hour.
    EXPECT_EQ(DateTime::FromBinary(stamp)->ToString(), "2000-01-01T09:00:00");
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1));
}

TEST(Dates, OnlyAnExactHttpDateIsRead) {
    const auto leapDay = DateTime::ParseHttpDate("Tue, 29 Feb 2028 23:59:58 GMT");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->ToString(), "2028-02-29T23:59:58");
    EXPECT_EQ(leapDay->DayOfYear(), 60);
    // Each text breaks one rule. 29 February 2027 would roll over to 1 March, which is a Monday,
    // so the weekday alone would not expose it; the year 0000 likewise comes with its right
    // weekday.
    for (const char* text :
         {"", "Mon, 29 Feb 2028 23:59:58 GMT", "Mon, 29 Feb 2027 00:00:00 GMT", "Tue, 29 Feb 2028 24:00:00 GMT",
          "Tue, 29 Fob 2028 00:00:00 GMT", "Tue, 29 Feb 2028 23:59:58 UTC", "Sat, 01 Jan 0000 00:00:00 GMT"}) {
        EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
    }
}

}  // namespace
}  // namespace ostrel
