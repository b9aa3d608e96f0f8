#include "testserver/repair_desk.h"

#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kSkillRequest = 160, kRepairMessage = 189;
constexpr uint8_t kInvite = 11, kPut = 12, kCrystal = 13, kTakeCrystal = 14, kGiven = 15,
                  kMoney = 16, kDecision = 17;

std::string Sub(uint8_t sub, const std::string& rest) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

}  // namespace

bool TRepairDesk::IsRepairRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kSkillRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub >= kInvite && sub <= kDecision;
}

TTradeMessages TRepairDesk::Answer(int32_t from, const std::string& body) {
  if (!IsRepairRequest(body)) return {};
  const auto* p = lebytes::Bytes(body);
  const uint8_t sub = p[1];
  const std::string rest = body.substr(2);
  if (sub == kInvite) {
    if (body.size() < 6) return {};
    FRepairer = from;
    FCustomer = lebytes::I32(p, 2);
    std::string b;
    lebytes::PutI32(b, FRepairer);
    lebytes::PutI32(b, FCustomer);
    TTradeMessages out{{FRepairer, kRepairMessage, Sub(kInvite, b)}};
    if (FCustomer != FRepairer) out.push_back({FCustomer, kRepairMessage, Sub(kInvite, b)});
    return out;
  }
  const bool inDeal = DealOpen() && (from == FRepairer || from == FCustomer);
  const int32_t other = from == FRepairer ? FCustomer : FRepairer;
  switch (sub) {
    case kPut:
    case kCrystal: {
      if (rest.size() < 5) return {};
      // The piece's recipe number is the server's business; the window
      // shows item, value and grade.
      const std::string shown = rest.substr(0, 5);
      if (!inDeal) return {{from, kRepairMessage, Sub(sub, shown + '\0')}};
      if (other == from) return {};
      return {{other, kRepairMessage, Sub(sub, shown + '\1')}};
    }
    case kTakeCrystal:
    case kMoney:
      if (!inDeal || other == from) return {};
      return {{other, kRepairMessage, Sub(sub, rest)}};
    case kGiven:
      if (rest.size() < 6) return {};
      if (!inDeal) return {{from, kRepairMessage, Sub(sub, rest.substr(0, 6) + '\0')}};
      if (other == from) return {};
      return {{other, kRepairMessage, Sub(sub, rest.substr(0, 6) + '\1')}};
    default: {
      if (!inDeal || rest.empty()) return {};
      const uint8_t decision = static_cast<uint8_t>(rest[0]);
      std::string b;
      lebytes::PutI32(b, from);
      lebytes::PutU8(b, decision == 1 ? 1 : 2);
      TTradeMessages out{{other, kRepairMessage, Sub(kDecision, b)}};
      if (decision == 1 && other != from) out.push_back({from, kRepairMessage, Sub(kDecision, b)});
      FRepairer = FCustomer = 0;
      return out;
    }
  }
}

}  // namespace testserver
