/*
 * Lets the player give a business a capo or take him away, on a board opened over that business's
 * upgrade board. The capo at work is shown on top and the candidates in a list, both rebuilt from
 * the record whenever it changes. Assigning and recalling end alike: the record is changed at
 * once, the moving row slides off, the board closes, and the upgrade board then reports what
 * changed. From the start of that slide leaving_ turns further actions away. The business is
 * looked up anew by id for each action, because its building may have been taken down since.
 */
#include "game/city/ui/AssignManagerUI.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ManagerHandler.h"
#include "game/capos/ui/AssignManagerItem.h"
#include "game/capos/ui/CapoCard.h"
#include "game/city/BusinessHandler.h"
#include "game/city/BusinessManager.h"
#include "game/city/MapHandler.h"
#include "game/city/ui/BusinessName.h"
#include "game/city/ui/ReassignBoard.h"
#include "game/city/ui/UpgradeBusinessUI.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(AssignManagerUI);

namespace {
constexpr float ROW_SLIDE = 1080, ROW_SLIDE_SECONDS = 0.32f, BOARD_SECONDS = 0.28f;

bool CanLevelUp(const ManagerModel& capo) { return ManagerCalculator::instance().CanUpgrade(capo); }
}  // namespace

void AssignManagerUI::OnCreate() {
    Bind("RecallButton", [this] { RecallManager(); });
    Bind("ManagerActive/ManagerButton", [this] {
        if (BusinessHandler* business = Business(); business && !leaving_) {
            PlayClick();
            business->HandleShowUpgradeBoardCapo(business->BusinessInfo->ManagerId);
        }
    });
}

// Null once the upgrade board has been closed or belongs to another business, even if the building
// still stands. Callers treat that as a reason to do nothing.
BusinessHandler* AssignManagerUI::Business() const {
    if (BusinessManager::instance().CurUpgradeBusinessId != businessId_) return nullptr;
    return BusinessManager::instance().FindBuilding(businessId_);
}

void AssignManagerUI::ViewManager(BusinessHandler& business) {
    PlayClick();
    // Opens just for the business whose upgrade board is up, as Business would return null for any
    // other.
    if (business.BusinessInfo->BusinessId != BusinessManager::instance().CurUpgradeBusinessId) return;
    businessId_ = business.BusinessInfo->BusinessId;
    // The board may have been locked by its last closing, so it is freed before it is shown.
    Lock(false);
    MapHandler::instance().SetActive(false, false);
    Show();
}

void AssignManagerUI::OnShow() {
    WhileShown(ManagerHandler::OnHandleUpgradeManager, [this](int managerId, bool bUpgradeLevel, bool) {
        const BusinessHandler* business = Business();
        if (!business || leaving_) return;
        // For the capo at work, the upgrade board and the top row are redrawn. The list's rows
        // stay in place, and a new level just refreshes their upgrade marks.
        if (managerId == business->BusinessInfo->ManagerId) {
            UpgradeBusinessUI::instance().UpdateUI(0, 0, false);
            UpdateAssignManagerUI();
            if (bUpgradeLevel) {
                for (AssignManagerItem* row : AssignManagerPanel->GetAll<AssignManagerItem>())
                    row->UpdateNotifyUpgrade();
            }
        } else {
            // For a capo in the list the rows are rebuilt, and after a new level the top row as
            // well.
            if (bUpgradeLevel) UpdateAssignManagerUI();
            UpdateListManagerUI();
        }
    });
    if (const BusinessHandler* business = Business()) {
        GetNode()
            .Find<Image>("BusinessAssignTypeImage")
            .SetSprite(CapoCard::TypeIcon(business->BusinessInfo->BusinessType));
        ShowBusinessName(GetNode().Find<Text>("TitleText"), businessId_);
    }
    UpdateAssignManagerUI();
    UpdateListManagerUI();
}

void AssignManagerUI::UpdateAssignManagerUI() {
    const BusinessHandler* business = Business();
    if (!business) return;
    // Both panels are put back in place, since a recall slides the active one a whole row's width
    // to the left.
    ManagerActiveGO->SetX(0);
    ManagerDeactiveGO->SetX(0);
    const ManagerModel* capo = business->AssignedManager();
    ManagerActiveGO->SetActive(capo != nullptr);
    ManagerDeactiveGO->SetActive(capo == nullptr);
    if (!capo) return;
    const BusinessModel& record = *business->BusinessInfo;
    ManagerActiveGO->Get<AssignManagerItem>().SetInfo(capo->ManagerId, record.BusinessId, record.BusinessType, false,
                                                      business->WouldAutomate(capo), CanLevelUp(*capo));
    // The cut that the business runs at, fixed at the assignment, not the one that his skill would give today.
    Node& time = ManagerActiveGO->Find("ProductionTime");
    time.SetActive(record.TimeCrunchRatio < 1);
    if (record.TimeCrunchRatio < 1) {
        // Rounded, not cut off: a ratio of 0.8 leaves slightly less than 20 in floating point,
        // which would otherwise be shown as -19%.
        const auto cut = static_cast<int>(std::nearbyint((1 - record.TimeCrunchRatio) * 100));
        time.Find<Text>("ProductionTimeText").SetText("-" + std::to_string(cut) + "%");
    }
}

void AssignManagerUI::UpdateListManagerUI() {
    // The old rows go even when there is no business any more, so none of them can act for it.
    AssignManagerPanel->DestroyChildren();
    const BusinessHandler* business = Business();
    if (!business) return;
    const BusinessModel& record = *business->BusinessInfo;
    for (ManagerModel* capo : business->Candidates()) {
        Node& row = Instantiate("Prefabs/City/CapoRow", *AssignManagerPanel);
        const int id = capo->ManagerId;
        // Named as the capo tab names its cards, so that a row is found by its capo.
        row.SetName("Capo_" + std::to_string(id));
        Node& item = row.Find("Item");
        item.Get<AssignManagerItem>().SetInfo(id, record.BusinessId, record.BusinessType,
                                              business->ManagerIsWorking(id) != 0, business->WouldAutomate(capo),
                                              CanLevelUp(*capo));
        // The button sits inside item, so the captured reference is good for as long as the button
        // can be pressed. The capo is remembered by id and not by pointer.
        item.Find<Button>("AssignButton").OnClick(this, [this, id, &item] { AssignManager(id, item); });
        item.Find<Button>("ManagerButton").OnClick(this, [this, id] {
            if (BusinessHandler* owner = Business(); owner && !leaving_) {
                PlayClick();
                owner->HandleShowUpgradeBoardCapo(id);
            }
        });
    }
}

void AssignManagerUI::AssignManager(int managerId, Node& row) {
    PlayClick();
    const BusinessHandler* business = Business();
    if (!business || leaving_) return;
    // 0 means that he is free, and he is assigned at once. Otherwise it is the business that he
    // would be leaving, and the player is asked first.
    const int elsewhere = business->ManagerIsWorking(managerId);
    if (elsewhere == 0) {
        Assign(managerId, row);
        return;
    }
    // The list may be rebuilt while the question is open. The handle then comes back empty, and
    // the answer assigns nobody.
    Handle<Node> moving = row;
    ReassignBoard::instance().Ask(managerId, elsewhere, businessId_, [this, managerId, moving] {
        if (Node* item = moving.Get()) Assign(managerId, *item);
    });
}

void AssignManagerUI::Assign(int managerId, Node& row) {
    BusinessHandler* business = Business();
    // Checked again because this can also run later, from the answer to the question.
    if (!business || leaving_) return;
    // The old capo and time ratio are read before the assignment overwrites them; the closing
    // message compares them with the new ones.
    const int oldManagerId = business->BusinessInfo->ManagerId;
    const float oldRatio = business->BusinessInfo->TimeCrunchRatio;
    business->AssignManager(managerId);
    LeaveAfter(row, oldManagerId, oldRatio, true);
}

void AssignManagerUI::RecallManager() {
    PlayClick();
    BusinessHandler* business = Business();
    if (!business || leaving_) return;
    const int oldManagerId = business->BusinessInfo->ManagerId;
    const float oldRatio = business->BusinessInfo->TimeCrunchRatio;
    business->RecallManager();
    // The upgrade board is refreshed right away, behind this one, and once more when the slide has
    // ended.
    UpgradeBusinessUI::instance().UpdateUI(0, 0, false);
    LeaveAfter(*ManagerActiveGO, oldManagerId, oldRatio, false);
}

// The flag stops the handlers and the guard node goes with it, so the two are always changed
// together.
void AssignManagerUI::Lock(bool locked) {
    leaving_ = locked;
    InputGuard->SetActive(locked);
}

// Expects the record to be changed already. It locks the board for the length of the slide, so a
// second press cannot assign or recall again.
void AssignManagerUI::LeaveAfter(Node& moving, int oldManagerId, float oldRatio, bool bNewManager) {
    Lock(true);
    Tween::MoveX(moving, -ROW_SLIDE, ROW_SLIDE_SECONDS)
        .SetRelative()
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this, oldManagerId, oldRatio, bNewManager] {
            UpdateListManagerUI();
            Close();
            UpgradeBusinessUI& board = UpgradeBusinessUI::instance();
            board.UpdateUI(0, 0, bNewManager);
            const BusinessHandler* business = board.Business();
            // If the upgrade board has lost its business during the slide, there is nothing left
            // to report.
            if (!business) return;
            const int newManagerId = business->BusinessInfo->ManagerId;
            const float newRatio = business->BusinessInfo->TimeCrunchRatio;
            // The delay runs on the upgrade board because this one is about to hide. Its 0.4
            // seconds outlast the 0.28 of the closing slide, so the message comes when this board
            // is gone. The callback carries plain values and needs nothing from here.
            board.Delay(0.4f, [oldManagerId, newManagerId, oldRatio, newRatio] {
                UpgradeBusinessUI::instance().ShowBusinessChangeMessage(oldManagerId, newManagerId, oldRatio, newRatio);
            });
        });
}

void AssignManagerUI::OnBackKey() {
    // A board that is already on its way out has had its one back action.
    if (!leaving_) Close();
}

void AssignManagerUI::Close() {
    PlayClick();
    Lock(true);
    BackSystem::Instance().RemoveAction(*this);
    // The street comes back before the board moves, so that it is seen behind the sliding frame.
    MapHandler::instance().SetActive(true, true);
    Node& frame = GetNode().Find("Frame");
    // A slide still running on the frame would add to the relative one started next.
    Tween::KillAll(frame);
    Tween::MoveY(frame, -Util::GetScreenHeight() / 2, BOARD_SECONDS)
        .SetRelative()
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this] { Hide(); });
}

void AssignManagerUI::ForceHideBoardAssignManager() {
    // The question goes first, as its answer would call back into this board. Exists is asked
    // before instance, so that a board that was never made is not reached for.
    if (ReassignBoard::Exists() && ReassignBoard::instance().IsShown()) ReassignBoard::instance().Hide();
    if (IsShown()) Hide();
}

void AssignManagerUI::OnHide() {
    // However the board was closed, it is left unlocked and without rows, ready to be filled again
    // by OnShow.
    Lock(false);
    AssignManagerPanel->DestroyChildren();
}

}  // namespace ostrel
