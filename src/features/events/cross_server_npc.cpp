#include "features/events/cross_server_npc.h"

#include <string>

#include "features/events/wcg_forms.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "world/man/man_manager.h"

bool ClickCrossServerNpc(Tqel_MenuHandler& manager, uint16_t n) {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!qel_Commute || !qel_Commute->FUseReconnectSocket || !own) return false;
  if (own->NowMap == 15049) {
    qel_Commute->Send(std::string("\x31\x61", 2));
    return true;
  }
  if (own->NowMap != 15044) return false;
  if (qel_WCGForm || qel_WCGSelParty || qel_WCGHistoryForm) return true;
  if (n == 41246) {
    if (!qel_WCGForm) {
      qel_WCGForm = new TDosk_WCGForm();
      manager.AddWindow(qel_WCGForm);
    }
    qel_WCGForm->Open();
  } else if (n == 41247) {
    if (!dosk_Pop_51) {
      dosk_Pop_51 = new Tdosk_Pop_5();
      manager.AddWindow(dosk_Pop_51);
    }
    dosk_Pop_51->OpenKind(5, 255);
  }
  return true;
}
