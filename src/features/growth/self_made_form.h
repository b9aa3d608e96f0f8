#pragma once
// The self-created martial-arts window: the step-by-step choices before the
// light stage, in four kinds (1 the category, 2 the weapon class, 3 a
// general art's reference art and name, 4 a combination art's two reference
// arts and name), each kind a fresh window replacing the one before. The
// server decides whether the player may start and runs the self-challenge;
// the window checks what the player can see and sends the requests of
// family 150. One at a time, in Morv_MainWugon1; modal while shown.
// TMorv_WugonPop is the scrolling pick list it drops down (kind 1) and the
// light chooser's sound list (kind 2).
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_Editor;

class TMorv_WugonPop : public TMorv_PopForm {
 public:
  explicit TMorv_WugonPop(uint8_t kind = 1);

  void BuildScrollControls() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The row (0-based among the shown rows) under a screen point, -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t FTrackPic = -1;
  uint8_t FListKind = 1;
  std::vector<std::string> FItems;
  // The levels drawn beside the rows of a reference-art list (none for the
  // other lists).
  const std::vector<uint16_t>* FLevels = nullptr;
};

class TMorv_MainWugon : public Tqel_Form {
 public:
  TMorv_MainWugon(uint8_t kind = 1, int32_t argument = -1);
  ~TMorv_MainWugon() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The creator and partner ids of a combination window (8 bytes, from
  // message 182 sub 7), then focus and the modal state.
  void OpenWithPartners(const std::string& data);
  void SelectItem(int32_t index);
  void NextStep();
  void ShowList();
  void ConfirmName();
  void CloseForm();
  void ChallengeWon();
  void SetPartnerChoice(const std::string& data);
  void AnswerInvitePrompt(bool ok);
  void PartnerPicked();
  void SendReferenceChoice(bool ok);
  // Reference arts of a class among the role's arts: the test mode is true
  // at the first of level 60 or more; the fill mode lists them all.
  enum class TCollect { Test, Fill };
  bool CollectReferenceArts(TCollect mode, int32_t weaponClass);

  uint8_t FKind = 1;
  uint8_t FSetupClass = 0;
  int32_t FListFrame = -1, FFrame2 = -1, FFrame3 = -1;
  Tqel_Editor* FNameEditor = nullptr;
  std::string FTitle, FLabel1, FLabel2;
  TMorv_WugonPop* FPop = nullptr;
  Tqel_Button* FClose = nullptr;
  Tqel_Button* FOk = nullptr;
  Tqel_Button* FCancel = nullptr;
  Tqel_Button* FArrow = nullptr;
  Tqel_Button* FProceed = nullptr;
  std::vector<uint16_t> FRefIds, FRefLevels;
  std::string FChosenText;
  uint8_t FChoice = 0;
  uint8_t FCategory = 0;
  uint16_t FRefArt = 0, FRefLevel = 0;
  uint8_t FSide = 0;
  std::string FCreatorName, FPartnerName;
  int32_t FCreatorId = 0, FPartnerId = 0;
  uint8_t FConfirmed = 0;
  uint16_t FPartnerArt = 0;
  std::string FPartnerArtName;
  std::string FArtName;
  uint8_t FHandedOver = 0;

 private:
  void FillTitles();
  void Layout();
  void HandOver(uint8_t mode, uint8_t weaponClass, uint16_t partnerArt);
  bool SelectClass(int32_t index);
  void AskInvite();
};

extern TMorv_MainWugon* Morv_MainWugon1;

// A known art that may serve as the reference of a self-created art.
bool IsReferenceCandidate(int32_t artId);
// A name the creation refuses: a forbidden word (not on server groups 3
// and 4), a 0 or space byte, or one of the refused double-byte codes.
bool IsBadName(const std::string& gbk);
// The class (basic-skill index) at a place of the weapon-class list, -1
// outside it.
int32_t WeaponClassAt(int32_t position);
// The basic-skill level a set (1..3) asks of the class: 60, 80, 100.
uint16_t RequiredBaseLevel(int32_t set);
// A new window of a kind, registered, replacing the open one.
TMorv_MainWugon* OpenArtCreation(uint8_t kind, int32_t argument, const std::string& data);
