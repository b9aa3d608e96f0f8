// The social messages in any order and form through the stage's
// dispatcher: the mailbox list (62), letters (70), the organisation's
// mass-mail answers (152), the mail notice (63), the organisation's
// invitation (84), members online (92), ranks (88) and rules (89), the
// beast's feeding figures (169 subs 53, 54), the sect sub-codes of 191 and
// the block list (190 subs 4, 5),
// with the mailbox's rows marked and deleted and the letter answered now
// and then. A bad body may only end its step with the client's range
// error; every list of a mail controller keeps its count, never more than
// 256 letters, and the mailbox's rows match its list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/mail/friend_picker.h"
#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_rank_windows.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/mail/pelk_mail.h"
#include "features/social/friends/stop_listen.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/special_list_boxes.h"
#include "login_stage.h"
#include "platform/errors.h"

namespace {

// Codes, and for 191 the sect sub-code put before the body.
constexpr struct {
  uint8_t Code;
  int Sub;
} kCodes[] = {{62, -1}, {70, -1}, {152, -1}, {63, -1}, {84, -1}, {92, -1}, {191, 2},  {191, 3},
              {191, 4}, {191, 5},  {191, 10}, {191, 11}, {191, 12}, {191, 14}, {191, 15}, {191, 16},
              {191, 21}, {191, 22}, {191, 26}, {191, 28}, {191, 31}, {191, 35}, {191, 36},
              {191, 37}, {191, 41}, {191, 42}, {191, 45}, {191, 46}, {191, 47}, {191, 50},
              {88, -1},  {89, -1},  {169, 53}, {169, 54}, {191, 38}, {191, 39}, {191, 51},
              {190, 4},  {190, 5}};
constexpr size_t kCodeCount = sizeof(kCodes) / sizeof(kCodes[0]);

void CheckMail(const TPelk_Mail* mail, bool letters) {
  if (!mail) return;
  const auto n = static_cast<size_t>(mail->Count);
  if (mail->Count < 0 || mail->Count > TPelk_Mail::kMaxEntries) std::abort();
  if (mail->Senders.size() != n || mail->Subjects.size() != n) std::abort();
  if ((letters ? mail->Bodies.size() : mail->ReadFlags.size()) != n) std::abort();
  for (const std::string& s : mail->Subjects)
    if (s.size() > 30) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_social_messages_fuzz");
  // The windows' manager, as the running client has one: closed windows
  // wait in its queue to be freed.
  Tqel_MenuHandler* savedMenu = qel_MenuHandler;
  Tqel_MenuHandler menu;
  qel_MenuHandler = &menu;
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selectors past the codes
  // press the mailbox's delete (marking the rows the body's bits name),
  // reply and the letter's reply.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kCodeCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 4096;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kCodeCount) {
      if (Pelk_ListMail) {
        auto& marks = Pelk_ListMail->FList->CheckMarks;
        for (size_t r = 0; r < marks.size() && r / 8 < bytes.size(); ++r)
          marks[r] = (static_cast<uint8_t>(bytes[r / 8]) >> (r % 8)) & 1 ? "1" : "0";
        Pelk_ListMail->DeleteClick();
        if (Pelk_MailList &&
            Pelk_ListMail->FList->Texts.size() != static_cast<size_t>(Pelk_MailList->Count))
          std::abort();
      }
    } else if (selector == kCodeCount + 1) {
      if (Pelk_ListMail) {
        Pelk_ListMail->FList->Selection = bytes.empty() ? -1 : static_cast<uint8_t>(bytes[0]);
        Pelk_ListMail->ReplyClick();
      }
      if (Pelk_ReadMail) Pelk_ReadMail->ReplyClick();
    } else {
      try {
        const auto& c = kCodes[selector];
        stage.DispatchMessage(
            c.Code, c.Sub < 0 ? bytes : std::string(1, static_cast<char>(c.Sub)) + bytes);
      } catch (const EQelError&) {
      }
    }
    CheckMail(Pelk_MailList, false);
    CheckMail(Pelk_Letters, true);
    // The block list shows what it holds, one name a row.
    if (Morv_StopListen1 && (Morv_StopListen1->FCount != static_cast<int32_t>(Morv_StopListen1->FNames.size()) ||
                             Morv_StopListen1->FTopRow < 0))
      std::abort();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  FreeStopListen();
  FreeOrgWindows();
  FreeOrgRankWindows();
  FreeMailHelpers();
  FreeMailComposers();
  FreeMailWindows();
  menu.ProcessQueues();
  qel_MenuHandler = savedMenu;
  return 0;
}
