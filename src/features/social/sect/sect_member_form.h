#pragma once
// The own sect's status, the holders of its four duties and its members.
// In duty-edit mode (kind 1, the leader from the leader's tab) the leader
// names up to two holders for each duty and saves them; in view mode
// (kind 2) the same data is read-only with a fuller status panel. A
// clicked member (or holder in view mode) becomes the chat bar's whisper
// target.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class TMorv_ScrollBar;

// The 104-byte status record of message 191 sub 7.
struct SectStatusRecord {
  static constexpr size_t kBytes = 104;
  std::string Leader, Founder, Name;
  uint32_t Money = 0, Expense = 0, PayDay = 0, Founded = 0;
  uint16_t Members = 0;
  uint8_t Points = 0, SkillValue = 0;
  uint32_t SkillCount = 0;
  std::array<int16_t, 10> Features{};
  uint16_t RecallVotes = 0, MergeVotes = 0, MergeState = 0;
};
// Each short string's length is cut to its field.
SectStatusRecord ParseSectStatus(const std::string& record);

struct TSectMember {
  std::string Name, Title;
  uint8_t Formal = 0;
};

class TMorv_MyFactionMember : public Tqel_Form {
 public:
  static constexpr int kDutySlots = 8;

  explicit TMorv_MyFactionMember(int kind = 2);
  ~TMorv_MyFactionMember() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Status, duty holders and members, each read only when whole.
  void Fill(const std::string& body);
  void ReloadDuties();
  void SaveDuties();
  void HolderEntered(bool ok, const std::string& text);
  void Close();
  // Why a player may not take the selected slot, empty when he may.
  std::string HolderRefusal(int32_t roleId) const;

  int FKind = 2;
  SectStatusRecord FStatus;
  std::vector<TSectMember> FMembers;
  std::array<std::string, kDutySlots> FHolderNames;
  int32_t FSelectedSlot = -1;
  std::array<int32_t, kDutySlots> FHolderIds{};
  std::vector<std::string> FDutyLines;
  std::vector<std::string> FMemberLines;  // kind 2: the whole combined list
  TMorv_ScrollBar* FDutyBar = nullptr;
  TMorv_ScrollBar* FMemberBar = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FSaveButton = nullptr;
  Tqel_Button* FReloadButton = nullptr;
  std::string FPayDayText, FFoundedText;
  int32_t FBackground = -1, FPanel = -1, FPanel2 = -1;

 private:
  void PickWhisper(const std::string& name);
  int32_t RowAt(int32_t x, int32_t y, int32_t left, int32_t width, int32_t top, int32_t rows) const;
};

extern TMorv_MyFactionMember* qel_MyFactionMember;

// Message 191 sub 7 (its body after the sub-code): the merge check takes
// it while the command window waits for it; else the window opens when
// none is.
void ShowSectStatus(const std::string& body);
void FreeSectMemberWindow();
