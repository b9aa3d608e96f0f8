#pragma once
// One stage controller in the login stage for a whole fuzzing process:
// building the login stage (its picture and forms) costs far more than a
// message, so it is built once and put back into its fresh state before
// each input. A stage that left the login stage (the road went on to role
// creation or the game, or the game ended) is built again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/login_forms.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "gui/client_registry.h"
#include "net/qel_commute.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"

namespace fuzzsupport {

inline Tqel_StageCtrl& FreshLoginStage(const char* folderName) {
  static const std::string folder = [folderName] {
    const auto p = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(p);
    return p.string() + "/";
  }();
  // The registry of areas is made before the kept stage, so that it is
  // destroyed after it at exit: the stage's tear-down walks the hooks the
  // areas registered there.
  static const TClientRegistry& registry = ClientRegistry();
  (void)registry;
  static std::unique_ptr<Tqel_StageCtrl> stage;
  qel_SharePath = folder;
  qel_VevivPath = folder;
  SharedMessageForm().Clear();
  if (stage && (stage->FStage != kStageLogin || !stage->FLoginForm)) stage.reset();
  if (!stage) {
    stage = std::make_unique<Tqel_StageCtrl>();
    stage->OnCloseMainWindow = [] {};
    stage->LeaveNewsStage();
  }
  Tqel_StageCtrl& s = *stage;
  // What the messages of the login road change, back to a new stage's values.
  s.FNextStage = kStageRoleCreation;
  s.FAccount.clear();
  s.FPassword.clear();
  s.FNewPassword.clear();
  s.FNewSecondPassword.clear();
  s.FOwnRoleId = 0;
  s.FLoginWait = false;
  s.FRoleChosen = false;
  s.FDisconnectExpected = false;
  s.FLogout = false;
  s.FRelogin = false;
  s.FAltF4 = false;
  s.FInputLock = false;
  s.FSocketErrors = 0;
  s.FFirstLoginA = false;
  s.FFirstLoginB = false;
  s.FRoleSlot = 1;
  s.FRoleCount = 0;
  s.FRoleNames = {};
  s.FNewRoleBase = {};
  s.FRoleDataBytes = {};
  s.FSecondAccount.clear();
  s.FReferrerValue = 0;
  s.FServerKind = {};
  s.FServerNumber = 0;
  if (s.FLoginForm) s.FLoginForm->SetVisible(true);
  Tqel_Commute& link = *qel_Commute;
  link.FRecvCodes.clear();
  link.FRecvBodies.clear();
  link.FNormalQueue.clear();
  link.FPriorityQueue.clear();
  link.FSendBuffer.clear();
  return s;
}

// Dispatches the input on the stage as repeated (code selector, length, body
// bytes), the last body cut short by the end of the input; the selector
// picks from codes. A handler's own error ends only its message; check runs
// after every message.
template <size_t N, typename Check>
void DispatchCodedInput(Tqel_StageCtrl& stage, const uint8_t* data, size_t size,
                        const int (&codes)[N], Check check) {
  size_t i = 0;
  while (i + 2 <= size) {
    const int code = codes[data[i] % N];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(code, body);
    } catch (const EQelError&) {
    }
    check();
  }
}

// The message targets' input: repeated (selector, length, body bytes), a
// length past the input's end taking what is left; f gets each selector
// and body in turn.
template <typename F>
void ForEachSelectedBody(const uint8_t* data, size_t size, F&& f) {
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    f(selector, std::string(reinterpret_cast<const char*>(data + i), n));
    i += n;
  }
}

}  // namespace fuzzsupport
