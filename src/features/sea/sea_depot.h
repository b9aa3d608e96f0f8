#pragma once
// The sea headquarters' depot inquiry: for each of the five defence devices
// how many the organisation has in all (placed in the zone and in the
// depot) and how many are left in the depot. Opened by the command panel
// inside the headquarters, filled and shown by the next device counts
// (194/2). One window at a time, reached through qel_InquireDepotForm.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

struct TDepotRecord {
  uint16_t Placed = 0, InDepot = 0, InAll = 0;
};

class TVOLM_InquireDepotForm : public Tqel_Form {
 public:
  TVOLM_InquireDepotForm();
  ~TVOLM_InquireDepotForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The placed devices, counted from the stored zone data; only the whole
  // records its data holds count.
  void CountPlaced(const std::string& zoneData);
  // Repeated 7-byte records {item u16, 3 bytes, count u16}.
  void LoadStock(const std::string& body);
  void BuildLines();
  void PageDown();
  void PageUp();
  void ShowDepot();
  void CloseDepot();

  std::array<TDepotRecord, 5> FRecords{};
  std::array<std::string, 20> FLines;  // GBK
  uint8_t FPage = 0;
  Tqel_Button* FCloseButton = nullptr;

 private:
  int32_t FBackground = -1;
};

extern TVOLM_InquireDepotForm* qel_InquireDepotForm;
// Command 5025 on map 2885: the window made (hidden) and the server asked.
void OpenDepotInquiry();
