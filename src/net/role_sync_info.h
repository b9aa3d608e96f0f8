#pragma once
// The exchange list and the mall catalogue: two lists the server sends on
// request (inside message 93, category 9) rather than ships in data files.
// TRole_SyncInfo, owned by the own role, decodes them into the program-wide
// lists below, remembers that each has arrived, and builds the two requests
// that ask for them.
#include <cstdint>
#include <string>
#include <vector>

// One entry of the exchange list: an item that exchange points buy.
struct ExchangeEntry {
  uint16_t ItemNo = 0;  // looked up in the item table
  uint16_t Points = 0;  // price in exchange points
};

struct MallItem {
  uint16_t ItemNo = 0;  // 0: an empty place
  uint16_t Price = 0;   // game points for one unit
  // 1: only one line of this code may be in a shopping list. The catalogue
  // message carries no such value, so it stays 0 as read.
  uint8_t Limited = 0;
};

struct THobb_Series {
  std::string Name;  // GBK, at most 30 bytes
  std::vector<MallItem> Items;
};

// One category of the mall.
struct THobb_Bracket {
  std::string Name;  // GBK, at most 30 bytes
  std::vector<THobb_Series> Series;
};

// One entry of the mall bulletin: a title of at most 60 bytes and its body
// lines of at most 38 bytes each (GBK).
struct THobb_Bulletin {
  std::string Title;
  std::vector<std::string> Body;
};

constexpr size_t kMallNameMax = 30;

// Program-wide, empty at start-up.
extern std::vector<ExchangeEntry> ExchangeList;
extern std::vector<THobb_Bracket> MallBrackets;
extern std::vector<THobb_Bulletin> MallBulletins;
int ExchangeListCount();
// Empties the three lists (shutdown, and tests).
void ClearSyncLists();

class TRole_SyncInfo {
 public:
  TRole_SyncInfo() { Reset(); }
  void Reset() {
    ExchangeListReceived = 0;
    MallCatalogueReceived = 0;
  }
  // `body` is what follows category 9 and the sub-code. Reads past its end
  // give 0 and empty names. An empty body changes nothing.
  void DecodeExchangeList(const std::string& body);
  void DecodeMallCatalogue(const std::string& body);
  // The request bodies 193 6 1 and 193 6 2, built, not sent.
  static void BuildExchangeListRequest(std::string& out);
  static void BuildMallCatalogueRequest(std::string& out);

  uint8_t ExchangeListReceived = 0;
  uint8_t MallCatalogueReceived = 0;
};

// Request code and sub-codes of the two requests.
constexpr uint8_t kSyncRequestCode = 193;
constexpr uint8_t kSyncRequestSub = 6;
constexpr uint8_t kSyncExchangeList = 1;
constexpr uint8_t kSyncMallCatalogue = 2;
