#include "handlers/stage/cancel_pending_actions.h"

#include <string>

#include "features/economy/trade/auction.h"
#include "features/economy/stall/stall_windows.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "handlers/families/small_families.h"
#include "net/qel_msg_sender.h"
#include "windows/command/command_panel.h"
#include "world/crafting_service.h"

namespace {

constexpr int kPairingCursorKind = 47;
constexpr uint8_t kCancelDropCursorAction = 6;   // request 152
constexpr uint8_t kCancelActionsSub = 25;  // request 160

}  // namespace

// Three things the protocol has this cancel end are not kept by the client:
// no message or action puts the own man into the held action 5 with its
// hold flag, none starts the advanced life skills' automatic work, and none
// writes the role's pending-work word. There is nothing of them to end.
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
  HideSocialPopUps();
}
