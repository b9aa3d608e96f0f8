#pragma once
// What the games of chance share: their requests (0x31 and a sub-code),
// item names and grades that tolerate numbers beyond the item table, the
// wheels' 4-byte prize record and their random layout, drawing helpers,
// and the way each of their windows leaves the window manager.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "gui/window_drop.h"
#include "net/net_common.h"
#include "world/role/role.h"

class Tqel_GrBasic;

namespace chance {

constexpr uint8_t kRequest = 0x31;

// 0x31, the sub-code and the bytes, queued raw on the link.
void SendChance(uint8_t sub, const std::string& bytes = std::string());
// Any body, queued raw.
void SendRaw(const std::string& body);

std::string ChanceText(const char* utf8);
// The few texts the game keeps in Big5 among its GBK texts.
std::string ChanceBig5(const char* utf8);

// True when the number names a record of the item table; numbers beyond
// it draw as empty cells and have no name.
bool KnownItem(uint16_t code);
std::string ItemNameOf(uint16_t code);
uint8_t ItemGradeOf(uint16_t code);

// Reads one 4-byte wheel prize (kind, item, count).
WheelPrize ReadWheelPrize(TNetMsgReader& body);
// Lays the records read from the body (at most `cells`, the rest ignored)
// on a ring of `cells` in a random order: cell m takes the record whose
// number stands m-th in a shuffled list of 1..cells; numbers past the
// records read leave empty cells.
template <size_t N>
void LayWheelPrizes(TNetMsgReader& body, std::array<WheelPrize, N>& cells);
// The shuffled numbers 1..n (two-column text of MakeShuffledDigitString).
std::array<uint8_t, 22> ShuffledCells(uint8_t n);

// The hint or prize line of a wheel cell: name, " X ", count.
std::string PrizeText(const WheelPrize& p);

bool ChanceInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom);
void DrawLarge(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t wrap = 250,
               int32_t line = 18, bool outlined = false);
void DrawSmall(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
               int32_t wrap, int32_t line, bool outlined = false);
// A hint with a back colour, wrap width 12 times its byte length.
void DrawHint(int32_t x, int32_t y, const std::string& text, uint16_t colour = 0xFFFF,
              uint16_t back = 0xF800);
void DrawIcon(int32_t x, int32_t y, uint16_t code);
void DrawPicture(int32_t x, int32_t y, uint16_t code);

// Focus and modal state for the window.
void ShowModal(Tqel_GrBasic* window);

}  // namespace chance

template <size_t N>
void chance::LayWheelPrizes(TNetMsgReader& body, std::array<WheelPrize, N>& cells) {
  std::array<WheelPrize, N> received{};
  size_t count = 0;
  // A last record cut short is read as far as it goes, the rest as 0.
  while (count < N && !body.AtEnd()) {
    std::string record = body.ReadBytes(std::min<size_t>(body.Remaining(), 4));
    record.resize(4, '\0');
    TNetMsgReader r(record);
    received[count++] = ReadWheelPrize(r);
  }
  const auto order = ShuffledCells(static_cast<uint8_t>(N));
  cells = {};
  for (size_t m = 0; m < N; ++m) {
    const size_t number = order[m];
    if (number >= 1 && number <= count) cells[m] = received[number - 1];
  }
}
