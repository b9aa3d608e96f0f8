#pragma once
// The server's side of housing, one desk for the whole world (every player
// sees the same lots):
// - entering a village or town land map sends its lot list (188/16, one
//   30-byte record a sold lot); the sample village 21000 starts with lot 5
//   sold empty, and lots 7 and 21 (with a sign) carrying houses of other
//   players;
// - the own-lots query 158/24 answers 188/31;
// - buying a lot 158/1 answers 188/1 (result 1 and the money left, or 2
//   when the lot is taken or the money short) and sends the lot's update
//   188/34;
// - building 158/2 answers 188/2 (result 0 and the money left, or the
//   refusal's number) and the lot's update;
// - a loan instalment 158/13 answers 188/14 with the instalments left;
// - opening a selling stall 158/20 answers its goods (188/24), and a
//   purchase 158/23 the purchase done (188/28); opening a buying stall
//   158/16 answers its wanted list (188/17).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct THomeLot {
  int32_t Owner = 0, Renter = 0;
  uint8_t LotNo = 0, Style = 0, Door1 = 1, Door2 = 1;
  std::string Sign;  // GBK, at most 16 bytes
};

// The role ids of the sample village's other owners.
inline constexpr int32_t kSampleLotOwner = 90501;
inline constexpr int32_t kSampleHouseOwner = 90502;
// Where the demo stands on the sample village: the sold lot 5, the free lot
// 20 and the sign of the house on lot 21 in view.
inline constexpr uint16_t kLandDemoX = 1900, kLandDemoY = 750;
// The goods of every selling stall: code, price.
inline constexpr std::pair<uint16_t, int32_t> kSampleStallGoods[] = {
    {58257, 1200}, {37148, 3500}, {44170, 8800}};

class THousingDesk {
 public:
  THousingDesk();
  static bool IsHousingRequest(const std::string& body);
  // 188/16 for a land map; empty for any other map.
  std::string LotListBody(uint16_t map) const;
  // The answers to one request of the role, whose money starts at purse.
  std::vector<std::pair<uint8_t, std::string>> Answer(int32_t own, uint32_t purse,
                                                      const std::string& body);
  const std::map<uint16_t, std::vector<THomeLot>>& Lots() const { return FLots; }
  // The lot becomes the role's, empty, unless someone holds it.
  void GrantLot(int32_t own, uint16_t map, uint8_t lot);
  // The money the desk keeps for the role: what it has left him, or purse
  // before his first housing request.
  uint32_t Purse(int32_t own, uint32_t purse);

 private:
  std::string LotRecord(const THomeLot& lot) const;
  THomeLot* Find(uint16_t map, uint8_t lot);
  std::map<uint16_t, std::vector<THomeLot>> FLots;
  std::map<int32_t, uint32_t> FMoney;
  std::map<int32_t, uint8_t> FInstalments;
};

}  // namespace testserver
