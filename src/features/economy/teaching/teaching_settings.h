#pragma once
// A master's teaching: which arts his apprentices may learn from him, up
// to which level, and his introduction. The teaching list outlives its
// window: the server's answers (185/12, 185/15) fill it, the window edits
// it with an undo copy and sends the changes.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class THobb_Scroll;
class TMorv_Memo;
class Tqel_Button;
class Tqel_CloseButton;
class Tqel_TabButton;
class TClientRegistry;

struct TeachEntry {
  uint16_t Id = 0;  // 0: empty
  uint16_t Level = 0;
  std::string Name;  // GBK, at most 18 bytes
  uint8_t Modified = 0, Selected = 0;
  uint16_t SavedId = 0, SavedLevel = 0;
  std::string SavedName;
  uint8_t SavedModified = 0, SavedSelected = 0;
};

// The teaching data of the martial-arts manager.
struct TTeachingData {
  static constexpr size_t kEntries = 65;
  static constexpr int32_t kEditable = 31;
  static constexpr size_t kIntroBytes = 100;
  bool Known = false;
  std::string Intro;  // GBK
  uint8_t Count = 0;
  std::array<TeachEntry, kEntries> Entries{};
  // The self-created arts' powers (art id, power). No message of the
  // protocol fills this table: until one does, every self-created art is
  // looked up in it and, not found, counts as power 0.
  struct TSelfMadeArt {
    uint16_t Id = 0;
    uint8_t Power = 0;
  };
  std::array<TSelfMadeArt, 16> SelfMadeArts{};
};
TTeachingData& TeachingData();
// A self-created art's power from that table, 0 when it is not there.
double SelfMadePower(int32_t id);

// The basic arts in the teaching's order: names and ids.
constexpr int32_t kBasicArts = 15;
uint16_t BasicArtId(int32_t index);
std::string BasicArtName(int32_t index);  // GBK
// The level x 0.85 to the nearest integer, a half to the even neighbour.
int32_t EightyFivePercent(int32_t level);

// The teaching windows' frame: their place, hidden until shown, and the
// corner close button, which runs onClose.
Tqel_CloseButton* MakeTeachingFrame(Tqel_Form& form, std::function<void()> onClose);

// The teaching windows' scroll bars, six rows a page: no track; the bar at
// (x, 169) 27 x 148 with its buttons at (buttonX, 167) and (buttonX, 342)
// ("scr001", "scr002") and its thumb ("scr003") at thumbX from y 189; the
// thumb's travel ends `shorten` pixels before the kit's own end.
THobb_Scroll* MakeTeachingScroll(Tqel_Form& form, int32_t x, int32_t buttonX, int32_t thumbX,
                                 int32_t shorten = 0);

class Tquov_WuGonTrain : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kRows = 6, kRowTop = 201, kRowPitch = 21, kRowHeight = 16;
  static constexpr int32_t kLeftX = 64, kRightX = 393;

  Tquov_WuGonTrain();
  ~Tquov_WuGonTrain() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void OpenWith(const int32_t* values, size_t count) override;

  void Open();
  void SelectTab(int32_t tab);
  void Save();
  void Reset();
  void CloseWindow();
  void OnTeachLevel(bool ok, int32_t level);

  // A row's text: the art's name "%-28s", then its level "%3s" (the
  // master's basic-art level, the art slot's level, the teachable level).
  static std::string FormatBasicRow(int32_t index);
  static std::string FormatOwnArtRow(const std::string& name, int32_t slotLevel);
  static std::string FormatTeachRow(const TeachEntry& e);

  // The row (0..kRows-1) of a list under a screen point, -1 for none.
  int32_t LeftRowAt(int32_t x, int32_t y, int32_t right) const;
  int32_t RightRowAt(int32_t x, int32_t y) const;
  int32_t LeftCount() const;

  int32_t FTab = 1;
  int32_t FSelectedRow = 0;
  bool FClean = false;
  std::vector<std::string> FArtNames;  // the role's used art slots, GBK
  THobb_Scroll* FLeftScroll = nullptr;
  THobb_Scroll* FRightScroll = nullptr;
  TMorv_Memo* FMemo = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FSave = nullptr;
  Tqel_Button* FReset = nullptr;
  std::array<Tqel_TabButton*, 2> FTabs{};
  int32_t PicIndex = -1;

 private:
  void AddEntry(const std::string& name, uint16_t id, uint16_t level);
  void Restore();
  int32_t LeadingEntries() const;
};

// Message 185: the teachable arts (12), the introduction (15).
void RegisterTeachingSettings(TClientRegistry& registry);
