/*
 * Flies icons of a reward to the place in the HUD where its kind is kept. The reward event leads
 * to Burst, which spawns the icons, lets them grow and starts one Fly for each; the booster event
 * does much the same for a single card, with delays in place of routines. Waits lie between
 * spawning and flying, so the flying nodes are carried over them in handles and tested before use.
 * An icon is destroyed when its flight ends.
 */
#include "game/safes/ui/EffectClaimRewardUI.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstAudio.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/world/CTWBoosterController.h"
#include "game/world/tagBooster.h"

namespace ostrel {

OSTREL_COMPONENT(EffectClaimRewardUI);

namespace {

constexpr Vec2 INIT_SCALE{1.4f, 1.4f};
constexpr float GROW_SECONDS = 0.6f, TOP_FLIGHT = 0.8f, TAB_FLIGHT = 0.5f;
// An amount this large or larger shows 21 to 30 icons.
constexpr int MIN_ICONS = 21, MORE_ICONS = 10;
constexpr float SCATTER = 120;

float Scatter(float reach) { return Random::Range(-reach, reach); }

}  // namespace

void EffectClaimRewardUI::OnCreate() {
    // On a screen 1920 high this is -320.
    Source->SetY(-Util::GetScreenHeight() / 6);
    WhileAlive(GameHandler::OnShowRewardEffect, [this](EItemType type, int itemId, double amount, std::uint8_t index) {
        ShowEffectClaimReward(type, itemId, amount, index, false);
    });
    WhileAlive(CTWBoosterController::OnUseBooster,
               [this](const tagBooster& booster) { ShowEffectClaimBooster(booster); });
}

void EffectClaimRewardUI::ShowEffectClaimReward(EItemType itemType, int itemId, double ItemNum, std::uint8_t index,
                                                bool bCenter) {
    if (ItemNum <= 0) return;
    StartRoutine(Burst(itemType, itemId, ItemNum, index, bCenter));
}

Routine EffectClaimRewardUI::Burst(EItemType itemType, int itemId, double ItemNum, std::uint8_t index, bool bCenter) {
    // A whole number of seconds; with 0 the burst starts at once.
    if (index > 0) co_await Yielders::Get(index);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_CLAIM_REWARD_START, 0.8f);
    // The upper bound is exclusive: 20 to 29, plus 1, gives 21 to 30. An amount of 7 shows 7
    // icons; one of 5000 shows the drawn number.
    const int many = Random::Range(MIN_ICONS - 1, MIN_ICONS - 1 + MORE_ICONS) + 1;
    const int count = ItemNum < many ? Util::TruncateToInt(ItemNum) : many;
    const tagItemConfig* item = Config::instance().FindItem(itemId);
    bool topStyle = false;
    Node* target = Target(itemType, topStyle);
    const ManagerModel* capo = itemType == IT_Capo ? PersistData::instance().GetManager(itemId) : nullptr;
    for (int made = 0; made < count; ++made) {
        Node& icon = Instantiate("Prefabs/Safes/RewardFlyIcon", GetNode());
        // A capo too is drawn as his item's icon: capo cards are items under the capo's id.
        if (item) icon.Find<Image>("Icon").SetSprite(item->ItemIcon);
        Node& frame = icon.Find("Frame");
        frame.SetActive(itemType == IT_Capo);
        if (capo) frame.Get<Image>().SetSprite("capo_frame_evolve_" + std::to_string(capo->RarityType));
        Vec2 offset{}, drift{};
        if (itemType == IT_Capo) {
            // Capos do not drift; they spread up to 480 sideways, or stay on the source with
            // bCenter.
            if (!bCenter) offset = {Scatter(480), Scatter(Util::GetScreenHeight() / 6)};
        } else if (count != 1) {
            offset = {Scatter(SCATTER), Scatter(SCATTER)};
            // The icon drifts out by half its offset while it grows: one placed 80 to the side
            // ends at 120.
            drift = offset / 2;
        }
        icon.SetPosition(Source->Position() + offset);
        icon.SetScale(INIT_SCALE);
        Tween::Scale(icon, 1.8f, GROW_SECONDS).SetEase(Ease::OutCubic);
        if (drift != Vec2{}) Tween::Move(icon, drift, GROW_SECONDS).SetEase(Ease::OutCubic).SetRelative();
        StartRoutine(Fly(Handle<Node>(icon), target, topStyle));
    }
    // The end sound comes while the icons still fly: the earliest landing is 0.6 + 0.8 = 1.4
    // seconds in the top style and 1.1 in the other.
    co_await Yielders::Get(topStyle ? 1.08f : 0.7f);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_CLAIM_REWARD_END, 0.8f);
}

Routine EffectClaimRewardUI::Fly(Handle<Node> icon, Node* target, bool topStyle) {
    // Growing takes the first 0.6 seconds; the random 0 to 0.19 more lets the icons leave at
    // different moments.
    co_await Yielders::Get(GROW_SECONDS + Random::Range(0, 20) / 100.f);
    if (!icon) co_return;
    const float seconds = topStyle ? TOP_FLIGHT : TAB_FLIGHT;
    if (topStyle) Tween::Scale(icon->Find("Glow"), 0.4f, seconds).SetEase(Ease::OutCubic);
    Tween::Scale(*icon, 1, seconds).SetEase(Ease::OutCubic);
    // Without a visible target the icon stays where it is, shrinks and is then destroyed like the
    // others.
    const Vec2 to = target && target->IsActive() ? target->ScreenPosition() : icon->ScreenPosition();
    Node& flying = *icon;
    Tween::MoveOnScreen(flying, to, seconds).SetEase(Ease::OutCubic).OnComplete(this, [icon] {
        if (icon) icon->Destroy();
    });
}

void EffectClaimRewardUI::ShowEffectClaimBooster(const tagBooster& booster) {
    AudioManager::instance().PlaySound(ConstAudio::SOUND_CLAIM_REWARD_START, 0.8f);
    Node& card = Instantiate("Prefabs/Safes/BoosterFlyCard", GetNode());
    card.Find<Image>("Frame").SetSprite("frame_booster_" + std::to_string(booster.Rarity));
    card.Find<Image>("Icon").SetSprite("booster_" + std::to_string(booster.Type));
    const Vec2 offset{Scatter(SCATTER), Scatter(SCATTER)};
    card.SetPosition(Source->Position() + offset);
    card.SetScale(0.6f);
    Tween::Scale(card, 0.8f, GROW_SECONDS).SetEase(Ease::OutCubic);
    // As in Burst, the card ends its growth at one and a half times its offset.
    Tween::Move(card, offset / 2, GROW_SECONDS).SetEase(Ease::OutCubic).SetRelative();
    Node* marker = FindInScene("BoosterMarker");
    const Handle<Node> held(card);
    Delay(GROW_SECONDS + Random::Range(0, 20) / 100.f, [this, held, marker] {
        if (!held) return;
        const Vec2 to = marker && marker->IsActive() ? marker->ScreenPosition() : held->ScreenPosition();
        Tween::Scale(*held, 0.5f, TAB_FLIGHT).SetEase(Ease::OutCubic);
        Tween::MoveOnScreen(*held, to, TAB_FLIGHT).SetEase(Ease::OutCubic).OnComplete(this, [held] {
            if (held) held->Destroy();
        });
    });
    Delay(0.7f, [] { AudioManager::instance().PlaySound(ConstAudio::SOUND_CLAIM_REWARD_END, 0.8f); });
}

Node* EffectClaimRewardUI::Target(EItemType itemType, bool& topStyle) const {
    // The style is set apart from the target: a type that falls to the default flies to the
    // diamonds without the top bar's style.
    topStyle = itemType == IT_Cash || itemType == IT_Cigar || itemType == IT_Diamond;
    switch (itemType) {
        case IT_Cash: return FindInScene("Hud/TopBar/Cash");
        case IT_Cigar: return FindInScene("Hud/TopBar/Cigar");
        case IT_Capo: return FindInScene("Hud/BottomBar/Capo");
        case IT_Key:
        case IT_BlitzCoin: return FindInScene("Hud/BottomBar/SafeShop");
        case IT_Shard:
        case IT_Resource: return FindInScene("Hud/BottomBar/Office");
        default: return FindInScene("Hud/TopBar/Diamond");
    }
}

Node* EffectClaimRewardUI::FindInScene(std::string_view path) const {
    // The paths start at the top of the scene, so the search first climbs from this node to the
    // one without a parent.
    const Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    return root->TryFind(path);
}

}  // namespace ostrel
