#pragma once
// The nursery's visiting window: the player's children that live in the
// nursery, one at a time, with their family data and a small figure of
// the child that spins, walks, talks and (as a baby) runs off inside the
// window. Its second mode only turns the grown-up children into the list
// from which the player takes one back.
//
// Message 191 brings the children (sub-code 67: a count, then 63-byte
// records) and the last visits (84: a count, then 18-byte records); the
// nursery list remembers which of the two modes asked.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// One child of message 191/67.
struct TNurseryChild {
  uint16_t Number = 0;
  uint8_t Guardian = 0;  // 1: the mother
  uint8_t Sex = 1;       // 1 boy, 2 girl
  uint8_t Stage = 1;     // 1..5, 5 grown up
  uint8_t TakenBack = 0;
  int32_t Birthday = 0;
  std::string Name, Father, Mother;
  uint8_t FatherIntimacy = 0, MotherIntimacy = 0;  // 0..16
};
// One record of message 191/84: days since the calendar's epoch.
struct TNurseryVisit {
  uint16_t Number = 0;
  double Father = 0, Mother = 0;
};

constexpr size_t kNurseryChildSize = 63;
constexpr size_t kNurseryVisitSize = 18;
// The complete records after the count byte; a short last one is dropped
// and a count past the body reads as far as the body goes.
std::vector<TNurseryChild> ReadNurseryChildren(const std::string& body);
std::vector<TNurseryVisit> ReadNurseryVisits(const std::string& body);
// "yyyy/m/d,hh:mm" of a visit time; "没有探视过" (GBK) below day 1.
std::string NurseryVisitText(double days);

class TMorv_ViewChild : public Tqel_Form {
 public:
  static constexpr int32_t kWaypoints = 9;

  TMorv_ViewChild();
  ~TMorv_ViewChild() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Mode 1 visits, mode 2 takes a grown-up child back.
  void Fill(uint8_t mode, const std::string& body);
  void SetVisitTimes(const std::string& body);
  void CloseWindow();
  void ShowChild();
  void PreviousChild();
  void NextChild();
  // The figure's step, run at the start of every paint.
  void Tick();
  void NextTarget();
  void Talk();

  std::vector<TNurseryChild> FChildren;
  std::vector<TNurseryVisit> FVisits;
  uint16_t FIndex = 0;
  std::string FSexText, FBirthdayText, FGuardianText, FFatherIntimacy, FMotherIntimacy,
      FFatherVisit, FMotherVisit, FSpeech;
  int32_t FSprite = 0;
  int32_t FX = 0, FY = 0, FStartX = 0, FStartY = 0, FTargetX = 0, FTargetY = 0;
  int32_t FSpeed = 100;
  uint32_t FWalkStart = 0;
  uint8_t FFrame = 0, FDirection = 0, FPose = 1, FState = 1;
  int32_t FTurns = 0, FTurnLimit = 1;
  bool FDone = false;
  std::array<std::array<int32_t, 2>, kWaypoints + 1> FWaypoints{};  // 1..9
  int32_t FLastWaypoint = 0;
  int32_t FWaypointMoves = 0, FRandomMoves = 0, FRunStep = 0;
  bool FRunAway = false, FHidden = false;
  uint32_t FHiddenStart = 0;
  bool FBubble = false;
  uint32_t FBubbleStart = 0, FFrameTime = 0, FTurnTime = 0, FTalkStart = 0;

  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FPrev = nullptr;
  Tqel_Button* FNext = nullptr;
  int32_t FBackPic = -1, FPanelPic = -1, FPaperPic = -1;

 private:
  void ComputeVisitTexts();
  void ChooseRunAwayRoute();
  void SetTarget(int32_t x, int32_t y);
  void Say(const char* utf8);
  std::string ParentCall() const;
};

extern TMorv_ViewChild* qel_ViewChild;

// Message 191 sub-codes 67 and 84; the reader starts at the sub-code.
void HandleNurseryMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterNurseryMessages(TClientRegistry& registry);
void FreeViewChild();
