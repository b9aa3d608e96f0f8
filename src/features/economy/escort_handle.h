#pragma once
// SEAM: the escort agency's controller keeps its job kind, its mode and its
// three item lists, and sends the received-goods query; its windows
// (entrust items, received goods, job list), the item-window flag of the
// command panel and the server's answers come with the escort agency.
#include <cstdint>
#include <vector>

class TLorn_BodyGaurdHandle {
 public:
  // Job kind 1 entrusts goods, 2 receives them.
  explicit TLorn_BodyGaurdHandle(uint8_t jobKind);

  void OpenEntrustWindow();
  void QueryReceivedItems();

  uint8_t FJobKind = 0;
  uint8_t FMode = 0;
  std::vector<uint16_t> FEntrustCodes;
  std::vector<uint16_t> FEntrustValues;
  std::vector<uint8_t> FEntrustGrades;
};

// The running escort job, null when none runs.
extern TLorn_BodyGaurdHandle* qel_BodyGaurdHandle;
// Creates the controller for the job kind when none exists; an existing one
// keeps its kind.
TLorn_BodyGaurdHandle& GetBodyGaurdHandle(uint8_t jobKind);
void FreeBodyGaurdHandle();
