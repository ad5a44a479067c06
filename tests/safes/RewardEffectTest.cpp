/*
 * Plays the icons that fly when a reward is claimed and checks how many there are, where they
 * start and land and when they go. A test asks for an effect, plays the screen on in small steps
 * and counts the children of the effect's node, so timing and count are checked together. The last
 * test checks only how reward rows and icons are spaced.
 */
#include "ScreenGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/safes/ui/EffectClaimRewardUI.h"
#include "game/safes/ui/RewardItemUI.h"
#include "game/world/tagBooster.h"

namespace ostrel {
namespace {

// The screen holds the effect on an overlay, an empty canvas for reward rows and a world canvas
// with the marker that boosters fly to.
class RewardEffect : public ScreenGame {
protected:
    RewardEffect() {
        AddItem(II_Cash, IT_Cash, "icon_cash");
        AddItem(II_Diamond, IT_Diamond, "icon_diamond");
        AddItem(II_Key_Golden, IT_Key, "icon_key_golden");
        Build(R"(<Node name="Main"><Canvas name="Overlay" layer="Overlay"><Safes.RewardEffect/></Canvas>
                 <Canvas name="Rows"/><Canvas name="World"><Node name="BoosterMarker" pos="-300 -700"/></Canvas>
                 </Node>)");
    }
    Node& Effect() const { return screen->Find("RewardEffect"); }
    // The flying icons; the burst point is the first child.
    int Icons() const { return Effect().ChildCount() - 1; }
};

TEST_F(RewardEffect, AnAmountShowsOneIconAUnitUpToThirty) {
    struct Case {
        double amount;
        int fewest, most;
    };
    // Up to 20 the count must match the amount, half a unit gives no icon, and 5000 may give any
    // number from 21 to 30.
    for (const Case& c : {Case{0.5, 0, 0}, Case{1, 1, 1}, Case{7, 7, 7}, Case{20, 20, 20}, Case{5000, 21, 30}}) {
        EffectClaimRewardUI::instance().ShowEffectClaimReward(IT_Cash, II_Cash, c.amount, 0, false);
        Play(0.1);
        EXPECT_GE(Icons(), c.fewest) << c.amount;
        EXPECT_LE(Icons(), c.most) << c.amount;
        Play(2);
        EXPECT_EQ(Icons(), 0) << "every icon lands within two seconds";
    }
}

TEST_F(RewardEffect, ASingleIconStartsAtTheBurstPoint) {
    EffectClaimRewardUI::instance().ShowEffectClaimReward(IT_Key, II_Key_Golden, 1, 0, false);
    Play(0.3);
    ASSERT_EQ(Icons(), 1);
    // Child 0 is the burst point, so child 1 is the first icon in flight.
    const Vec2 at = Effect().GetChild(1).Position(), source = Effect().Find("Source").Position();
    EXPECT_NEAR(at.x, source.x, 0.01);
    EXPECT_NEAR(at.y, source.y, 0.01);
}

// A capo's card flies as the icon that the item table gives his id, in the frame of his rarity.
TEST_F(RewardEffect, ACapoFliesAsHisItemIconInHisRaritysFrame) {
    // This replaces the roster's rare capo 4 with an epic one, so the frame expected below ends in
    // 2.
    AddCapo(4, 2);
    AddItem(4, IT_Capo, "avatar_4");
    EffectClaimRewardUI::instance().ShowEffectClaimReward(IT_Capo, 4, 1, 0, true);
    Play(0.1);
    ASSERT_EQ(Icons(), 1);
    const Node& icon = Effect().GetChild(1);
    EXPECT_EQ(icon.Find<Image>("Icon").GetSprite()->Name, "avatar_4");
    EXPECT_EQ(icon.Find<Image>("Frame").GetSprite()->Name, "capo_frame_evolve_2");
}

TEST_F(RewardEffect, APickedBoosterFliesToItsMarker) {
    tagBooster booster;
    booster.Id = 1;
    booster.Type = BT_FightPower;
    booster.Rarity = 1;
    EffectClaimRewardUI::instance().ShowEffectClaimBooster(booster);
    const Vec2 marker = screen->Find("World/BoosterMarker").ScreenPosition();
    // It grows for 0.6 s, waits up to 0.2 s more and flies for 0.5 s; the last place it is seen is at the marker.
    Vec2 last{};
    // Thirty steps of 0.05 s make 1.5 s, more than the 1.3 s that the flight can take. The place
    // is read before each step, because the icon may be gone after it.
    for (int step = 0; step < 30 && Icons() > 0; ++step) {
        last = Effect().GetChild(1).ScreenPosition();
        Play(0.05);
    }
    EXPECT_EQ(Icons(), 0);
    EXPECT_LT((last - marker).Length(), 40) << "last seen at " << last.x << ", " << last.y;
}

TEST_F(RewardEffect, TheLinesOfAClaimFlyASecondApart) {
    // The last argument is the line's place in the claim, and each place delays the start by a
    // second: three cash icons at 0 s, two diamonds at 1 s, one key at 2 s.
    GameHandler::OnShowRewardEffect(IT_Cash, II_Cash, 3, 0);
    GameHandler::OnShowRewardEffect(IT_Diamond, II_Diamond, 2, 1);
    GameHandler::OnShowRewardEffect(IT_Key, II_Key_Golden, 1, 2);
    Play(0.1);
    EXPECT_EQ(Icons(), 3);
    Play(1);
    EXPECT_EQ(Icons(), 5) << "the diamonds join the cash, which lands at 1.4 s to 1.59 s";
    Play(1);
    EXPECT_EQ(Icons(), 3) << "the key joins the diamonds";
    Play(1.5);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(RewardEffect, RowsAreCentredByTheirCount) {
    Node& rows = screen->Find("Rows");
    for (const int count : {1, 3}) {
        for (int index = 0; index < count; ++index) {
            auto& named = Instantiate<RewardItem_LUI>("Prefabs/Safes/RewardRow", rows);
            named.SetInfo(II_Cash, IT_Cash, 10, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(count));
            auto& icon = Instantiate<RewardItemUI>("Prefabs/Safes/RewardIcon", rows);
            icon.SetInfo(II_Cash, IT_Cash, 10, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(count));
            // Three rewards get the places -1, 0 and 1, so the rows lie at -440, 0 and 440 and the
            // icons at -280, 0 and 280. A single reward gets place 0, the middle.
            const float place = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
            EXPECT_FLOAT_EQ(named.GetNode().Position().x, 440 * place);
            EXPECT_FLOAT_EQ(icon.GetNode().Position().x, 280 * place);
        }
    }
}

}  // namespace
}  // namespace ostrel
