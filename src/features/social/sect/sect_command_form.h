#pragma once
// The sect command window of the self-founded sects: three tabs of
// command buttons (the leader's, the four duties', every member's). Most
// commands send one sect request and close the window; the server's answer
// opens the members, rules, feature points or notes window. A few ask
// first (donation, leader nomination, formal joining, merge vote, mail to
// all members), and founding runs the founder's requirement checks. The
// checks here are courtesy: the server decides.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TMorv_MyFactionForm : public Tqel_Form {
 public:
  static constexpr int32_t kFirstSelfMadeSect = 99;

  TMorv_MyFactionForm();
  ~TMorv_MyFactionForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowOnLastTab();
  void Close();
  // The command id under a screen point, 0 for none.
  int32_t CommandAt(int32_t x, int32_t y) const;
  // The tab (1..3) whose caption lies under a screen point, 0 for none.
  int32_t TabAt(int32_t x, int32_t y) const;
  void ExecuteCommand(int32_t id);

  void DonationEntered(bool ok, int32_t amount);
  void NomineeEntered(bool ok, const std::string& name);
  void JoinConfirmed(bool ok);
  // ok: agree; pressedNo: the player pressed the disagree button.
  void MergeVoteAnswered(bool ok, bool pressedNo);

  // The refusal text of the first founding requirement not met, empty
  // when all are.
  static std::string FoundingRefusal();
  // The refusal text of the permission checks, empty when the command may
  // run.
  static std::string PermissionRefusal(int32_t id);

  uint8_t FTab = 1;
  uint8_t FMergeConfirm = 0;
  std::string FStatusCopy;  // the last status record read by the merge check
  Tqel_Button* FCloseButton = nullptr;
  int32_t FBackground = -1, FCells = -1, FTabStrip = -1;

 private:
  void Hide();
  void Send(uint8_t sub, const std::string& payload = std::string());
  void Nominate();
};

extern TMorv_MyFactionForm* qel_MyFactionForm;

// Opened by the guide's follow-up: made when none is open, shown on the
// remembered tab.
void OpenSectCommandWindow();
// The merge check of a status record (191 sub 7) while the window waits
// for it: true when it took the record.
bool SectMergeCheck(const std::string& status);
void FreeSectCommandWindow();
