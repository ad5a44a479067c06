#include "game/progress/ui/TutorialPanelUI.h"

#include "engine/tween/Tween.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameUI.h"
#include "game/progress/TalkKey.h"
#include "game/progress/ui/MissionUI.h"
#include "game/progress/ui/TextTypeWriter.h"

namespace ostrel {

OSTREL_COMPONENT(TutorialPanelUI);

namespace {

constexpr float ENTRANCE_SECONDS = 0.32f, BOUNCE_SECONDS = 0.36f;
constexpr float PORTRAIT_SLIDE = 300, BOUNCE_HEIGHT = 20;
// A tap that comes sooner than this was meant for something else.
constexpr float DEAF_SECONDS = 0.52f;

void Bounce(Node& node) {
    Tween::KillAll(node);
    node.SetY(0);
    Tween::MoveY(node, BOUNCE_HEIGHT, BOUNCE_SECONDS).SetEase(Ease::OutCubic).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

}  // namespace

void TutorialPanelUI::OnCreate() {
    Bind("TalkMask", [this] { MaskClick(); });
    WhileAlive(TutorialController::OnShowTalk, [this](Talk talk) { Show(talk); });
    WhileAlive(TutorialController::OnHideTalk, [this] { Hide(); });
    WhileAlive(GameHandler::OnCheatPrestige, [this] { Hide(); });
}

// --- Talks

void TutorialPanelUI::Show(Talk talk) {
    Hide();
    talk_ = talk;
    phase_ = Phase::Entering;
    MaskGO->SetActive(true);
    Side().SetActive(true);
    Side().Find("EndMarker").SetActive(false);
    Writer().Prepare(Localize(TalkKey(talk.Id)));

    Node& bubble = Side().Find("Bubble");
    bubble.SetScale(0.8f);
    Tween::Scale(bubble, 1, ENTRANCE_SECONDS).SetEase(Ease::OutBack);
    Node& portrait = ShowSpeaker();
    Tween::KillAll(portrait);
    portrait.SetX(talk.Speaker == TT_Player ? PORTRAIT_SLIDE : -PORTRAIT_SLIDE);
    Tween::MoveX(portrait, 0, ENTRANCE_SECONDS).SetEase(Ease::OutBack);

    Delay(Writer().TypingSeconds() / 10 + DEAF_SECONDS, [this] { phase_ = std::max(phase_, Phase::Typing); });
    StartRoutine(PlayTalk());
}

Node& TutorialPanelUI::ShowSpeaker() {
    BossGO->SetActive(talk_.Speaker == TT_Boss);
    CapoGO->SetActive(talk_.Speaker == TT_Capo);
    return Side().Find("Portrait");
}

TextTypeWriter& TutorialPanelUI::Writer() const { return Side().Find<TextTypeWriter>("TalkText"); }

Routine TutorialPanelUI::PlayTalk() {
    co_await Yielders::Get(ENTRANCE_SECONDS);
    Writer().Show();
    co_await Yielders::Get(Writer().TypingSeconds() + 1);
    EndTalk();
}

void TutorialPanelUI::EndTalk() {
    StopAllRoutines();
    phase_ = Phase::Ended;
    Writer().Skip();
    Node& marker = Side().Find("EndMarker");
    marker.SetActive(true);
    Bounce(marker);
}

void TutorialPanelUI::MaskClick() {
    if (phase_ == Phase::Entering) return;
    if (phase_ == Phase::Typing) return EndTalk();
    HideTalk();
    if (talk_.bShowGuide) ShowGuide();
    TutorialController::instance().Continue(talk_.Id);
}

void TutorialPanelUI::HideTalk() {
    StopAllRoutines();
    MaskGO->SetActive(false);
    MainBoardBossGO->SetActive(false);
    MainBoardPlayerGO->SetActive(false);
}

void TutorialPanelUI::Hide() {
    HideTalk();
    GuideArrowGO->SetActive(false);
}

void TutorialPanelUI::HideGuideMission() {
    HideTalk();
    ShowGuideType& guide = TutorialController::instance().g_ShowGuideType;
    if (guide != SGT_Mission) return;
    guide = SGT_None;
    GuideArrowGO->SetActive(false);
}

// --- The guide arrow

void TutorialPanelUI::ShowGuide() {
    GuideArrowGO->SetActive(true);
    GuideArrowGO->SetRotation(talk_.bRotation ? 180 : 0);
    Tween::KillAll(arrowTip_);
    arrowTip_->SetY(SCREEN_SIZE.y / 8);
    arrowTip_->SetScale(2.4f);
    Tween::Scale(arrowTip_, 1, BOUNCE_SECONDS);
    Tween::MoveY(arrowTip_, 0, BOUNCE_SECONDS).SetEase(Ease::OutCubic).OnComplete(this, [this] { Bounce(arrowTip_); });
    Update();
}

const Node* TutorialPanelUI::GuideTarget() const {
    switch (TutorialController::instance().g_ShowGuideType) {
        case SGT_Mission: return &MissionUI::instance().FirstTile();
        case SGT_SafeShop: return &GameUI::instance().TabButton(SAFE);
        case SGT_Capo: return &GameUI::instance().TabButton(CAPO);
        default: return nullptr;
    }
}

// The arrow stays on the edge of its control, and is not seen while that is away.
void TutorialPanelUI::Update() {
    if (!GuideArrowGO->IsActive()) return;
    const Node* target = GuideTarget();
    if (!target) return GuideArrowGO->SetActive(false);
    arrowTip_->SetActive(target->IsActive());
    GuideArrowGO->SetScreenPosition(target->ScreenBounds().At({0.5f, talk_.bRotation ? 0.f : 1.f}));
}

}  // namespace ostrel
