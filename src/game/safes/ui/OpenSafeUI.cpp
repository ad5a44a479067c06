/*
 * Runs the scene from a paid safe to its capos on screen, and shows capos granted elsewhere too.
 * ShowOpenSafePanel puts up the safe, the taps drive its animation, and the animation's end asks
 * SafeController for the capos. They come back through the same event as other grants, into the
 * reveal queue. Begin picks the panels for the current reveal. A reveal ends in
 * HideResultCapoPanel, which clears the scene, drops the reveal and begins the next; without that
 * call the queue stays held and the back button stays off.
 */
#include "game/safes/ui/OpenSafeUI.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/config/ConstAudio.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/TutorialController.h"
#include "game/safes/SafeController.h"
#include "game/safes/ui/ConfirmBuySafePanelUI.h"
#include "game/safes/ui/EffectClaimRewardUI.h"
#include "game/safes/ui/SafeOpenAnimationController.h"

namespace ostrel {

OSTREL_COMPONENT(OpenSafeUI);

namespace {

// Indexed by safe type from 1; the empty entry only fills place 0.
constexpr const char* SAFE_FIGURES[] = {"", "FreeSafe", "GoldenSafe", "MysterySafe"};
// Five result cards to a row.
constexpr int RESULT_COLUMNS = 5;
// In reference pixels: the cards' pitch, and the first row's middle under the list's top.
constexpr float RESULT_PITCH_X = 210, RESULT_PITCH_Y = 270, RESULT_FIRST_ROW = 120;

KeyConfigText RarityLabel(std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::EPIC: return KeyConfigText::lbl_epic_upper;
        case ConstValue::LEGENDARY: return KeyConfigText::lbl_legendary_upper;
        default: return KeyConfigText::lbl_rare_upper;
    }
}

Color RarityColor(std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::EPIC: return ConstValueCapo::EPIC_COLOR;
        case ConstValue::LEGENDARY: return ConstValueCapo::LEGENDARY_COLOR;
        default: return ConstValueCapo::RARE_COLOR;
    }
}

// A card of a capo drawn, as it stands in the roster now.
// One card of the capo, from the small card's template or the result board's.
Node& MakeCard(const std::string& prefab, int capoId, Node& parent) {
    Node& card = Instantiate(prefab, parent);
    if (const ManagerModel* capo = PersistData::instance().GetManager(capoId)) CapoCard::Fill(card.Find("Card"), *capo);
    // A grant lists a capo once for each card, so a card stands for one.
    card.Find<Text>("Count").SetText("x1");
    return card;
}

}  // namespace

void OpenSafeUI::OnCreate() {
    Node& root = GetNode();
    // Taken before anything moves: Entrance starts off these places and must come back to them for
    // the next capo.
    capoRest_ = root.Find("NewCapoPanel/NewCapoGO").Position();
    lightRest_ = root.Find("NewCapoPanel/LightImage").Position();
    Bind("OpenSafePanel/OpenSafeButton", [this] { OpenSafeClick(); });
    Bind("OpenSafePanel/SkipOpenSafeButton", [this] { SkipOpenSafeClick(); });
    Bind("MaskOpenSafeButton", [this] { ShowResultCapoPanel(); });
    Bind("ResultCapoPanel/ResultCapoConfirmButton", [this] { HideResultCapoPanel(); });
    // Capos are granted all over the game, whatever screen is open.
    WhileAlive(SafeController::OnHandleOpenSafe, [this](std::vector<int> open, std::vector<int> fresh, bool fromShop) {
        UpdateResultOpenSafeUI(std::move(open), std::move(fresh), fromShop);
    });
    WhileAlive(SafeOpenAnimationController::OnHandleAnimationOpenDone, [this] { AnimationOpenSafeDone(); });
}

SafeOpenAnimationController* OpenSafeUI::Animation() const {
    // The holder is emptied before a safe is added, so its first child is the safe in play; null
    // when there is none.
    Node& holder = GetNode().Find("AnimationOpenSafe");
    return holder.ChildCount() ? holder.GetChild(0).TryGet<SafeOpenAnimationController>() : nullptr;
}

void OpenSafeUI::SetBackground(const std::string& sprite) {
    Node& background = GetNode().Find("BackgroundOpenSafeGO");
    background.SetActive(true);
    for (Image* image : background.GetAll<Image>()) image->SetSprite(sprite);
}

// --- The opening

void OpenSafeUI::ShowOpenSafePanel(std::uint8_t safeType, bool useKey) {
    Node& root = GetNode();
    m_SafeType = safeType;
    bUseKey = useKey;
    // From here other grants queue up, until Finish clears the flag; the shop's own reveal still
    // gets through.
    reveals_.SetOpening(true);
    SetBackground("frame_open_safe");
    root.Find("OpenSafePanel").SetActive(true);
    Node& smallCard = root.Find("CapoInfoOpenSafePanel");
    smallCard.SetActive(false);
    smallCard.Find("CapoOpenSafePanel").DestroyChildren();
    // Stays off until HideResultCapoPanel turns it on again.
    BackSystem::Instance().SetBackAvailble(false);

    Node& holder = root.Find("AnimationOpenSafe");
    holder.SetActive(true);
    holder.DestroyChildren();
    // The result board may have moved the holder to its own anchor at the last opening.
    holder.SetPosition(root.Find("OpenSafeAnchor").Position());
    root.Find("OpenSafePanel/OpenSafeButton").SetActive(true);
    root.Find("OpenSafePanel/SkipOpenSafeButton").SetActive(false);
    root.Find("MaskOpenSafeButton").SetActive(false);
    // A type outside 1 to 3 gets the first figure, which keeps the index inside the table.
    const std::uint8_t figure = safeType >= 1 && safeType <= 3 ? safeType : 1;
    auto& safe = Instantiate<SafeOpenAnimationController>(
        std::string("Prefabs/Safes/Animation/") + SAFE_FIGURES[figure], holder);
    safe.SetInitAnimationName(safe.dropDownAnimationName);
}

void OpenSafeUI::OpenSafeClick() {
    PlayClick();
    GetNode().Find("OpenSafePanel/OpenSafeButton").SetActive(false);
    GetNode().Find("OpenSafePanel/SkipOpenSafeButton").SetActive(true);
    if (SafeOpenAnimationController* safe = Animation()) safe->StartOpen(bUseKey);
}

void OpenSafeUI::SkipOpenSafeClick() {
    GetNode().Find("OpenSafePanel/OpenSafeButton").SetActive(false);
    GetNode().Find("OpenSafePanel/SkipOpenSafeButton").SetActive(false);
    if (SafeOpenAnimationController* safe = Animation()) safe->SkipOpen();
}

void OpenSafeUI::AnimationOpenSafeDone() {
    GetNode().Find("OpenSafePanel/SkipOpenSafeButton").SetActive(false);
    // The door swings before the capo is rolled, and the player taps on only once it is shown.
    Delay(0.22f, [this] {
        // Draws the capos, or picks up those that a save has drawn already. The announcement comes
        // back to UpdateResultOpenSafeUI.
        SafeController::instance().OpenSafeInShop(m_SafeType, 1);
        // A new capo's own panel, over the mask, is answered by its confirm button instead.
        Delay(0.5f, [this] {
            // The 0.5 seconds must outlast the 0.2 that Begin waits before a new capo's panel;
            // tested sooner, the panel would still be off and the mask would come on.
            GetNode().Find("MaskOpenSafeButton").SetActive(!GetNode().Find("NewCapoPanel").IsActiveSelf());
        });
    });
}

// --- The reveal

void OpenSafeUI::UpdateResultOpenSafeUI(std::vector<int> pOpenManagerIds, std::vector<int> pNewManagerIds,
                                        bool hasShowResult) {
    // The queue takes the lists over. A reveal that has to wait is not lost: HideResultCapoPanel
    // begins it when its turn comes.
    if (reveals_.Add({std::move(pOpenManagerIds), std::move(pNewManagerIds), hasShowResult})) Begin();
}

void OpenSafeUI::Begin() {
    const RevealQueue::tagReveal& reveal = *reveals_.Current();
    if (!reveal.newManagerIds.empty()) {
        // Captures only this: it may run 0.2 seconds later, and ShowNewCapoPanel reads the current
        // reveal again by itself.
        const auto revealFirst = [this] {
            ShowNewCapoPanel(0);
            GetNode().Find("AnimationOpenSafe").SetActive(false);
        };
        if (reveal.bHasShowResult) {
            // In the shop even a new capo springs out of the safe first, for 0.2 seconds, before
            // the full panel replaces the card.
            ShowOpenCapoHasOwned(reveal.newManagerIds[0]);
            Delay(0.2f, revealFirst);
        } else {
            revealFirst();
        }
    } else if (reveal.bHasShowResult && !reveal.openManagerIds.empty()) {
        ShowOpenCapoHasOwned(reveal.openManagerIds[0]);
    } else {
        // A grant outside the shop with no new capo has no panel of its own: it only sends its
        // icons flying. That call may come back into Begin for the next reveal; each round takes
        // one from the queue, so it ends.
        HideResultCapoPanel();
    }
}

void OpenSafeUI::ShowOpenCapoHasOwned(int capoId) {
    const ManagerModel* capo = PersistData::instance().GetManager(capoId);
    if (!capo) return;
    Node& panel = GetNode().Find("CapoInfoOpenSafePanel");
    panel.SetActive(true);
    Node& holder = panel.Find("CapoOpenSafePanel");
    holder.DestroyChildren();
    MakeCard("Prefabs/Safes/CapoOpenSafe", capoId, holder).SetScale(1.6f);
    panel.Find<Text>("NameText").SetText(capo->Name);
    Text& rarity = panel.Find<Text>("RarityText");
    const KeyConfigText label = RarityLabel(capo->RarityType);
    rarity.SetBuilder([label] { return Localize(label); });
    rarity.SetColor(RarityColor(capo->RarityType));
    // The roster's own count, read after the grant, while the card above counts only itself.
    panel.Find<Text>("CountText").SetText("x" + std::to_string(capo->CapoNumber));
    panel.Find<Image>("AvatarImage").SetSprite(CapoCard::Avatar(capoId));
    // It springs up from the safe.
    const Vec2 rest = GetNode().Find("CapoCardAnchor").Position();
    panel.SetPosition(GetNode().Find("OpenSafeAnchor").Position());
    panel.SetScale(0.1f);
    Tween::Move(panel, rest, 0.12f).SetEase(Ease::OutCubic);
    Tween::Scale(panel, 1, 0.12f).SetEase(Ease::OutCubic);
}

void OpenSafeUI::ShowNewCapoPanel(int index) {
    const RevealQueue::tagReveal& reveal = *reveals_.Current();
    // The index counts the new capos only, not every card of the grant.
    const ManagerModel* capo = PersistData::instance().GetManager(reveal.newManagerIds.at(index));
    if (!capo) return;
    Node& root = GetNode();
    // Needed here as well: a grant from outside the shop has not been through ShowOpenSafePanel.
    BackSystem::Instance().SetBackAvailble(false);
    SetBackground("frame_open_safe_" + std::to_string(capo->RarityType));
    root.Find("OpenSafePanel").SetActive(false);
    root.Find("CapoInfoOpenSafePanel").SetActive(false);
    Node& panel = root.Find("NewCapoPanel");
    panel.SetActive(true);
    // Entrance shows these three again at its end; until then the panel has no button that leads
    // on.
    panel.Find("NewCapoConfirmButton").SetActive(false);
    panel.Find("NewCapoAttributePanel").SetActive(false);
    panel.Find("NewCapoSkillsPanel").SetActive(false);

    Node& figure = panel.Find("NewCapoGO");
    figure.DestroyChildren();
    Instantiate("Prefabs/Capo/FullCapo/FullCapo_" + std::to_string(capo->ManagerId), figure);

    Text& name = panel.Find<Text>("NewCapoNameText");
    name.SetText(capo->Name);
    // Measured after the name is set, to put an icon on both sides of it. A name 200 wide and
    // icons 60 wide give 100 + 30 + 30 = 160 to the left and right.
    const float half = name.MeasuredSize().x / 2;
    Image& family = panel.Find<Image>("NewCapoCountryImage");
    Image& type = panel.Find<Image>("NewCapoManageImage");
    CapoCard::ShowFamily(family, capo->Country);
    CapoCard::ShowType(type, capo->ManagerType);
    family.GetNode().SetX(-half - 30 - family.GetNode().Size().x / 2);
    type.GetNode().SetX(half + 30 + type.GetNode().Size().x / 2);
    Text& rarity = panel.Find<Text>("NewCapoRarityText");
    const KeyConfigText label = RarityLabel(capo->RarityType);
    rarity.SetBuilder([label] { return Localize(label); });
    rarity.SetColor(RarityColor(capo->RarityType));

    const ManagerCalculator& formulas = ManagerCalculator::instance();
    panel.Find<Text>("NewCapoIncomeMultiText")
        .SetText("x" + NumberFormat::Default(formulas.GetIncomeMultiplier(capo->Level, capo->Star, capo->RarityType)));
    panel.Find<Text>("NewCapoFightPowerText")
        .SetText(NumberFormat::Default(formulas.GetFightPower(capo->Level, capo->Star, capo->RarityType)));
    panel.Find<Text>("NewCapoHpText")
        .SetText(NumberFormat::Default(formulas.GetHP(capo->Level, capo->Star, capo->RarityType)));

    Node& skills = panel.Find("NewCapoSkillsPanel");
    const int count = static_cast<int>(capo->Skills.size());
    skills.SetSize({180, static_cast<float>(count * 160 + 120)});
    Node& slots = skills.Find("SkillsGO");
    for (int slot = 0; slot < slots.ChildCount(); ++slot) {
        Node& cell = slots.GetChild(slot);
        cell.SetActive(slot < count);
        if (slot >= count) continue;
        cell.Get<Image>().SetSprite("skill_" + std::to_string(capo->Skills[slot]));
        // Skills are numbered from 1 here, the slots from 0. Level 0 swaps the level text for the
        // cell's second child.
        const int level = formulas.GetLevelOfSkill(static_cast<std::uint8_t>(slot + 1), capo->Level, capo->RarityType);
        cell.GetChild(0).SetActive(level > 0);
        cell.GetChild(0).Get<Text>().SetText("Lv." + std::to_string(level));
        cell.GetChild(1).SetActive(level == 0);
    }
    // Bound again for each capo, so that the tap carries this index.
    Bind("NewCapoPanel/NewCapoConfirmButton", [this, index] { NewCapoConfirmClick(index); });
    StartRoutine(Entrance(index));
}

// The capo falls in from above, lands with a squash, and steps forward into its light.
Routine OpenSafeUI::Entrance(int) {
    Node& panel = GetNode().Find("NewCapoPanel");
    Node& figure = panel.Find("NewCapoGO");
    Node& light = panel.Find("LightImage");
    // Tweens left from the capo before would pull against the new ones.
    Tween::KillAll(figure);
    Tween::KillAll(light);
    figure.SetScale(1.6f);
    light.SetScale(1.6f);
    light.SetPosition(lightRest_ - Vec2{0, 300});
    Delay(0.3f, [] { AudioManager::instance().PlaySound(ConstAudio::SOUND_OPEN_NEW_CAPO); });
    // The figure falls from 1800 above its rest to 300 below it; the light waits at the same 300
    // below.
    figure.SetPosition(capoRest_ + Vec2{0, 1800});
    Tween::MoveY(figure, capoRest_.y - 300, 0.5f).SetEase(Ease::InCubic);
    co_await Yielders::Get(0.5f);
    // A squash by a tenth: 1.6 * 1.1 = 1.76 wide and 1.6 * 0.9 = 1.44 high.
    Tween::Scale(figure, Vec2{1.76f, 1.44f}, 0.1f);
    co_await Yielders::Get(0.1f);
    Tween::Scale(figure, 1.6f, 0.1f);
    co_await Yielders::Get(0.1f + 0.6f);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_CLAIM_REWARD_START, 1);
    for (Node* part : {&figure, &light}) {
        Tween::Scale(*part, 1, 0.2f);
        // Relative, so both rise by the 300 that they stood too low and end at rest.
        Tween::Move(*part, Vec2{0, 300}, 0.2f).SetRelative();
    }
    co_await Yielders::Get(0.2f);
    // Comes 1.5 seconds after the start: 0.5 + 0.1 + 0.7 + 0.2. With the confirm button held back
    // till now, a tap cannot start the next capo while this one moves.
    for (const char* shown : {"NewCapoAttributePanel", "NewCapoSkillsPanel", "NewCapoConfirmButton"})
        panel.Find(shown).SetActive(true);
}

void OpenSafeUI::NewCapoConfirmClick(int index) {
    PlayClick();
    const RevealQueue::tagReveal& reveal = *reveals_.Current();
    // With three new capos, indexes 0 and 1 lead to the next panel and 2 goes on.
    if (index < static_cast<int>(reveal.newManagerIds.size()) - 1) return ShowNewCapoPanel(index + 1);
    ShowResultCapoPanel();
}

void OpenSafeUI::ShowResultCapoPanel() {
    Node& root = GetNode();
    root.Find("MaskOpenSafeButton").SetActive(false);
    const RevealQueue::tagReveal* reveal = reveals_.Current();
    // Only a shop opening has a result board; after the new capos of another grant the scene ends
    // here.
    if (!reveal || !reveal->bHasShowResult) return HideResultCapoPanel();
    SetBackground("frame_open_safe");
    root.Find("OpenSafePanel").SetActive(false);
    root.Find("NewCapoPanel").SetActive(false);
    root.Find("CapoInfoOpenSafePanel").SetActive(false);
    Node& board = root.Find("ResultCapoPanel");
    board.SetActive(true);
    board.Find("ResultCapoConfirmButton").SetActive(false);

    // The open safe rises behind the cards, its swing ended.
    Node& safe = root.Find("AnimationOpenSafe");
    // Begin switched it off if a new capo was shown.
    safe.SetActive(true);
    Tween::Move(safe, root.Find("ResultSafeAnchor").Position(), 0.2f);
    if (SafeOpenAnimationController* figure = Animation()) figure->SetCompleteDoneAnimation();
    StartRoutine(DealResultCards());
}

Routine OpenSafeUI::DealResultCards() {
    // A copy, since the loop waits between cards and must not depend on the queue meanwhile.
    const std::vector<int> cards = reveals_.Current()->openManagerIds;
    Node& board = GetNode().Find("ResultCapoPanel");
    Node& list = board.Find("ListCapoPanel");
    list.DestroyChildren();
    const int n = static_cast<int>(cards.size());
    co_await Yielders::Get(0.3f);
    const float top = list.Size().y / 2 - RESULT_FIRST_ROW;
    for (int k = 0; k < n; ++k) {
        // Each row is centred on its own cards, also a last row that is not full.
        const int row = k / RESULT_COLUMNS;
        // Seven cards give 5 in the first row and 2 in the second. Below, five stand at x -420,
        // -210, 0, 210 and 420, two at -105 and 105.
        const int inRow = std::min(RESULT_COLUMNS, n - row * RESULT_COLUMNS);
        Node& card = MakeCard("Prefabs/Safes/ResultCard", cards[k], list);
        card.SetPosition({RESULT_PITCH_X / 2 * static_cast<float>(2 * (k % RESULT_COLUMNS) + 1 - inRow),
                          top - RESULT_PITCH_Y * static_cast<float>(row)});
        card.SetScale(0.5f);
        Tween::Scale(card, 1, 0.2f).SetEase(Ease::OutBack);
        co_await Yielders::Get(0.2f);
    }
    Node& confirm = board.Find("ResultCapoConfirmButton");
    // Held back until the last card is dealt, so this button cannot close the board under the
    // loop.
    confirm.SetActive(true);
    confirm.SetScale(0.5f);
    Tween::Scale(confirm, 1, 0.2f).SetEase(Ease::OutBack);
}

void OpenSafeUI::HideResultCapoPanel() {
    // Turned on before the next reveal begins, since ShowNewCapoPanel may turn it off again.
    BackSystem::Instance().SetBackAvailble(true);
    PlayClick();
    Node& root = GetNode();
    root.Find("BackgroundOpenSafeGO").SetActive(false);
    if (ConfirmBuySafePanelUI::instance().IsShown()) ConfirmBuySafePanelUI::instance().Hide();
    for (const char* hidden : {"OpenSafePanel", "NewCapoPanel", "ResultCapoPanel", "AnimationOpenSafe",
                               "CapoInfoOpenSafePanel", "MaskOpenSafeButton"})
        root.Find(hidden).SetActive(false);
    // Read before Finish, which drops the reveal. A lone card starts at the source; several are
    // scattered around it.
    if (const RevealQueue::tagReveal* reveal = reveals_.Current()) {
        const bool single = reveal->openManagerIds.size() == 1;
        for (const int capoId : reveal->openManagerIds)
            EffectClaimRewardUI::instance().ShowEffectClaimReward(IT_Capo, capoId, 1, 0, single);
    }
    // Holds when the capos came from a grant before the first safe was opened.
    if (GameHandler::instance().GetTotalNumberOpenSafe() == 0 && SavedGame().RankId == 2)
        TutorialController::instance().Show(ET_Rank_2_Mission_1_1, TT_Capo);
    // Last, as Begin may put up panels that the lines above would hide.
    if (reveals_.Finish()) Begin();
}

}  // namespace ostrel
