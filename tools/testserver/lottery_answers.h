#pragma once
// The lottery counter: a ticket (request 132, three numbers 0..31) costs
// 300 coins. The server checks the price and the numbers itself, takes the
// money from the role's purse and answers with the purse's new content
// (message 123, attribute 60); a ticket it refuses leaves the purse as it
// was and is answered with the unchanged amount.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/minigames/lottery_form.h"
#include "testserver/shop_answers.h"

namespace testserver {

// The client's own price, so that both sides ask the same.
constexpr uint32_t kLotteryTicketPrice = TLorn_LotteryHandle::kTicketPrice;

bool IsLotteryRequest(const std::string& body);
// The answer to a ticket; the purse is the connection's shop state, seeded
// from the sample role on first use.
std::vector<std::pair<uint8_t, std::string>> LotteryAnswer(const std::string& body,
                                                           const SampleRole& role,
                                                           TShopState& purse);

}  // namespace testserver
