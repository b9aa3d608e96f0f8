#pragma once
// Small pieces every part of the command executor uses: number tests, the
// refusal line, the scene's map and kind, and arming a target pick or a
// text prompt whose answer goes back to the panel.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace cmd {

inline void ResetCursor() {
  if (qel_Cursor) qel_Cursor->Reset();
}

inline bool In(int32_t n, int32_t first, int32_t last) {
  return n >= first && n <= last;
}

inline bool OneOf(int32_t n, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), n) != values.end();
}

inline int32_t SceneMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

inline int32_t SceneKind() {
  return qel_SceneCtrl ? static_cast<int32_t>(qel_SceneCtrl->FSceneKind) : 0;
}

inline int32_t OwnRoleId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

// The own character takes part in a match (the stage's flag, set by the
// server): player fights, auctions, trades and the pet trade wait.
inline bool InCompetition() {
  return qel_StageValueService && qel_StageValueService->InMatch();
}

// Tqel_SceneCtrl.RefuseActionHere(kind): true when the place refused (with
// its own line).
inline bool Refused(int kind) {
  const TCommandWindows& w = CommandWindows();
  return w.RefuseActionHere && w.RefuseActionHere(kind);
}

// The cursor kind, then the pick whose click the panel answers.
inline void ArmPick(int kind, void (Tqel_CommandForm::*pick)()) {
  if (!qel_Cursor || !qel_CommandForm) return;
  qel_Cursor->SetKind(kind);
  Tqel_CommandForm* panel = qel_CommandForm;
  qel_Cursor->BeginPickTarget([panel, pick] { (panel->*pick)(); });
}

// The same through the dialog with a drop-down of ready-made answers; an
// open one leaves the command without a question.
inline void AskPanelDropDown(TDropDownKind kind, const char* prompt,
                             void (Tqel_CommandForm::*answer)(bool, const std::string&)) {
  if (!qel_CommandForm) return;
  Tqel_CommandForm* panel = qel_CommandForm;
  AskDropDownText(kind, plat::Utf8ToGbk(prompt),
                  [panel, answer](bool ok, const std::string& t) { (panel->*answer)(ok, t); });
}

inline void AskPanelText(const char* prompt,
                         void (Tqel_CommandForm::*answer)(bool, const std::string&)) {
  if (!qel_TextInputForm || !qel_CommandForm) return;
  Tqel_CommandForm* panel = qel_CommandForm;
  qel_TextInputForm->AskText(
      plat::Utf8ToGbk(prompt),
      [panel, answer](bool ok, const std::string& t) { (panel->*answer)(ok, t); });
}

}  // namespace cmd
