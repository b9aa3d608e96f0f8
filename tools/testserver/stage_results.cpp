#include "testserver/stage_results.h"

#include "platform/codepage.h"
#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kTitleHolders = 5;  // message 47's sub-code
constexpr uint8_t kRestBegins = 1, kRestEnds = 2, kRestDone = 1;
// Result notice codes: a letter sent, an escort handed over, the word-flower
// tickets expired, the wedding hall's fee.
constexpr uint8_t kLetterSent = 3, kEscortHandedOver = 14, kTicketsExpired = 58,
                  kWeddingHallFee = 79;

std::string Code(uint8_t code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace

TResultMessages StageResultMessages(int32_t ownRoleId) {
  TResultMessages out;
  // 47/5: one sect's title row, the own role in the second place.
  std::string titles = Code(kTitleHolders);
  lebytes::PutU8(titles, 1);
  lebytes::PutU8(titles, kResultTitleSect);
  lebytes::PutU8(titles, kResultTitlePosition);
  for (uint8_t p = 1; p <= kResultTitlePosition; ++p)
    lebytes::PutI32(titles, p == kResultTitlePosition ? ownRoleId : 0);
  out.emplace_back(47, titles);
  out.emplace_back(26, Code(kLetterSent) + plat::Utf8ToGbk(kResultLetterTo));
  // No escort goods of the role are named: nothing leaves its bags.
  std::string escort = Code(kEscortHandedOver);
  lebytes::PutU8(escort, 0);
  lebytes::PutU16(escort, 0);
  lebytes::PutU16(escort, 0);
  lebytes::PutU8(escort, 0);
  out.emplace_back(26, escort);
  out.emplace_back(26, Code(kTicketsExpired));
  out.emplace_back(26, Code(kWeddingHallFee));
  out.emplace_back(95, Code(kRestBegins) + Code(kRestDone));
  return out;
}

std::string RestEndBody() {
  std::string body = Code(kRestEnds) + Code(kRestDone);
  lebytes::PutU32(body, kRestMoneyLeft);
  return body;
}

}  // namespace testserver
