#pragma once
// The escort agency and the card market of the test server. The agency
// lists jobs by kind (64 by 77), hands out the job goods (67 by 71, or 76
// for the valuable cart), refuses a delivery as the wrong agency (65 by 26
// result 21), keeps consigned items for their receiver by name (61 by 26
// result 14) and hands them over (62 by 73, 63 by 119 for each piece). The
// card market answers its buys and withdrawals (155/60, 61, 66, 67 by 169
// sub-codes 107 and 108); its list (169/105) goes out on a screenshot.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

using TEscortMessages = std::vector<std::pair<uint8_t, std::string>>;

// The pays each job kind offers.
constexpr int32_t kEscortPays[] = {1000, 1001, 2500};
// The goods a job of kind 2..6 puts into the bag (bag 3).
uint16_t EscortJobGoods(uint8_t jobKind);
// The seller id of the sample market's own-role offer is the asking role.
std::string CardMarketBody(int32_t ownRoleId);

class TEscortDesk {
 public:
  struct TConsignment {
    std::string Receiver, Sender;  // GBK
    uint16_t Code = 0, Value = 0;
    uint8_t Grade = 0;
  };
  static bool IsEscortRequest(const std::string& body);
  TEscortMessages Answer(int32_t ownRoleId, const std::string& ownName, uint32_t money,
                         const std::string& body);
  // Pieces waiting, oldest first.
  std::vector<TConsignment> FWaiting;
};

// Three pieces another player sent to the receiver, waiting at the agency.
void AddSampleConsignments(TEscortDesk& desk, const std::string& receiver);

enum class TEscortCue { CardMarket, GoodsArrive, AgencyVisit };
// --card-market-on-shot FILE: the market's list (169/105) once FILE
// exists; --escort-goods-on-shot FILE: goods from another player wait for
// the role at the agency once FILE exists; --escort-agency-on-shot FILE
// (which may be given more than once): the role is put at the town's
// escort agency, whose menu opens.
struct TEscortShotCues : TShotCues<TEscortCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
