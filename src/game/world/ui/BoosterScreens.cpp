/*
 * Builds the booster screens: the cards, the pick of one, the list of boosters taken and the video
 * that earns an extra pick. ConquerTheWorldController has ListPickBoosters drawn before it signals
 * for the pick panel, whose OnShow makes a card for each id. ChooseBooster moves the mark and
 * CurBoosterId together, and PickBooster applies that id. The video routine closes its own panel,
 * asks for a draw and then books the video against the day's count.
 */
#include "game/world/ui/BoosterScreens.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/world/CTWBoosterController.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(ItemPickBoosterUI);
OSTREL_COMPONENT(PickBoosterPanelUI);
OSTREL_COMPONENT(BoosterPanelUI);
OSTREL_COMPONENT(VideoBoosterPanelUI);

namespace {

// The distance between the centres of neighbouring cards.
constexpr float CARD_PITCH = 280;

CTWBoosterController& Boosters() { return CTWBoosterController::instance(); }

// The frame, tier, kind and group marks that a card and a row share.
void ShowBooster(Node& view, const tagBooster& booster) {
    view.Find<Image>("FrameBooster").SetSprite("frame_booster_" + std::to_string(booster.Rarity));
    view.Find<Image>("TierImage").SetSprite("booster_tier_" + std::to_string(booster.Rarity));
    view.Find<Image>("IconBooster").SetSprite("booster_" + std::to_string(booster.Type));
    Image& type = view.Find<Image>("ManageTypeImage");
    // A group of 0 means everybody, so the mark is hidden, as it is for numbers outside 1 to 3.
    type.GetNode().SetActive(booster.ManageType >= 1 && booster.ManageType <= 3);
    CapoCard::ShowType(type, booster.ManageType);
    Image& family = view.Find<Image>("CountryImage");
    family.GetNode().SetActive(booster.Country >= 1 && booster.Country <= 3);
    CapoCard::ShowFamily(family, booster.Country);
}

}  // namespace

// The health and power texts take the group before the amount, the other two the amount before the
// group, so the arguments have to follow the order of each text. A type that is none of the first
// three is described as dodge.
std::string BoosterDescription(const tagBooster& booster) {
    const std::string group = Boosters().GetKindOfCaposName(booster.Country, booster.ManageType);
    std::string text;
    switch (booster.Type) {
        case BT_HP: text = Optimizer::JoinString(KeyConfigText::lbl_jp_des_booster_hp, group, booster.Amount); break;
        case BT_FightPower:
            text = Optimizer::JoinString(KeyConfigText::lbl_jp_des_booster_power, group, booster.Amount);
            break;
        case BT_CriticalHit:
            text = Optimizer::JoinString(KeyConfigText::lbl_jp_des_booster_headshot, booster.Amount, group);
            break;
        default: text = Optimizer::JoinString(KeyConfigText::lbl_jp_des_booster_dodge, booster.Amount, group);
    }
    // A booster for everybody has no group, and its place would leave two blanks together.
    for (std::size_t gap = text.find("  "); gap != std::string::npos; gap = text.find("  ", gap)) text.erase(gap, 1);
    // After an erase the search goes on from the same place, so a run of three blanks also shrinks
    // to one.
    return text;
}

// --- A card

void ItemPickBoosterUI::SetInfo(const tagBooster& booster, std::uint8_t index, std::uint8_t maxIndex, bool choose) {
    BoosterId = booster.Id;
    // Centres the row on zero whatever the number of cards: three stand at -280, 0 and 280, two at
    // -140 and 140. The float factor comes first, so the sum can go below zero.
    GetNode().SetX((2.f * index - maxIndex + 1) * CARD_PITCH * 0.5f);
    ShowBooster(GetNode(), booster);
    Choose(choose);
}

void ItemPickBoosterUI::Choose(bool choose) {
    bChoose = choose;
    ChooseImage->SetActive(choose);
}

// --- The pick

void PickBoosterPanelUI::OnCreate() {
    Bind("PickButton", [this] { PickBooster(); });
    // Measured once, before UpdateUI can shrink the frame, so that the full height is never lost.
    fullHeight_ = GetNode().Find("Frame").Size().y;
}

void PickBoosterPanelUI::OnShow() {
    ListBoosterTransf->DestroyChildren();
    const std::vector<std::uint8_t>& pick = Boosters().ListPickBoosters;
    for (std::size_t i = 0; i < pick.size(); ++i) {
        const tagBooster* booster = Boosters().GetBooster(pick[i]);
        if (!booster) continue;
        const bool chosen = i == 1;
        if (chosen) CurBoosterId = booster->Id;
        ItemPickBoosterUI& card = Instantiate<ItemPickBoosterUI>("Prefabs/World/BoosterCard", *ListBoosterTransf);
        card.GetNode().SetName("Card" + std::to_string(i));
        card.SetInfo(*booster, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(pick.size()), chosen);
        const auto index = static_cast<std::uint8_t>(i);
        card.GetNode().Get<Button>().OnClick(this, [this, index] { ChooseBooster(index); });
    }
    // Fills in the name, text and capos of the preselected card, which otherwise appear only after
    // a tap.
    UpdateUI(CurBoosterId);
}

void PickBoosterPanelUI::ChooseBooster(std::uint8_t index) {
    const std::vector<Node*> cards = ListBoosterTransf->Children();
    // A tap on the card already chosen ends here, without a click sound or a rebuild of the capos.
    if (index >= cards.size() || cards[index]->Get<ItemPickBoosterUI>().bChoose) return;
    PlayClick();
    ItemPickBoosterUI& chosen = cards[index]->Get<ItemPickBoosterUI>();
    CurBoosterId = static_cast<std::uint8_t>(chosen.BoosterId);
    // Goes over all the cards, so the old mark is taken away in the same pass that sets the new
    // one.
    for (Node* card : cards) card->Get<ItemPickBoosterUI>().Choose(card == cards[index]);
    UpdateUI(CurBoosterId);
}

void PickBoosterPanelUI::UpdateUI(std::uint8_t boosterId) {
    const tagBooster* booster = Boosters().GetBooster(boosterId);
    if (!booster) return;
    // The builders below hold this copy, so they do not depend on the pointer once the method has
    // returned.
    const tagBooster shown = *booster;
    BoosterName->SetBuilder([shown] { return Localize(shown.Name); });
    Des->SetBuilder([shown] { return BoosterDescription(shown); });
    // Only fight power has a note; for the other types the empty string wipes the note of the card
    // chosen before.
    NoteText->SetBuilder([shown] {
        return shown.Type == BT_FightPower ? Localize(KeyConfigText::lbl_headshot_deal_x2_damage) : std::string();
    });
    CaposTransf->DestroyChildren();
    for (const int id : Boosters().GetCaposEffect(boosterId))
        Instantiate("Prefabs/World/BoosterCapo", *CaposTransf).Get<Image>().SetSprite(CapoCard::Avatar(id));
    // Without capos to show, the board gives up their field.
    Node& capos = GetNode().Find("CaposPanel");
    capos.SetActive(CaposTransf->ChildCount() > 0);
    Node& frame = GetNode().Find("Frame");
    // Worked out from fullHeight_ and not from the present size, so repeated choices do not shrink
    // the frame further. With a full height of 1200 and a field of 300, a booster without capos
    // gives 900, and the next one with capos gives 1200 again.
    frame.SetSize({frame.Size().x, capos.IsActiveSelf() ? fullHeight_ : fullHeight_ - capos.Size().y});
}

void PickBoosterPanelUI::PickBooster() {
    PlayClick();
    Boosters().UseBooster(CurBoosterId);
    // Hide and not Close, which this panel overrides to do nothing.
    Hide();
}

void PickBoosterPanelUI::OnHide() {
    CaposTransf->DestroyChildren();
    ListBoosterTransf->DestroyChildren();
}

// --- The list

void BoosterPanelUI::OnShow() {
    ContentTransf->DestroyChildren();
    for (const std::uint8_t id : SavedGame().ConquerTheWorldData.Boosters) {
        const tagBooster* booster = Boosters().GetBooster(id);
        // A saved id without a booster behind it is passed over and gets no row.
        if (!booster) continue;
        Node& row = Instantiate("Prefabs/World/BoosterRow", *ContentTransf);
        ShowBooster(row, *booster);
        const tagBooster shown = *booster;
        row.Find<Text>("TitleText").SetBuilder([shown] { return Localize(shown.Name); });
        row.Find<Text>("DesText").SetBuilder([shown] { return BoosterDescription(shown); });
    }
    // Counts the rows really built, not the saved ids, so a list whose ids were all passed over
    // still shows the empty text and art.
    const int rows = ContentTransf->ChildCount();
    GetNode().Find("EmptyText").SetActive(rows == 0);
    GetNode().Find("EmptyArt").SetActive(rows == 0);
    // The board fits its rows, below the title plate and within the rims and the list's margins and padding, and the
    // list scrolls past the board's full height.
    constexpr float AROUND_THE_LIST = 160, PADDING = 14, ROW = 200, SPACING = 14, EMPTY = 600, FULL = 1400;
    // There is one gap fewer than there are rows: 3 rows need 160 + 28 + 600 + 28 = 816. From 6
    // rows on, which would need 1458, the height stops at 1400. No rows is a case of its own, as
    // the sum would count a gap of -14.
    const float height = rows == 0 ? EMPTY : AROUND_THE_LIST + 2 * PADDING + rows * ROW + (rows - 1) * SPACING;
    Node& frame = GetNode().Find("Frame");
    frame.SetSize({frame.Size().x, std::min(height, FULL)});
}

void BoosterPanelUI::OnHide() { ContentTransf->DestroyChildren(); }

// --- The video

void VideoBoosterPanelUI::OnCreate() {
    Bind("WatchVideoButton", [this] { WatchVideo(); });
}

// WatchVideo hides the button, so each opening has to bring it back.
void VideoBoosterPanelUI::OnShow() { WatchVideoButton->SetActive(true); }

void VideoBoosterPanelUI::WatchVideo() {
    PlayClick();
    RewardedVideoManager& videos = RewardedVideoManager::instance();
    // Returns before the button is hidden, so the player can tap again once a video is available.
    if (!videos.IsRewardVideoAvailable()) return;
    WatchVideoButton->SetActive(false);
    videos.ShowVideoAds(WatchVideoDone());
}

// Static, so it holds no pointer to the panel and reaches it through instance() when it runs.
Routine VideoBoosterPanelUI::WatchVideoDone() {
    co_await Yielders::Get(0.1f);
    instance().Hide();
    // The argument asks for the video draw, which does not need bShowPickBoosterWhenWin. The video
    // panel is hidden first, so it is out of the way when the pick opens.
    ConquerTheWorldController::instance().ShowPickBooster(true);
    // The day's count goes down here and not at the tap, so a tap that finds no video costs
    // nothing.
    ConquerTheWorldController::instance().HandleVideoBoosterDone();
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    AnalysticManager::instance().WatchVideo("VideoBooster_CTW");
}

}  // namespace ostrel
