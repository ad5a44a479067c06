/*
 * Builds small scenes from XML and checks the nodes, positions, texts and draw lists that come of
 * them. A prefab is read and expanded into a blueprint, instantiated under the root, laid out, and
 * turned by BuildFrame into batches and vertices, and the tests look in at each of these stages.
 * Node positions are measured from the middle of a 1080 by 1920 screen with y upwards, whereas
 * draw list positions are pixels from the top left with y downwards. Tests that build several
 * scenes in turn clear the root or restart the engine where leftovers would change the result.
 */
#include <memory>

#include "EngineFixture.h"
#include "backends/headless/MemoryFiles.h"
#include "backends/host/HostXml.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Canvas.h"

namespace ostrel {
namespace {

using SceneTest = EngineFixture;

TEST_F(SceneTest, AnIncludeTakesParametersOverridesAndChildren) {
    // The param attributes declare the parameters and their defaults. The node marked as slot
    // receives the children that the including tag encloses.
    platform.Disk.SetResource("Prefabs/Parts/Sign.xml", R"(
        <Node param.word="none" param.extra="" size="10">
          <Text name="Word" text="{word} {0}"/><Node name="Extra" if="{extra}"/><Node name="Hook" slot="true"/>
        </Node>)");
    Node& root = Build(R"(<Node><Parts.Sign name="A" word="hello" size="30"><Node name="Hung"/></Parts.Sign>
                                <Parts.Sign name="B" extra="yes"/></Node>)");
    // Only declared parameters are filled in, so {0} stays in the text as it is.
    EXPECT_EQ(root.Find<Text>("A/Word").GetText(), "hello {0}");
    EXPECT_EQ(root.Find<Text>("B/Word").GetText(), "none {0}");
    // The size on the including tag overrides the 10 on the prefab's own root.
    EXPECT_EQ(root.Find("A").Size().x, 30);
    EXPECT_EQ(root.Find("Hung").Parent()->Name(), "Hook");
    // A was given no `extra`, and its empty default makes the condition false, so the node is not
    // created at all.
    EXPECT_FALSE(root.TryFind("A/Extra"));
    EXPECT_TRUE(root.TryFind("B/Extra"));
}

TEST_F(SceneTest, ABrokenPrefabNamesItsFault) {
    // The first case also pins the line number, as the bad tag stands on the second line. A dot in
    // a tag becomes a slash in the path, so No.Such is sought as Prefabs/No/Such.xml.
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Imgae/></Node>", ".xml:2: unknown component Imgae"},
        {R"(<Node szie="1"/>)", "unknown attribute szie"},
        {R"(<Node pos="a b"/>)", "pos must be numbers"},
        {"<Node><No.Such/></Node>", "Prefabs/No/Such.xml"},
        {R"(<NumberField name="Field"/>)", "Field has no child Value"},
        {"<Node>", ".xml"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Build(test.first); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(test.second)));
    }
}

// What a prefab's first use finds expanded ahead, from files of the expansion's own, is what it builds, and the prefabs
// that it includes are not read again. One whose expansion failed is expanded again, and fails only as it would have.
TEST_F(SceneTest, APrefabExpandedAheadIsTakenUpByItsFirstUse) {
    const std::string top = "Prefabs/Ahead/Top", part = "Prefabs/Ahead/Part";
    // The literal word at the end of the text tells which set of files a part came from, "ahead"
    // or "disk"; the parameter before it tells who included it.
    const auto partXml = [](const std::string& word) {
        return R"(<Node param.word=""><Text name="Word" text="{word} )" + word + R"("/></Node>)";
    };
    const auto expandAhead = [&](bool withPart) {
        auto files = std::make_shared<MemoryFiles>();
        files->SetResource(top + ".xml", R"(<Node><Ahead.Part name="P" word="top"/></Node>)");
        files->SetResource(part + ".xml", withPart ? std::optional(partXml("ahead")) : std::nullopt);
        // The lambda shares ownership of the files and the XML reader, so they live as long as it
        // does, even after expandAhead has returned.
        Blueprint::ExpandAhead(top, [files, xml = std::make_shared<HostXml>()](std::string_view prefab) {
            return Application::LoadXml(prefab, *files, *xml);
        });
    };
    const auto word = [&](const std::string& prefab) {
        Node& built = Instantiate(prefab, Root());
        return built.Find<Text>(prefab == top ? "P/Word" : "Word").GetText();
    };
    // Each case needs a prefab's first use, so the engine and what it has already expanded are
    // dropped. The platform stays, and its disk files with it.
    const auto restart = [&] {
        engine.reset();
        engine.emplace(platform);
    };
    platform.Disk.SetResource(top + ".xml", R"(<Node><Ahead.Part name="P" word="top"/></Node>)");
    platform.Disk.SetResource(part + ".xml", partXml("disk"));

    expandAhead(true);
    EXPECT_EQ(word(top), "top ahead");
    // The part was expanded ahead along with the top, so it is not read from the disk even when
    // used by itself. Its parameter is empty by default, hence the leading space.
    EXPECT_EQ(word(part), " ahead");

    // Another prefab's first use leaves it waiting.
    restart();
    expandAhead(true);
    // The part is used before the top here, so it comes from the disk. The top still gets the part
    // that was expanded with it.
    EXPECT_EQ(word(part), " disk");
    EXPECT_EQ(word(top), "top ahead");

    restart();
    expandAhead(false);
    // The files used ahead lack the part, so that expansion fails without a sound. The first use
    // expands the prefab again from the disk, where the part exists.
    EXPECT_EQ(word(top), "top disk");

    restart();
    platform.Disk.SetResource(part + ".xml", std::nullopt);
    expandAhead(false);
    // With the part missing on the disk too, the fault appears at the first use and names the
    // file.
    EXPECT_THAT([&] { word(top); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Prefabs/Ahead/Part.xml: there is no such")));
}

TEST_F(SceneTest, AnchorsLayoutsAndTheCameraPlaceNodesOnTheScreen) {
    Node& root = Build(R"(<Node><Camera name="Eye" pos="1 0"/><Node name="House" pos="3 2"/>
      <Canvas><Node name="Corner" anchor="top-left" pos="10 -10" size="100"/>
        <Stack size="1000 100" spacing="20"><Node name="A" size="100"/><Node name="B" size="200"/></Stack>
        <Grid name="Grid" size="300 0" anchor="top" cell="100" columns="2" grow="true"><Node/><Node/><Node name="C"/></Grid>
      </Canvas></Node>)");
    root.Find<Camera>("Eye").OrthographicSize = 4.8f;
    // Half the screen's height, 960 pixels, shows 4.8 units, so a unit is 200 pixels. The house is
    // 2 to the right of the camera and 2 above it, which gives 400 both ways.
    EXPECT_THAT(root.Find("House").ScreenPosition(), IsAt(400, 400));
    // The top-left corner is at (-540, 960). The offset of (10, -10) and half the size of 100 lead
    // to the centre.
    EXPECT_THAT(root.Find("Corner").ScreenBounds().Centre(), IsAt(-480, 900));
    // The row is 100 + 20 + 200 = 320 wide and centred, so it begins at -160 and A's middle is 50
    // further.
    EXPECT_THAT(root.Find("A").ScreenPosition(), IsAt(-110, 0));
    // Two columns of 100 are centred in the width of 300, so the first has its middle at -50. C
    // opens the second row, 150 below the top edge at 960.
    EXPECT_THAT(root.Find("C").ScreenPosition(), IsAt(-50, 810));
    EXPECT_EQ(root.Find("Grid").Size().y, 200);
    root.Find("A").SetActive(false);
    // An inactive child takes neither room nor spacing, so B is centred alone.
    EXPECT_THAT(root.Find("B").ScreenPosition(), IsAt(0, 0));
}

TEST_F(SceneTest, PiecesShareABatchOnlyWhereNothingLiesBetween) {
    const auto batches = [&](const std::string& middle) {
        Root().DestroyChildren();
        Build(R"(<Canvas><Image sprite="box"/><Image sprite="panel" )" + middle +
              R"(/><Image sprite="box"/></Canvas>)");
        return engine->BuildFrame().batches.size();
    };
    // At the middle, the panel lies between the two boxes and parts them. Moved aside, or lifted
    // to a later layer, it lets them share a batch; far off the screen it is not drawn at all.
    EXPECT_EQ(batches(R"(pos="0 0")"), 3u);
    EXPECT_EQ(batches(R"(pos="300 0")"), 2u);
    EXPECT_EQ(batches(R"(layer="Popup")"), 2u);
    EXPECT_EQ(batches(R"(pos="3000 0")"), 1u);
}

// A name that no sprite has gives none, and each asking writes the name to the developer's log once.
TEST_F(SceneTest, AMissingSpriteIsNoneAndLogsItsNameEachTimeItIsAsked) {
    EXPECT_EQ(Sprites::Get("box")->Name, "box");
    EXPECT_TRUE(platform.DeveloperLines.empty());
    Image& image = Build(R"(<Image sprite="box"/>)").Get<Image>();
    image.SetSprite("icon_star_9");
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(Sprites::Get("icon_star_9"), nullptr);
    EXPECT_EQ(platform.DeveloperLines,
              (std::vector<std::string>{"NULLLLLLLLLLL : icon_star_9", "NULLLLLLLLLLL : icon_star_9"}));
    // Find asks quietly: neither the log nor the list of faults grows.
    EXPECT_EQ(Sprites::Find("icon_star_9"), nullptr);
    EXPECT_EQ(platform.DeveloperLines.size(), 2u);
    EXPECT_EQ(platform.ContentFaults.size(), 2u);
}

TEST_F(SceneTest, WhatLiesUnderAnOpaquePictureOverTheWholeScreenIsNotPaintedButItsPagesAreNamed) {
    const int box = Sprites::Get("box")->Texture, panel = Sprites::Get("panel")->Texture,
              ground = Sprites::Get("ground")->Texture;
    const DrawState boxPage{box, false, false, {}};
    struct Case {
        std::string cover;
        std::vector<int> painted;
        std::vector<DrawState> hidden;
    };
    // The lower box may be skipped only if the cover is opaque and leaves no pixel of the screen
    // free. The ground is kept square unless told otherwise, so 2000 by 3000 still gives a square
    // of 2000, enough for 1080 by 1920. An alpha of F0, additive blending or 80 pixels of missing
    // width each keep the box painted. In the last case the cover is a box itself, hides nothing
    // and joins the lower one in a single batch.
    for (const Case& test : std::vector<Case>{
             {R"(sprite="ground" stretch="both" fit="cover")", {ground, panel}, {boxPage}},
             {R"(sprite="ground" size="2000 3000")", {ground, panel}, {boxPage}},
             // Kept square, it leaves bands above and below.
             {R"(sprite="ground" stretch="both")", {box, ground, panel}, {}},
             {R"(sprite="ground" stretch="both" fit="cover" color="#FFFFFFF0")", {box, ground, panel}, {}},
             {R"(sprite="ground" stretch="both" fit="cover" additive="true")", {box, ground, panel}, {}},
             {R"(sprite="ground" size="1000 1920" fit="stretch")", {box, ground, panel}, {}},
             {R"(sprite="box" stretch="both" fit="cover")", {box, panel}, {}},
         }) {
        Root().DestroyChildren();
        Build(R"(<Canvas><Image sprite="box" size="200 200"/><Image )" + test.cover +
              R"(/><Image sprite="panel" size="200 200"/></Canvas>)");
        const DrawList& frame = engine->BuildFrame();
        std::vector<int> painted;
        for (const DrawBatch& batch : frame.batches) painted.push_back(batch.state.texture);
        EXPECT_EQ(painted, test.painted) << test.cover;
        EXPECT_EQ(frame.hidden, test.hidden) << test.cover;
    }
}

TEST_F(SceneTest, ATextUnderAPictureOverTheWholeScreenIsPaintedOnlyOnceThePictureGoes) {
    Node& root = Build(R"(<Canvas><Text fontSize="40" text="abcd" size="200 50"/>
        <Image name="Cover" sprite="ground" stretch="both" fit="cover"/><Text fontSize="40" text="ef" size="200 50"/>
        </Canvas>)");
    // The cover's quad, and the two glyphs over it.
    EXPECT_EQ(engine->BuildFrame().vertices.size(), 4u * 3);
    // A second frame without changes must leave the text out as well.
    EXPECT_EQ(engine->BuildFrame().vertices.size(), 4u * 3);
    root.Find("Cover").SetActive(false);
    // Without the cover, the four glyphs of the first text and the two of the second are drawn, at
    // four vertices each.
    EXPECT_EQ(engine->BuildFrame().vertices.size(), 4u * 6);
    root.Find("Cover").SetActive(true);
    EXPECT_EQ(engine->BuildFrame().batches.size(), 2u);
    EXPECT_EQ(engine->BuildFrame().vertices.size(), 4u * 3);
}

TEST_F(SceneTest, FillAndClippingCutThePictureWithItsTexture) {
    Build(R"(<Canvas><Node clip="true" size="100 50"><Image sprite="box" amount="0.25"/></Node></Canvas>)");
    const std::vector<Vertex>& quad = engine->BuildFrame().vertices;
    ASSERT_EQ(quad.size(), 4u);
    // The picture is 100 square around (540, 960), so a quarter of its width ends at 490 + 25 =
    // 515. The clip is 50 high and ends at 985, which is 75 of the picture's 100 downwards, hence
    // the texture position (0.25, 0.75).
    EXPECT_THAT((Vec2{quad[2].x, quad[2].y}), IsAt(515, 985));
    EXPECT_THAT((Vec2{quad[2].u, quad[2].v}), IsAt(0.25, 0.75));
}

// A sprite clear outside its reach says where its quad may show, in the draw list's pixels; one not drawn says nothing.
TEST_F(SceneTest, ASpriteTellsTheDrawListWhereItsQuadMayShow) {
    Build(R"(<Canvas><SpriteRenderer sprite="box" pos="-200 0"/><SpriteRenderer sprite="beam"/>
             <SpriteRenderer sprite="beam" pos="3000 0"/></Canvas>)");
    const DrawList& frame = engine->BuildFrame();
    // Two quads of four vertices: the beam at x = 3000 is off the screen and adds neither vertices
    // nor a reach.
    ASSERT_EQ(frame.vertices.size(), 8u);
    ASSERT_EQ(frame.reaches.size(), 1u);
    const QuadReach& reach = frame.reaches[0];
    // The box comes first with vertices 0 to 3 and has no reach of its own, so the single reach
    // belongs to the beam's quad.
    EXPECT_EQ(reach.firstVertex, 4);
    ASSERT_EQ(reach.cornerCount, 3);
    const auto corner = [&](int index) {
        const DrawList::Corner& at = frame.reachCorners.at(reach.firstCorner + index);
        return Vec2{at.x, at.y};
    };
    EXPECT_THAT(corner(0), IsAt(540, 910));
    EXPECT_THAT(corner(1), IsAt(590, 1010));
    EXPECT_THAT(corner(2), IsAt(490, 1010));
}

TEST_F(SceneTest, ParticlesBurstAndDieOut) {
    auto& sparks = Build(R"(<ParticleSystem sprites="box" burst="5" life="0.25"/>)").Get<ParticleSystem>();
    sparks.Play();
    // Two steps stay within the life of 0.25 s, with five particles of four vertices each; the
    // third step passes it.
    Step(2);
    EXPECT_EQ(engine->BuildFrame().vertices.size(), 20u);
    Step();
    EXPECT_EQ(sparks.Count(), 0);
}

// Each character of the test font is half its size wide.
TEST_F(SceneTest, ATextShrinksThenWrapsThenOverflows) {
    struct Case {
        const char *text, *box;
        Vec2 measured;
        bool overflows;
    };
    // The largest size from 20 to 40 that fits is taken, on one line or wrapped. Nine characters
    // at 40 are 180 wide; a width of 145 allows 32, since 9 * 16 = 144, and colour tags take no
    // room. Each further line adds 1.18 of the size, so two lines at 22 are 47.96 high and at 23
    // would exceed 50. In the last case even three lines at 20 need 67.2, so the text overflows.
    const Case cases[] = {
        {"abcd efgh", "200 50", {180, 40}, false},
        {"&lt;color=red>abcd&lt;/color> efgh", "145 50", {144, 32}, false},
        {"abcd efgh", "80 50", {44, 47.96f}, false},
        {"abcd efgh", "100 100", {80, 87.2f}, false},
        {"abcd efgh ijkl", "50 50", {40, 67.2f}, true},
    };
    for (const Case& test : cases) {
        const std::string xml =
            std::string(R"(<Text fontSize="40" minSize="20" text=")") + test.text + "\" size=\"" + test.box + "\"/>";
        const Text& text = Build(xml).Get<Text>();
        EXPECT_THAT(text.MeasuredSize(), IsAt(test.measured.x, test.measured.y)) << xml;
        EXPECT_EQ(text.Overflows(), test.overflows) << xml;
    }
}

TEST_F(SceneTest, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    Node& root = Build(R"(<Node><Text name="A" key="hello"/><Text name="B" key="hello"/></Node>)");
    // Giving B a text of its own cuts it off from its key, so the refresh below passes it by. Its
    // lone < is no tag and stays in the plain text.
    root.Find<Text>("B").SetText("a < b");
    TextSource::instance().Lookup = [](std::string_view) { return "<b>salut</b>"; };
    TextSource::instance().Refresh();
    EXPECT_EQ(root.Find<Text>("A").PlainText(), "salut");
    EXPECT_EQ(root.Find<Text>("B").PlainText(), "a < b");
}

}  // namespace
}  // namespace ostrel
