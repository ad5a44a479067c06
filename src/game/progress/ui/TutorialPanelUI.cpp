/*
 * Runs a talk as a small state machine and then either continues the tutorial script or leaves a
 * guide arrow on screen. The controller's events start and hide talks; Show resets everything,
 * slides the speaker in and starts the typing, while timed routines and taps on the mask move the
 * phase from Entering through Typing to Ended. The last tap goes to ShowGuide or to the
 * controller's Continue. The arrow is placed anew on each Update until the shared g_ShowGuideType
 * is cleared.
 */
#include "game/progress/ui/TutorialPanelUI.h"

#include "engine/ui/Button.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/progress/TalkKey.h"
#include "game/progress/ui/MissionUI.h"
#include "game/progress/ui/TextTypeWriter.h"
#include "platform/Utf8.h"

namespace ostrel {

OSTREL_COMPONENT(TutorialPanelUI);

namespace {

constexpr float SLIDE_SECONDS = 0.32f, GROW_FROM = 0.8f;
// A portrait comes in from beyond its own edge of the screen.
constexpr float BOSS_OFFSET = -300, PLAYER_OFFSET = 300;
constexpr float SKIP_DELAY = 0.52f, END_DELAY = 1.0f;
constexpr float BOB_HEIGHT = 20, BOB_SECONDS = 0.36f;
constexpr float DROP_SECONDS = 0.36f, DROP_SCALE = 2.4f, DROP_SHARE_OF_SCREEN = 0.125f;
// Between the arrow's point and its control: below the mission bar, above a button of the bottom bar.
constexpr float MISSION_GAP = 20, BUTTON_GAP = 8;

// The cells of the main screen's bottom bar.
constexpr const char* SAFE_SHOP_BUTTON = "BottomBar/SafeShop";
constexpr const char* CAPO_BUTTON = "BottomBar/Capo";

std::string TalkText(ETalkId id) { return id == ET_Init ? std::string() : Localize(TalkKey(id)); }

// Starting from rest at 0 keeps the marker from drifting when it is set bobbing again in the
// middle of a swing.
void Bob(Node& node) {
    Tween::KillAll(node);
    node.SetY(0);
    Tween::MoveY(node, BOB_HEIGHT, BOB_SECONDS).SetEase(Ease::OutCubic).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void StopBobbing(Node& node) {
    Tween::KillAll(node);
    node.SetY(0);
}

}  // namespace

// Counts decoded characters, not UTF-8 bytes: an accented letter stored in two bytes counts once.
int TutorialPanelUI::GetTalkLeght(ETalkId eTalkId) { return static_cast<int>(Utf8::Decode(TalkText(eTalkId)).size()); }

void TutorialPanelUI::OnCreate() {
    WhileAlive(TutorialController::OnShowTalk, [this](Talk talk) { Show(talk); });
    WhileAlive(TutorialController::OnHideTalk, [this] { Hide(); });
    // A talk of the rank that a developer has jumped from would send the player to the wrong place.
    WhileAlive(GameHandler::OnCheatPrestige, [this] { Hide(); });
    MaskGO->Get<Button>().OnClick(this, [this] { OnMaskTap(); });
    HideTalk();
    GuideArrowGO->SetActive(false);
}

// --- A talk

void TutorialPanelUI::Show(Talk talk) {
    if (!TutorialController::instance().bTutorial) return;
    StopAllRoutines();
    Hide();
    // Set before ShowSpeaker, because Side, Marker and Writer all choose their nodes by the
    // speaker of talk_. Hide can run earlier, as it clears both sides.
    talk_ = talk;
    phase_ = Phase::Entering;
    MaskGO->SetActive(true);
    const float length = static_cast<float>(GetTalkLeght(talk.Id));
    // Taps are ignored for a tenth of the typing time plus 0.52 seconds. For 100 characters that
    // is 0.03 * 100 / 10 + 0.52 = 0.82 seconds from the start of the talk.
    StartRoutine(SkipTalk(TextTypeWriter::speed * length / 10 + SKIP_DELAY));
    ShowSpeaker();
}

void TutorialPanelUI::ShowSpeaker() {
    Node& side = Side();
    side.SetActive(true);
    Node& bubble = side.Find("Bubble");
    Tween::KillAll(bubble);
    bubble.SetScale(GROW_FROM);
    Tween::Scale(bubble, 1, SLIDE_SECONDS).SetEase(Ease::OutBack);
    // The boss and the capo share a side, so the one who is not speaking has to be switched off.
    BossGO->SetActive(talk_.Speaker == TT_Boss);
    CapoGO->SetActive(talk_.Speaker == TT_Capo);
    // Also stops a typing left over from the last talk on this side, and empties the bubble before
    // it grows.
    Writer().Prepare(TalkText(talk_.Id));

    Node& portrait = side.Find("Portrait");
    Tween::KillAll(portrait);
    const float offset = talk_.Speaker == TT_Player ? PLAYER_OFFSET : BOSS_OFFSET;
    portrait.SetX(offset);
    // Typing waits for the portrait to arrive. The timer of EndTalk starts with it: 100 characters
    // give 3 + 1 = 4 seconds, which covers the writer's own pause of 0.2 before the first
    // character.
    Tween::MoveX(portrait, 0, SLIDE_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] {
        Writer().Show();
        StartRoutine(EndTalk(Writer().TypingSeconds() + END_DELAY));
    });
}

Routine TutorialPanelUI::SkipTalk(float delayTime) {
    co_await Yielders::Get(delayTime);
    // Only Entering may move on to Typing, so that a talk that has ended is not reopened.
    if (phase_ == Phase::Entering) phase_ = Phase::Typing;
}

Routine TutorialPanelUI::EndTalk(float delayTime) {
    co_await Yielders::Get(delayTime);
    // Ends the talk's typing for a player who does not tap. After a tap has done so, the marker is
    // already bobbing and must not start over.
    if (phase_ != Phase::Ended) MaskClickSkip();
}

void TutorialPanelUI::OnMaskTap() {
    if (phase_ == Phase::Typing) return MaskClickSkip();
    if (phase_ == Phase::Ended) MaskClick();
}

// Reached by a tap during the typing or by the timer of EndTalk, whichever comes first. It shows
// the whole text and the marker that invites the next tap.
void TutorialPanelUI::MaskClickSkip() {
    phase_ = Phase::Ended;
    Writer().Skip();
    Node& marker = Marker();
    marker.SetActive(true);
    Bob(marker);
}

void TutorialPanelUI::MaskClick() {
    // A copy, because a new talk shown during Continue would overwrite talk_.
    const Talk ended = talk_;
    if (ended.bShowGuide) {
        // With a guide the script is not continued from here; the arrow stays until its target is
        // cleared or something hides it.
        ShowGuide();
        if (ended.Id == ET_End_Tutorial) TutorialController::instance().SetFinishTutorial();
        return;
    }
    // Comes before Continue: in the other order, a talk that Continue shows at once would be
    // hidden again.
    Hide();
    TutorialController::instance().Continue(ended.Id);
}

TextTypeWriter& TutorialPanelUI::Writer() const { return Side().Find<TextTypeWriter>("TalkText"); }

void TutorialPanelUI::HideTalk() {
    StopAllRoutines();
    MaskGO->SetActive(false);
    for (Node* side : {&*MainBoardBossGO, &*MainBoardPlayerGO}) {
        // A portrait still sliding in would start its talk's typing after the talk has gone.
        Tween::KillAll(side->Find("Portrait"));
        StopBobbing(side->Find("EndMarker"));
        side->Find("EndMarker").SetActive(false);
        side->SetActive(false);
    }
}

void TutorialPanelUI::Hide() {
    HideTalk();
    TweenGuide.Kill();
    GuideArrowGO->SetActive(false);
}

void TutorialPanelUI::HideGuideMission() {
    HideTalk();
    TutorialController& tutorial = TutorialController::instance();
    // An arrow on another control, such as the safe button, stays, and so does its target.
    if (tutorial.g_ShowGuideType != SGT_Mission) return;
    tutorial.g_ShowGuideType = SGT_None;
    TweenGuide.Kill();
    GuideArrowGO->SetActive(false);
}

// --- The guide arrow

void TutorialPanelUI::ShowGuide() {
    HideTalk();
    const ShowGuideType guide = TutorialController::instance().g_ShowGuideType;
    GuideArrowGO->SetActive(true);
    // Has to be set before PlaceGuide, which reads the rotation to choose the edge of the control.
    GuideArrowGO->SetRotation(talk_.bRotation ? 180 : 0);
    PlaceGuide();

    // It drops onto its control from the middle of the screen's side.
    Node& tip = *arrowTip_;
    Tween::KillAll(tip);
    // The drop moves the tip within the arrow, while PlaceGuide moves the arrow itself, so the
    // animation and the following do not disturb each other. On a screen 1600 high it starts 200
    // away.
    const float drop = DROP_SHARE_OF_SCREEN * Util::GetScreenHeight();
    tip.SetY(drop);
    tip.SetScale(DROP_SCALE);
    Tween::Scale(tip, 1, DROP_SECONDS);
    Tween::MoveY(tip, 0, DROP_SECONDS).SetEase(Ease::OutCubic).OnComplete(this, [this, guide] {
        // The target may be cleared during the 0.36 seconds of the drop; the bobbing must not
        // start on an arrow that is no longer wanted.
        if (TutorialController::instance().g_ShowGuideType == SGT_None || guide == SGT_None) return;
        TweenGuide = Tween::MoveY(*arrowTip_, BOB_HEIGHT, BOB_SECONDS)
                         .SetEase(Ease::OutCubic)
                         .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    });
}

const Node* TutorialPanelUI::GuideTarget() const {
    switch (TutorialController::instance().g_ShowGuideType) {
        case SGT_Mission: return MissionUI::Exists() ? &MissionUI::instance().FirstTile() : nullptr;
        case SGT_SafeShop: return Scene::instance().Root().TryFind(SAFE_SHOP_BUTTON);
        case SGT_Capo: return Scene::instance().Root().TryFind(CAPO_BUTTON);
        default: return nullptr;
    }
}

// The arrow's point stands at the edge of its control that faces it: the arrow points down unless it is turned.
void TutorialPanelUI::PlaceGuide() {
    const Node* target = GuideTarget();
    // Without a visible target the arrow keeps its last position.
    if (!target || !target->IsActive()) return;
    const Rect bounds = target->ScreenBounds();
    const bool pointsUp = GuideArrowGO->Rotation() != 0;
    const float gap = TutorialController::instance().g_ShowGuideType == SGT_Mission ? MISSION_GAP : BUTTON_GAP;
    // For a button from y 100 to 180, the arrow stands at 188 pointing down, or at 92 when turned
    // to point up.
    GuideArrowGO->SetScreenPosition({bounds.Centre().x, pointsUp ? bounds.Min.y - gap : bounds.Max.y + gap});
}

void TutorialPanelUI::Update() {
    if (!GuideArrowGO->IsActiveSelf()) return;
    // The screen that it points to clears the target when the player gets there.
    if (TutorialController::instance().g_ShowGuideType == SGT_None) {
        TweenGuide.Kill();
        GuideArrowGO->SetActive(false);
        return;
    }
    PlaceGuide();
}

}  // namespace ostrel
