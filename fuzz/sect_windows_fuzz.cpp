// The sect windows' and the organisation's messages in any order and
// form through the stage's dispatcher: message 191 sub-codes 1 (a sect
// founded), 6 (rules), 7 (status), 20 (feature points) and 27 (notes), the
// organisation messages 78..83, 85..87, 91 and 90; now and then the
// situation guide's page file from the same bytes, and the open windows'
// sends (the rules' changes, the notes' change list, the duties' save). A
// bad body may only end its step with the client's range error; the
// windows keep their fixed sizes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/sect/sect_feature_form.h"
#include "features/social/sect/sect_guide.h"
#include "features/social/sect/sect_member_form.h"
#include "features/social/sect/sect_note_form.h"
#include "features/social/sect/sect_rule_form.h"
#include "features/social/sect/sect_windows.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"

namespace {

constexpr struct {
  uint8_t Code;
  int Sub;
} kCodes[] = {{191, 1}, {191, 6}, {191, 7}, {191, 20}, {191, 27}, {78, -1}, {79, -1}, {80, -1},
              {81, -1}, {82, -1}, {83, -1}, {85, -1},  {86, -1},  {87, -1}, {90, -1}, {91, -1}};
constexpr size_t kCodeCount = sizeof(kCodes) / sizeof(kCodes[0]);

void Check() {
  if (qel_FactionRule && qel_FactionRule->FBlock.size() != TMorv_FactionRule::kBlockBytes) std::abort();
  if (qel_MyFactionRecord && qel_MyFactionRecord->FBlock.size() != 15 * TMorv_MyFactionRecord::kNoteBytes)
    std::abort();
  if (qel_MyFactionMember && qel_MyFactionMember->FDutyLines.size() != 8) std::abort();
  if (qel_MyFactionFeature && qel_MyFactionFeature->FPoints > qel_MyFactionFeature->FStartPoints) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_sect_windows_fuzz");
  Tqel_MenuHandler* savedMenu = qel_MenuHandler;
  Tqel_MenuHandler menu;
  qel_MenuHandler = &menu;
  // Input: repeated (selector, length low, length high, body bytes).
  // Selectors past the codes read the bytes as a guide file, or press the
  // open windows' sends.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kCodeCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 4096;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kCodeCount) {
      for (const TSimulatePage& p : ParseSimulatePages(bytes))
        if (p.Question.size() > 255 || p.Example.size() > 255) std::abort();
    } else if (selector == kCodeCount + 1) {
      if (qel_FactionRule) {
        qel_FactionRule->EnterRulesEdit();
        qel_FactionRule->SendChanges();
        qel_FactionRule->EnterPunishPage();
        qel_FactionRule->SendChanges();
      }
      if (qel_MyFactionRecord) qel_MyFactionRecord->ChangeList();
      if (qel_MyFactionMember && !bytes.empty()) qel_MyFactionMember->Close();
    } else {
      try {
        const auto& c = kCodes[selector];
        stage.DispatchMessage(c.Code,
                              c.Sub < 0 ? bytes : std::string(1, static_cast<char>(c.Sub)) + bytes);
      } catch (const EQelError&) {
      }
    }
    Check();
    menu.ProcessQueues();
  }
  FreeSectWindows();
  menu.ProcessQueues();
  qel_MenuHandler = savedMenu;
  return 0;
}
