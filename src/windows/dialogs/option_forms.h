#pragma once
// The small windows of the system menu and the command panel: the inner-force
// level choice, the password change and the password confirmation before an
// irreversible action. Each is made on first use into its global and
// registered with the window manager; the password windows free themselves
// after sending.
//
// Passwords typed here are upper-cased before the request is built (the
// server compares that form), never logged or kept: the editors are wiped
// as soon as the request is queued.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_ModalButton;
class Tqel_Button;
class Tqel_PasswdEditor;
class Tqel_Editor;

// Overwrites an editor's text, its shown form and any half-typed byte before
// clearing it, so no password stays in the widget's memory.
void WipeEditor(Tqel_Editor& editor);

class Tqel_InpowerForm : public Tqel_Form {
 public:
  Tqel_InpowerForm();
  ~Tqel_InpowerForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The selection starts at the role's level in force.
  void Prepare();
  // OK: request 83 and a notice when the level changed; the role takes the
  // new level at once.
  void Apply();
  // The choice 1..10 at a screen point, 0 outside the choices.
  int32_t ChoiceAt(int32_t x, int32_t y) const;

  uint8_t FSelectedLevel = 10;
  int32_t FHoverChoice = 0;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

class Tqel_ChgPasswdForm : public Tqel_Form {
 public:
  Tqel_ChgPasswdForm();
  ~Tqel_ChgPasswdForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Empty editors, the first focused, the window shown.
  void Reset();
  // Checks the new password and sends request 20; the window then goes.
  void Submit();

  // 0 old password, 1 new, 2 new again, 3 second password.
  Tqel_PasswdEditor* FEditors[4] = {};
  Tqel_Button* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

// The action kinds of the confirmation window.
enum : int32_t {
  kConfirmDeleteRole = 1,
  kConfirmLeaveSchool = 2,
  kConfirmDeleteSkill = 3,
  kConfirmCastrate = 4,
  kConfirmLeaveMaster = 5,
  kConfirmSceneEffect = 6,
  kConfirmChild = 7,
  kConfirmListText = 8,
  kConfirmLeaveSchoolItem = 9,
};

class Tqel_DeleteRoleForm : public Tqel_Form {
 public:
  Tqel_DeleteRoleForm();
  ~Tqel_DeleteRoleForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Lays the window out for the kind, clears the editors and shows it with
  // the first editor focused. Not modal.
  void AskConfirm(int32_t kind);
  // OK: the kind's request with both passwords, the editors wiped, the
  // window freed.
  void Confirm();

  Tqel_PasswdEditor* FEditors[2] = {};
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  int32_t FKind = 0;
  std::string FPrompt;  // GBK

  // What the skill removal window (kind 3, through AskSkillRemovalConfirm)
  // leaves here before asking. Kind 8 sends the text the list window keeps
  // (the migration server's key).
  uint8_t FSkillValue = 0;
  std::string FSkillText;
  std::vector<std::string> FSkillEntries;
};

// Each nil until first use; cleared when its window goes.
extern Tqel_InpowerForm* qel_InpowerForm;
extern Tqel_ChgPasswdForm* qel_ChgPasswdForm;
extern Tqel_DeleteRoleForm* qel_DeleteRoleForm;
// Frees the three windows that were made, with the stage controller.
void FreeOptionForms();

// The openers the command panel and the system menu call.
// Command 3002 of the command panel opens the inner-force window, command
// 8003 and the sect commands ask for confirmation, the system menu opens
// the password change.
void OpenInpowerForm();
// Refused on the prison map with a notice.
void OpenChgPasswdForm();
void AskPasswordConfirm(int32_t kind);

// Kind 3: the skill removal window's tab mode, its removal body (life
// skills or arts) and its advanced removals (2-byte grade and skill
// strings) go with the passwords. SkillRemovalSent runs once they went;
// the removal window's area installs it to free its window.
void AskSkillRemovalConfirm(uint8_t mode, const std::string& body,
                            const std::vector<std::string>& advanced);
extern std::function<void()> SkillRemovalSent;
// The server's removal answer (message 122) has been applied to the role.
extern std::function<void()> SkillRemovalAnswered;
