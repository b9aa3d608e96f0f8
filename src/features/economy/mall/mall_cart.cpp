#include "features/economy/mall/mall_cart.h"

#include "platform/le_bytes.h"

TMallAddResult TMallCart::Add(uint16_t code, uint16_t price, uint8_t grade, uint8_t weight,
                              bool limited, int32_t n, const TMallBuyLimits& limits) {
  if (n < 0) return TMallAddResult::Cancelled;
  if (static_cast<int64_t>(Count) + n > kMaxLines) return TMallAddResult::TooManyLines;
  if (static_cast<int64_t>(n) * weight + TotalWeight + limits.CarriedWeight > limits.MaxLoad)
    return TMallAddResult::TooHeavy;
  if (static_cast<int64_t>(limits.GamePoints) < static_cast<int64_t>(n) * price + TotalPrice)
    return TMallAddResult::TooFewPoints;
  if (limited && CountInCart(code) > 0) return TMallAddResult::Limited;
  for (int32_t i = 0; i < n; ++i) {
    const auto at = static_cast<size_t>(Count++);
    Lines[at] = {code, 0, grade, price};
    FWeights[at] = weight;
    TotalWeight += weight;
    TotalPrice += price;
  }
  return TMallAddResult::Added;
}

void TMallCart::RemoveLine(int32_t index) {
  if (index < 0 || index >= Count) return;
  const auto at = static_cast<size_t>(index);
  TotalPrice -= Lines[at].Price;
  TotalWeight -= FWeights[at];
  for (size_t i = at; i + 1 < static_cast<size_t>(Count); ++i) {
    Lines[i] = Lines[i + 1];
    FWeights[i] = FWeights[i + 1];
  }
  --Count;
  Lines[static_cast<size_t>(Count)] = {};
  FWeights[static_cast<size_t>(Count)] = 0;
}

void TMallCart::Clear() {
  Lines.fill({});
  FWeights.fill(0);
  Count = 0;
  TotalPrice = 0;
  TotalWeight = 0;
}

int32_t TMallCart::CountInCart(uint16_t code) const {
  int32_t n = 0;
  for (int32_t i = 0; i < Count; ++i) n += Lines[static_cast<size_t>(i)].ItemCode == code;
  return n;
}

std::string TMallCart::TakeOrder() {
  std::string order;
  for (int32_t i = 0; i < Count; ++i) {
    const uint16_t code = Lines[static_cast<size_t>(i)].ItemCode;
    if (code == 0) continue;
    uint16_t n = 0;
    for (int32_t j = i; j < Count; ++j)
      if (Lines[static_cast<size_t>(j)].ItemCode == code) {
        Lines[static_cast<size_t>(j)].ItemCode = 0;
        ++n;
      }
    lebytes::PutU16(order, code);
    lebytes::PutU16(order, n);
  }
  return order;
}
