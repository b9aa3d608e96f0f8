#include "handlers/stage/cancel_pending_actions.h"

#include <string>

#include "features/economy/trade/auction.h"
#include "features/economy/stall/stall_windows.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "windows/command/command_panel.h"
#include "windows/panels/face_off_form.h"
#include "world/crafting_service.h"

namespace {

constexpr int kPairingCursorKind = 47;
constexpr uint8_t kCancelDropCursorAction = 6;   // request 152
constexpr uint8_t kCancelActionsSub = 25;  // request 160

void QueueHideShown(Tqel_GrBasic* window) {
  if (window && window->Visible && qel_MenuHandler) qel_MenuHandler->QueueHide(window);
}

}  // namespace

// SEAM: the held action of the own man (action 5 and its hold flag), the
// advanced life skills' automatic work, the role's pending-work word, the
// flower, prison, mercenary and lantern pop-ups are ended here once they
// exist.
void CancelPendingActions() {
  if (qel_MenuHandler) qel_MenuHandler->Input.Windows().CloseTrainingWindow();
  // The furnace closes with its cursor.
  if (qel_CraftingService) qel_CraftingService->CloseFurnace();
  if (qel_Cursor && qel_Cursor->ActionMode && qel_Cursor->Kind != kPairingCursorKind) {
    if (qel_MsgSender) qel_MsgSender->SendCode152(kCancelDropCursorAction);
    qel_Cursor->SetActionMode(false);
    qel_Cursor->SetKind(0);
    qel_Cursor->Counter = 0;
    qel_Cursor->SetCarrying(false);
  }
  if (qel_Cursor && qel_Cursor->Kind == kPairingCursorKind) CancelPairAction();
  if (qel_MsgSender) qel_MsgSender->SendCode160(kCancelActionsSub, std::string());
  ClosePersonalStallWindows();
  CloseAuctionForBattle(false);
  QueueHideShown(qel_FaceOffForm1);
}
