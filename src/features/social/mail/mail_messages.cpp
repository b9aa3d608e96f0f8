#include "features/social/mail/mail_messages.h"

#include <string_view>

#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/mail/pelk_mail.h"
#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

void HandleMailList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const std::string bytes = body.ReadRest();
  std::string_view rest(bytes);
  TPelk_Mail& list = MailListController();
  list.Clear();
  while (!rest.empty() && list.Count < TPelk_Mail::kMaxEntries) list.AddListEntry(rest);
  if (!rest.empty())
    WriteRepeatedErrorLogLine("mail list too long", "mail list: entries past 256 left out");
  // While a letter is shown or written, only the list in memory changes.
  const uint8_t state = MailState();
  if (state == kLetterShown || state == kMailComposing) return;
  TPelk_ListMailForm& window = ListMailWindow();
  window.FillList();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(&window);
  SetMailState(kMailboxShown);
}

void HandleMailLetters(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const std::string bytes = body.ReadRest();
  std::string_view rest(bytes);
  TPelk_Mail& letters = LettersController();
  letters.Clear();
  while (!rest.empty() && letters.Count < TPelk_Mail::kMaxEntries) {
    if (!letters.AddLetter(rest)) {
      // Cut off before a letter's length: nothing is shown.
      WriteRepeatedErrorLogLine("mail letters short",
                                "mail letters: body ends inside a letter's head");
      return;
    }
  }
  if (letters.Count == 0) return;
  const bool reused = Pelk_ReadMail != nullptr;
  TPelk_ReadMailForm& window = ReadMailWindow();
  // A reused window shows the new first letter's sender and subject, the
  // one its text and its reply belong to.
  if (reused) window.ShowLetterHeader();
  window.FMemo->SetText(letters.Bodies[0]);
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(&window);
  SetMailState(kLetterShown);
}

void HandleOrgMassMail(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const int32_t v = body.ReadInt32();
  switch (sub) {
    case 1:
      OpenOrgComposer();
      TellPlayer(plat::Utf8ToGbk("寄信给全组织人员，共需花费：") + std::to_string(v));
      break;
    case 2:
      TellPlayer(plat::Utf8ToGbk("组织里的钱不够，需花费：") + std::to_string(v));
      if (MailState() == kMailComposing) SetMailState(kMailIdle);
      break;
    case 3:
      TellPlayer(plat::Utf8ToGbk("已经成功寄给") + std::to_string(v) + plat::Utf8ToGbk("人"));
      break;
    default:
      break;
  }
}

void OnMailAllConfirmed(bool yes) {
  if (yes) OpenSectComposer();
}

void RegisterMailMessages(TClientRegistry& registry) {
  registry.AddRoute(62, &HandleMailList, "HandleMailList");
  registry.AddRoute(70, &HandleMailLetters, "HandleMailLetters");
  registry.AddRoute(152, &HandleOrgMassMail, "HandleOrgMassMail");
}
