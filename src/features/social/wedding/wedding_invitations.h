#pragma once
// Sending wedding invitations: the send window takes one name (typed, or
// picked from the friend drop-down) or sends to the whole friend list, as
// many as the host has cards for and at most 50; the result window lists
// the names the server delivered to ("成功") and, appended later, those it
// could not ("失败").
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_Editor;
class Tqel_ScrollButton;
class TMorv_SendInvitation;

constexpr int32_t kMaxInvitationNames = 50;

// The request's name list: each name a length byte and its bytes.
std::string PackInvitationNames(const std::vector<std::string>& names);
// The names of a list body, whole names only and at most `most` of them.
std::vector<std::string> ReadInvitationNames(const std::string& body, size_t most = 1000);

class TMorv_InvitPop : public TMorv_PopForm {
 public:
  explicit TMorv_InvitPop(TMorv_SendInvitation* owner = nullptr);
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  TMorv_SendInvitation* FOwner;
};

class TMorv_SendInvitation : public Tqel_Form {
 public:
  TMorv_SendInvitation();
  ~TMorv_SendInvitation() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void FocusName();
  void SendToName();
  void SendToFriends();
  void ShowFriends();
  void ChooseFriend(int32_t index);
  void CloseWindow();
  static int32_t CountInvitationCards();

  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FDropButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  TMorv_InvitPop* FPop = nullptr;
  int32_t FFramePic = -1;
};

class TMorv_RcvInvit : public Tqel_Form {
 public:
  static constexpr int32_t kShownMax = 12;

  TMorv_RcvInvit();
  ~TMorv_RcvInvit() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowSent(const std::string& body);
  void AddFailed(const std::string& body);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void CloseWindow();

  std::vector<std::string> FNames;
  std::vector<std::string> FStatus;
  int32_t FCount = 0;
  int32_t FShown = 0;
  int32_t FPosition = 0;
  int32_t FSelected = -1;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  void Recount();
  int32_t ThumbLow() const { return 78; }
  int32_t ThumbHigh() const { return Height - 50; }
};

extern TMorv_SendInvitation* Morv_SendInvitation1;
extern TMorv_RcvInvit* Morv_RcvInvit1;

// Command 8014 once the card check passed.
void OpenSendInvitation();
void FreeWeddingInvitations();
