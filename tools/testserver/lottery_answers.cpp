#include "testserver/lottery_answers.h"

#include "platform/le_bytes.h"

namespace testserver {

namespace {
constexpr uint8_t kLotteryRequest = 132, kAttributeMessage = 123, kMoneyAttr = 60;
constexpr uint8_t kHighestLotteryNumber = TLorn_LotteryHandle::kHighest;
}  // namespace

bool IsLotteryRequest(const std::string& body) {
  return !body.empty() && static_cast<uint8_t>(body[0]) == kLotteryRequest;
}

std::vector<std::pair<uint8_t, std::string>> LotteryAnswer(const std::string& body,
                                                           const SampleRole& role,
                                                           TShopState& purse) {
  if (!IsLotteryRequest(body)) return {};
  if (!purse.HasRole) {
    purse.HasRole = true;
    purse.Money = role.Attributes.Money;
    purse.Carried = role.Items;
  }
  bool valid = body.size() == 4;
  for (size_t i = 1; valid && i < 4; ++i)
    valid = static_cast<uint8_t>(body[i]) <= kHighestLotteryNumber;
  if (valid && purse.Money >= kLotteryTicketPrice) purse.Money -= kLotteryTicketPrice;
  std::string money(1, char(kMoneyAttr));
  money += char(1);
  lebytes::PutU32(money, purse.Money);
  return {{kAttributeMessage, money}};
}

}  // namespace testserver
