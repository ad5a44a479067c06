/*
 * Shows the notice that the load sequence raises when reading the save left something to tell.
 */
#include "game/core/load/ui/SaveNoticeBoard.h"

#include "engine/ui/Text.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(SaveNoticeBoard);

void SaveNoticeBoard::OnCreate() {
    WhileAlive(PersistData::OnShowSaveNotice, [this](const std::string& notice) {
        // Kept before Show, since OnShow takes the board's text from here.
        notice_ = notice;
        Show();
    });
}

void SaveNoticeBoard::OnShow() {
    SetTitle("Saved game");
    GetNode().Find<Text>("NoticeText").SetText(notice_);
    Bind("OkButton", [this] {
        PlayClick();
        Close();
    });
}

}  // namespace ostrel
