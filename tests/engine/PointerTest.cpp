/*
 * Drives taps, drags, the wheel and typed keys through the engine and checks which controls
 * answer. BuildScreen lays a canvas from XML and has its buttons append their names to `taps`, so
 * one string shows which buttons were tapped and in what order. Tap and Drag take points measured
 * from the middle of the screen with y upwards, while a pushed event carries window pixels.
 * Nothing clears `taps`, so a later expectation in a test includes what earlier taps wrote.
 */
#include "EngineFixture.h"
#include "engine/scene/Collider.h"
#include "engine/ui/DragAndDrop.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace ostrel {
namespace {

class PointerTest : public EngineFixture {
protected:
    // Every button notes its name when it is tapped.
    Node& BuildScreen(const std::string& content) {
        Node& root = Build("<Canvas>" + content + "</Canvas>");
        for (Button* button : root.GetAll<Button>())
            button->OnClick(button, [this, button] { taps += button->GetNode().Name(); });
        return root;
    }
    std::string taps;
};

TEST_F(PointerTest, TheTopmostControlTakesTheTapAndAColliderGetsItAnyway) {
    auto& house = Build(R"(<Collider polygon="-1 -1, 1 -1, 0 1"/>)").Get<Collider>();
    const Subscription heard = house.OnTap.Subscribe([&] { taps += "h"; });
    Node& root = BuildScreen(R"(<Button name="A" size="200" order="1"/><Button name="B" size="400"/>
                                <Blocker pos="150 0" size="60"/>)");
    // Both buttons lie under the middle and are counted. The collider there is not among the
    // cast's targets, although it hears the tap.
    EXPECT_EQ(Pointer::RayCast({}).size(), 2u);
    // A reaches 100 from the middle and B 200, so the four points give "hA", "A", "B" and, on the
    // blocker, nothing.
    for (const Vec2 at : {Vec2{0, 0}, {90, 90}, {-150, 0}, {150, 0}}) Tap(at);
    root.Find<Button>("A").SetInteractable(false);
    // A button that is not interactable still swallows the tap: B lies behind it here and stays
    // silent.
    Tap({90, 90});
    EXPECT_EQ(taps, "hAAB");
    // A node that takes no taps lets them through to what lies behind it.
    root.Find("A").SetTouchable(false);
    Tap({0, 0});
    EXPECT_EQ(taps, "hAABhB");
}

// A pressed button sinks to 0.95 of its size in 0.15 s, and comes back as long once the press is over.
TEST_F(PointerTest, APressedButtonSinksAndRisesByDegrees) {
    const Node& button = BuildScreen(R"(<Button name="A" size="200"/>)").Find("A");
    Send(WindowEvent::Kind::PointerDown);
    // Send lets less than the 0.15 s pass, so the scale is caught on its way. The Step that
    // follows outlasts the rest.
    EXPECT_LT(button.PressedScale(), 1);
    EXPECT_GT(button.PressedScale(), 0.95f);
    Step();
    EXPECT_FLOAT_EQ(button.PressedScale(), 0.95f);
    Send(WindowEvent::Kind::PointerUp);
    EXPECT_GT(button.PressedScale(), 0.95f);
    EXPECT_LT(button.PressedScale(), 1);
    Step();
    EXPECT_FLOAT_EQ(button.PressedScale(), 1);
    EXPECT_EQ(taps, "A");
}

TEST_F(PointerTest, ManyPointsCastAtOnceFindWhatEachFindsAlone) {
    // Equal orders that the walk decides, a small button hit from nearby, a blocker, and a point over nothing.
    BuildScreen(R"(<Button name="A" size="200"/><Button name="B" size="200"/><Button name="C" size="40" pos="150 0"/>
                   <Blocker pos="-150 0" size="100" order="2"/><Button name="D" size="300" pos="-100 0"/>)");
    // x = 125 lies 5 outside C, which begins at 130, and beyond A and B, which end at 100. The
    // origin comes twice, so a repeated point must get a full answer of its own.
    const std::vector<Vec2> points{{0, 0}, {125, 0}, {-150, 0}, {-60, 0}, {400, 400}, {0, 0}};
    const std::vector<std::vector<PointerTarget*>> all = Pointer::RayCastEach(points);
    ASSERT_EQ(all.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(all[i], Pointer::RayCast(points[i])) << "point " << i;
    // A, B and D overlap at the origin, D reaching from -250 to 50.
    EXPECT_EQ(all[0].size(), 3u);
    EXPECT_TRUE(all[4].empty());
}

TEST_F(PointerTest, ASmallButtonIsHitFromNearbyButNeverStealsFromItsNeighbour) {
    BuildScreen(R"(<Button name="A" size="40"/><Button name="B" size="40" pos="50 0"/>)");
    // A ends at 20 and B runs from 30 to 70. The tap at 10 is near B but inside A, so A takes it;
    // 100 is 30 past B and -55 is 35 past A, both near enough; -70 is 50 past A and hits nothing.
    for (const float x : {10.f, 100.f, -55.f, -70.f}) Tap({x, 0});
    EXPECT_EQ(taps, "ABA");
}

TEST_F(PointerTest, ADragScrollsWithoutTappingAndCoastsToTheEdge) {
    Node& root = BuildScreen(
        R"(<ScrollView name="List" size="400"><Stack direction="vertical" grow="true" anchor="top" stretch="x">
        <Button name="A" size="400"/><Button name="B" size="400"/></Stack></ScrollView>)");
    auto& list = root.Find<ScrollView>("List");
    // B is laid out below y = -200, where the view ends, so its clipped part must not take this
    // tap.
    Tap({0, -300});
    Drag({0, -100}, {0, 150});
    EXPECT_EQ(taps, "");
    Step(30);
    // The content is 800 high in a view of 400, so it can rise by 400 at most. The drag covers 250
    // and coasting the rest.
    EXPECT_THAT(list.Content().Position(), IsAt(0, 400));
    Tap({});
    EXPECT_EQ(taps, "B");

    // This is the middle of the window in pixels. One notch brings the content back by about 160.
    platform.Input.Push({WindowEvent::Kind::Wheel, 540, 960, 1});
    Step(30);
    EXPECT_NEAR(list.Content().Position().y, 240, 4);
}

TEST_F(PointerTest, ADropSwapsTwoCellsUnlessItIsRefused) {
    Node& root = BuildScreen(R"(<DropArea name="Area">
        <DropCell name="Left" pos="-200 0" size="150"><Button name="A" with="DragItem" size="150"/></DropCell>
        <DropCell name="Right" pos="200 0" size="150"><Button name="B" with="DragItem" size="150"/></DropCell></DropArea>)");
    bool permitted = true;
    const Subscription judge =
        root.Find<DropArea>("Area").OnDrop.Subscribe([&](DropReport& drop) { drop.Permission = permitted; });
    Drag({-200, 0}, {200, 0});
    permitted = false;
    // B lies in the left cell since the swap. This drop is refused and the next ends over no cell,
    // so B must return both times.
    Drag({-200, 0}, {200, 0});
    Drag({-200, 0}, {0, 500});
    Tap({-200, 0});
    EXPECT_EQ(taps, "B");
    EXPECT_THAT(root.Find("Right/A").ScreenPosition(), IsAt(200, 0));
}

TEST_F(PointerTest, TabsExcludeEachOtherAndAFieldTakesOnlyDigits) {
    Node& root = BuildScreen(
        R"(<Toggle name="A" radio="true" on="true" size="150"/><Toggle name="B" radio="true" pos="200 0" size="150"/>
        <NumberField name="Field" maxDigits="3" pos="0 400" size="150"><Text name="Value"/></NumberField>)");
    Tap({200, 0});
    // A second tap on the radio toggle that is already on must not switch it off.
    Tap({200, 0});
    EXPECT_FALSE(root.Find<Toggle>("A").IsOn());
    EXPECT_TRUE(root.Find<Toggle>("B").IsOn());

    auto& field = root.Find<NumberField>("Field");
    field.SetText("9");
    // The tap starts a fresh entry in place of the 9. Of "1x234" the x is dropped and the 4
    // exceeds three digits, which leaves 123; Backspace makes it 12, and Enter ends the entry, so
    // the last Backspace changes nothing.
    Tap({0, 400});
    platform.Input.Push({.kind = WindowEvent::Kind::Text, .text = "1x234"});
    Send(WindowEvent::Kind::Backspace);
    Send(WindowEvent::Kind::Enter);
    Send(WindowEvent::Kind::Backspace);
    EXPECT_EQ(field.Value(), 12);
}

}  // namespace
}  // namespace ostrel
