#pragma once
// The build panel beside the zone editor: the five kinds of defence device
// with the number of each the organisation still has, the choice of one to
// place, adding and removing, the map point under the mouse, and the end of
// the arranging by saving or leaving. Not modal: the map beside it stays
// clickable. One panel at a time, reached through qel_SeaBuild.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

constexpr int kSeaDeviceKinds = 5;
constexpr uint16_t kFirstSeaDevice = 49053;

// The editor type each row of page 0 chooses.
uint8_t SeaDeviceType(int row);
// The row whose device a type uses, -1 for none.
int SeaDeviceRowOfType(uint8_t type);

class TSea_Build : public Tqel_Form {
 public:
  TSea_Build();
  ~TSea_Build() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Repeated 7-byte records (item u16, 3 bytes, count u16); items
  // 49053..49057 set their counts, others are skipped, a cut record ends.
  void LoadCounts(const std::string& body);
  // Five 7-byte records {49053 + i, 0, 200, count i}.
  std::string DevicesPayload() const;
  void ShowPanel();
  void HidePanel();
  void CloseWindow();
  void SelectKind();
  void PageDown();
  void PageUp();
  void Confirm();
  void Leave();
  void AddMode();
  void RemoveMode();
  // The editor used one device of the type, or gave one back.
  void ChangeCount(uint8_t type, int32_t delta);
  // The row at a screen point, -1 for none (rows reach 40 pixels past the
  // panel's right edge).
  int32_t RowAt(int32_t x, int32_t y) const;

  std::array<int32_t, 20> FCounts{};
  int32_t FSelected = -1;
  int32_t FPage = 0;
  std::array<std::string, 10> FRows;  // the page shown, GBK
  Tqel_Button* FConfirmButton = nullptr;
  Tqel_Button* FAddButton = nullptr;
  Tqel_Button* FRemoveButton = nullptr;
  Tqel_Button* FLeaveButton = nullptr;
  Tqel_Button* FPageUpButton = nullptr;
  Tqel_Button* FPageDownButton = nullptr;

 private:
  void FillPage();
  int32_t FBackground = -1;
};

extern TSea_Build* qel_SeaBuild;
// Makes the panel when there is none and registers it.
TSea_Build& EnsureSeaBuild();
// Message 194/2: the device counts.
void TakeSeaDeviceCounts(const std::string& body);
