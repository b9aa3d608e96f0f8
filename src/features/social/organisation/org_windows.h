#pragma once
// Two organisation windows the server opens. The invitation window (message
// 84) shows the inviting organisation's profile (its name, fifteen
// holders, three figures and its fifteen rules one at a time) and asks
// whether to join; the answer goes back through the organisation manager.
// The members-online window (message 92) lists the members online with rank
// and title, nine a page; a pressed member becomes the whisper partner.
// Each exists at most once and is modal while open; a second message while
// it is open is dropped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_FixedLabel;
class Tqel_ModalButton;
class TNetMsgReader;
class Tqel_StageCtrl;
class TClientRegistry;

// The organisation profile of message 84: a fixed record of 1807 bytes.
struct TOrgProfile {
  static constexpr size_t kBytes = 1807;
  std::string Name;                    // at most 20 bytes
  std::array<std::string, 15> Holders;  // at most 16 bytes each
  int32_t Figure1 = 0;
  int32_t Figure3 = 0;
  int64_t Figure2 = 0;
  std::array<std::string, 15> Rules;  // at most 100 bytes each
};
// Reads the record; each length byte is clamped to its field.
TOrgProfile ParseOrgProfile(const std::string& record);

class Tqel_AskJoinOrgForm : public Tqel_Form {
 public:
  Tqel_AskJoinOrgForm();
  ~Tqel_AskJoinOrgForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Shows the profile for the inviter; focus and modal.
  void Ask(const std::string& inviterName, const std::string& profile);
  void PreviousRule();
  void NextRule();
  void Accept();
  void Refuse();

  Tqel_ModalButton* FAcceptButton = nullptr;
  Tqel_ModalButton* FRefuseButton = nullptr;
  Tqel_Button* FPreviousButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
  Tqel_FixedLabel* FNameLabel = nullptr;
  TOrgProfile FProfile;
  uint8_t FRule = 1;
  std::string FProfileText;
  std::string FInviterName;

 private:
  void Answer(bool ok);
};

struct TOrgMemberOnline {
  std::string Name;
  std::string Rank;  // the rank byte in decimal
  std::string Title;
};

class Tqel_OrgManOnLine : public Tqel_Form {
 public:
  static constexpr int16_t kPageRows = 9;

  Tqel_OrgManOnLine();
  ~Tqel_OrgManOnLine() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Message 92's entries: name, rank byte, title; an entry cut short ends
  // the list. Focus and modal.
  void ShowMembers(TNetMsgReader& body);
  void PreviousPage();
  void NextPage();
  void CloseWindow();

  Tqel_Button* FPreviousButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  std::vector<TOrgMemberOnline> FMembers;
  int16_t FFirstShown = 0;
  int16_t FLastShown = -1;
  int16_t FPageCount = 0;
  int16_t FPage = 0;

 private:
  void ShowPage();
  int32_t Count() const { return static_cast<int32_t>(FMembers.size()); }
};

// What the organisation windows share: a text drawn on the back surface
// (transparent, 20-pixel lines) and a window taken off the screen and freed
// through the manager's queue.
void OrgText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text);

extern Tqel_AskJoinOrgForm* qel_AskJoinOrgForm;
extern Tqel_OrgManOnLine* qel_OrgManOnLine;

void HandleOrgInvitation(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleOrgMembersOnline(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterOrgWindows(TClientRegistry& registry);
void FreeOrgWindows();
