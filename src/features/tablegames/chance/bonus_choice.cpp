#include "features/tablegames/chance/bonus_choice.h"

#include "features/events/bonus_window.h"
#include "features/tablegames/chance/chance_common.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "windows/dialogs/shared_dialogs.h"

using namespace chance;

namespace {

constexpr uint8_t kExchangeSub = 17;
// The server tells the packages of the three lists apart by sub-code; the
// line chosen travels as the byte after it.
constexpr uint8_t kPackageSubs[3] = {100, 101, 102};
constexpr const char* kExchangeLetters[3] = {" A ", " B ", " C "};

// The window may be gone by the time its question is answered: only the
// window still open is acted on.
bool StillOpen(const TMorv_Bonus* window) {
  return window && Morv_Bonus1 == window;
}

void EventEntryChosen(TMorv_Bonus& window) {
  if (window.FChosenEntry == 1) {
    ChanceNotice(ChanceText("活动已结束"));
    window.Close();
    return;
  }
  if (window.FChosenEntry != 2) {
    window.Close();
    return;
  }
  // The entry leaves its place to the exchange window.
  window.Close();
  auto* next = new TMorv_Bonus();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(next);
  Morv_Bonus1 = next;
  next->OpenKind(2, "");
}

void ExchangeConfirmed(TMorv_Bonus* window, bool yes) {
  if (!StillOpen(window)) return;
  if (yes && qel_MsgSender)
    qel_MsgSender->SendCode138(kExchangeSub,
                               std::string(1, static_cast<char>(window->FChosenEntry)));
  window->Close();
}

void ExchangeChosen(TMorv_Bonus& window) {
  std::string question = ChanceText("你已确定选择兑换");
  if (window.FChosenEntry >= 1 && window.FChosenEntry <= 3)
    question += kExchangeLetters[window.FChosenEntry - 1];
  question += ChanceBig5("選項");
  window.SetVisible(false);
  if (!qel_OKCancelForm) return window.Close();
  TMorv_Bonus* asked = &window;
  qel_OKCancelForm->Ask(0, question, [asked](bool yes, int32_t) { ExchangeConfirmed(asked, yes); });
}

void PackageConfirmed(TMorv_Bonus* window, bool yes) {
  if (!StillOpen(window)) return;
  if (!yes) {
    // The lists stay for another choice.
    if (qel_MenuHandler) {
      qel_MenuHandler->SetFocus(window);
      qel_MenuHandler->SetModal(true, window);
    }
    return;
  }
  if (qel_MsgSender)
    qel_MsgSender->SendCode152(PackageRequestSub(window->FKind),
                               std::string(1, static_cast<char>(window->FChosenEntry)));
  window->Close();
}

void PackageChosen(TMorv_Bonus& window) {
  const int32_t n = window.FChosenEntry;
  if (n < 1 || static_cast<size_t>(n) > window.FEntryList.size() || !qel_OKCancelForm) return;
  const std::string question = ChanceText("确定要换『") + window.FEntryList[n - 1] + "_" +
                               ChanceText("(一经按下「确认」后,恕无法退换宝物)");
  TMorv_Bonus* asked = &window;
  qel_OKCancelForm->Ask(0, question, [asked](bool yes, int32_t) { PackageConfirmed(asked, yes); });
}

}  // namespace

uint8_t PackageRequestSub(uint8_t kind) {
  return kind >= 5 && kind <= 7 ? kPackageSubs[kind - 5] : 0;
}

void ActOnChoice(TMorv_Bonus& window) {
  switch (window.FKind) {
    case 1:
      EventEntryChosen(window);
      break;
    case 2:
      ExchangeChosen(window);
      break;
    case 5:
    case 6:
    case 7:
      PackageChosen(window);
      break;
    default:
      // Kind 3 shows codes only.
      // SEAM: kind 4, the actions on the inventory's selected item class
      // (shortcut bar, discard, recycle, count), comes with its opener,
      // the inventory's double click.
      break;
  }
}
