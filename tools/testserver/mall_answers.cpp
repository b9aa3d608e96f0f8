#include "testserver/mall_answers.h"

#include <algorithm>
#include <initializer_list>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "testserver/sync_answers.h"

namespace testserver {

namespace {

constexpr uint8_t kOrderCode = 159, kOrderSub = 0x33;
constexpr uint8_t kOpenedCode = 49, kOpenedSub = 0x77;
constexpr uint8_t kBought = 1, kWrongGoods = 8;
constexpr uint8_t kZodiacFeature = 0xC0, kZodiacRegister = 1, kZodiacSub = 212;

bool InCatalogue(uint16_t code) {
  return std::find(std::begin(kSyncSampleItems), std::end(kSyncSampleItems), code) !=
         std::end(kSyncSampleItems);
}

}  // namespace

const char* const kSampleImportantMessage = "商城新品上架，欢迎选购！";

TMallMessages MallEntryMessages() {
  std::string featured(1, static_cast<char>(52));
  for (size_t i = 0; i < 3; ++i) featured += PackInt16(kSyncSampleItems[i]);
  std::string ticker(1, static_cast<char>(66));
  ticker += plat::Utf8ToGbk(kSampleImportantMessage);
  return {{172, featured}, {188, ticker}};
}

bool IsMallRequest(const std::string& request) {
  if (request.size() < 2) return false;
  const auto code = static_cast<uint8_t>(request[0]), sub = static_cast<uint8_t>(request[1]);
  return (code == kOrderCode && sub == kOrderSub) || (code == kOpenedCode && sub == kOpenedSub) ||
         (code == kOpenedCode && sub == kZodiacFeature);
}

TMallMessages MallAnswer(const std::string& request) {
  if (!IsMallRequest(request)) return {};
  if (static_cast<uint8_t>(request[1]) == kZodiacFeature) {
    if (request.size() != 4 || request[2] != kZodiacRegister) return {};
    const auto sign = static_cast<uint8_t>(request[3]);
    const auto zodiac = [](std::initializer_list<uint8_t> bytes) {
      std::string body(1, static_cast<char>(kZodiacSub));
      for (uint8_t b : bytes) body += static_cast<char>(b);
      return std::make_pair(uint8_t{169}, body);
    };
    if (sign < 1 || sign > 12) return {zodiac({1, 0})};
    return {zodiac({1, sign}), zodiac({3}), zodiac({2, sign})};
  }
  if (static_cast<uint8_t>(request[0]) != kOrderCode) return {};
  const std::string pairs = request.substr(2);
  bool ok = !pairs.empty() && pairs.size() % 4 == 0;
  for (size_t at = 0; ok && at < pairs.size(); at += 4) {
    const auto code = static_cast<uint16_t>(static_cast<uint8_t>(pairs[at]) |
                                            static_cast<uint8_t>(pairs[at + 1]) << 8);
    const auto count = static_cast<uint16_t>(static_cast<uint8_t>(pairs[at + 2]) |
                                             static_cast<uint8_t>(pairs[at + 3]) << 8);
    ok = InCatalogue(code) && count >= 1 && count <= 50;
  }
  std::string body(1, static_cast<char>(95));
  body += static_cast<char>(ok ? kBought : kWrongGoods);
  return {{50, body}};
}

}  // namespace testserver
