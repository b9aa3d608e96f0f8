#pragma once
// The item mall's shopping list: up to 50 lines of one unit each, the
// running totals of game points and weight, the checks a purchase must
// pass, and the order that goes to the server (every distinct item code in
// order of first appearance with its count).
#include <array>
#include <cstdint>
#include <string>

struct MallCartLine {
  uint16_t ItemCode = 0;
  int16_t Value = 0;  // always 0: mall goods are new
  uint8_t Grade = 0;  // the item record's standard grade
  uint16_t Price = 0;
};

// What a purchase is checked against.
struct TMallBuyLimits {
  int64_t CarriedWeight = 0;  // the role's weight when the mall opened
  int64_t MaxLoad = 0;
  uint32_t GamePoints = 0;
};

enum class TMallAddResult { Added, Cancelled, TooManyLines, TooHeavy, TooFewPoints, Limited };

class TMallCart {
 public:
  static constexpr int32_t kMaxLines = 50;

  // n lines of one unit each; a negative n is a cancelled prompt. Refusals
  // change nothing.
  TMallAddResult Add(uint16_t code, uint16_t price, uint8_t grade, uint8_t weight, bool limited,
                     int32_t n, const TMallBuyLimits& limits);
  // index 0-based; nothing past the last line.
  void RemoveLine(int32_t index);
  void Clear();
  int32_t CountInCart(uint16_t code) const;
  // The order's pairs (code u16, count u16), little-endian; empties the
  // list's codes as it counts them. Empty when the list holds nothing.
  std::string TakeOrder();

  std::array<MallCartLine, kMaxLines> Lines{};
  int32_t Count = 0;
  int64_t TotalPrice = 0;
  int64_t TotalWeight = 0;

 private:
  std::array<uint8_t, kMaxLines> FWeights{};  // each line's unit weight
};
