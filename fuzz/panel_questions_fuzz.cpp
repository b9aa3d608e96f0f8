// The server's questions, picks and prompts that the command panel
// answers (181/1, 174/17, 190/15, 182/18, 191/48) in any order and form,
// through the stage's dispatcher, each followed by the player's answer to
// whatever it asked: a bad body may only end its message with the client's
// range error, and every answer runs on what the message left behind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kRoutes[][2] = {{181, 1}, {174, 17}, {190, 15}, {182, 18}, {191, 48}};
constexpr size_t kRouteCount = sizeof(kRoutes) / sizeof(kRoutes[0]);

// The player answers what is open: bit 0 of the choice picks OK or
// Cancel, and a text prompt takes the message's body as its text.
void Answer(uint8_t choice, const std::string& text) {
  const bool ok = (choice & 1) != 0;
  if (qel_TextInputForm && qel_TextInputForm->FAsking) {
    if (qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->Text = text;
    ok ? qel_TextInputForm->OkClick() : qel_TextInputForm->CancelClick();
  }
  if (qel_OKCancelForm && qel_OKCancelForm->FAsking)
    ok ? qel_OKCancelForm->OkClick() : qel_OKCancelForm->CancelClick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_panel_questions_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  Tqel_Role* savedRole = qel_Role1;
  qel_Role1 = role.get();
  role->FRoleId = 1001;
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1001);
  qel_Mans = mans.get();
  mans->AddMan(1001);
  // Two players the questions can name: one in view, one only online.
  players->GetPlayer(players->AddPlayer(1002))->SetName("a");
  mans->AddMan(1002);
  players->GetPlayer(players->AddPlayer(1003))->SetName("b");
  // The panel lives for one input, as it lives for one game stage.
  BuildCommandForm();
  // Input: repeated (route and choice, length, body bytes), the last body
  // cut short by the end of the input.
  fuzzsupport::ForEachSelectedBody(data, size, [&](uint8_t selector, const std::string& bytes) {
    const auto& route = kRoutes[selector % kRouteCount];
    if (qel_CommandForm) qel_CommandForm->FPendingSectCommand = (selector >> 4) % 6;
    try {
      stage.DispatchMessage(route[0], std::string(1, static_cast<char>(route[1])) + bytes);
      Answer(static_cast<uint8_t>(selector >> 3), bytes);
    } catch (const EQelError&) {
    }
  });
  if (qel_Cursor) qel_Cursor->Reset();
  if (qel_TextInputForm) qel_TextInputForm->FAsking = false;
  if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  FreeCommandForm();
  qel_Mans = nullptr;
  qel_Players = nullptr;
  qel_Role1 = savedRole;
  return 0;
}
