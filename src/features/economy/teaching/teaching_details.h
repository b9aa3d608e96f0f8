#pragma once
// Another master's teaching, shown to a player he invites to become his
// apprentice: his name and sect, his introduction, the arts he teaches and
// those the player could learn from him now. An invitation carries the
// answer buttons; closing it unanswered refuses.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class THobb_Scroll;
class Tqel_Button;
class Tqel_CloseButton;
class TClientRegistry;

struct TTaughtArt {
  uint16_t Id = 0;
  uint16_t Level = 0;
  std::string Name;  // GBK
};

// The invitation the server passed on (185/17) and the viewed master's
// arts (185/12 while an invitation is pending).
struct TTeachingView {
  static constexpr size_t kMasterArts = 65;
  bool Inviting = false;
  int32_t MasterId = 0;
  std::string MasterName;  // GBK
  std::vector<TTaughtArt> MasterArts;
};
TTeachingView& TeachingView();

class Tquov_WuGonTrainInfo : public Tqel_Form {
 public:
  static constexpr int32_t kLearnable = 31, kRows = 6;
  Tquov_WuGonTrainInfo();
  ~Tquov_WuGonTrainInfo() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The introduction came: the learnable arts are worked out and the
  // window shown modal.
  void Open(const std::string& intro);
  void Accept();
  void Refuse();
  void Close();
  // The lists' row counts: the master's arts (left), the learnable arts
  // (right).
  void SetMasterRowCount(int32_t count);
  void SetLearnRowCount(int32_t count);
  // A row's text: the art's name "%-28s", then its level "%3s".
  static std::string FormatLearnRow(const TTaughtArt& a);
  static std::string FormatMasterRow(const TTaughtArt& a);

  bool FAnswered = false;
  std::string FIntro;
  std::vector<TTaughtArt> FLearnable;  // Level: the player's own
  Tqel_Button* FYes = nullptr;
  Tqel_Button* FNo = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  THobb_Scroll* FLeftScroll = nullptr;
  THobb_Scroll* FRightScroll = nullptr;
  int32_t PicIndex = -1;
};

extern Tquov_WuGonTrainInfo* qel_WuGonTrainInfo;

// Whether a master's art of that power is listed for the role's combat
// experience.
bool PowerTierAllows(double power, uint32_t combatExp);

// 185/12 and 185/15 while an invitation is pending go here; 185/17 starts it.
bool TeachingViewPending();
void TakeMasterArts(const std::string& pairs);
void TakeMasterIntro(const std::string& intro);
void FreeTeachingDetails();
void RegisterTeachingDetails(TClientRegistry& registry);
