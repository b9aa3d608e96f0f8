#pragma once
// The test server's side of the advanced repair deal between two players
// (or one, repairing his own piece). The repairer's pick (160 sub 11)
// opens the deal for both (189 sub 11); the customer's piece, crystals,
// gifts and money (160 subs 12..16) are mirrored to the other party (189
// subs 12..16, accepted); the decision (160 sub 17) ends it: repair (1)
// tells both it was agreed, cancel (2) tells the other it was called off.
// A change with no deal open is refused to its sender (ok 0), so the
// window that sent it closes; a decision with none is left unanswered.
#include <cstdint>
#include <string>

#include "testserver/trade_answers.h"

namespace testserver {

class TRepairDesk {
 public:
  static bool IsRepairRequest(const std::string& body);
  TTradeMessages Answer(int32_t from, const std::string& body);
  bool DealOpen() const { return FRepairer != 0; }

 private:
  int32_t FRepairer = 0, FCustomer = 0;
};

}  // namespace testserver
