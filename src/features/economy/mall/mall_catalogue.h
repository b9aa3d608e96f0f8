#pragma once
// What the item mall shows besides its goods: the page index it builds
// from the server's catalogue (one page per tab: the bulletin, then one
// page per bracket), the bulletin file "dat\HobbBulletin.dat" read into
// MallBulletins, and the three featured goods the server names.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/role_sync_info.h"

// Per series (1-based; element 0 unused): the last goods page and the
// number of goods. Counts are kept wider than a byte so that a large
// series never wraps.
struct FHobb_SeriesPages {
  int32_t GoodsPageMax = 0;
  int32_t ItemCount = 0;
};

struct FHobb_Page {
  int32_t SeriesPageMax = 0;
  int32_t SeriesCount = 0;
  std::vector<FHobb_SeriesPages> Series;  // SeriesCount + 1 elements
};

constexpr int32_t kMallSeriesPerPage = 4;
constexpr int32_t kMallGoodsPerPage = 10;
constexpr int32_t kMallBulletinsPerPage = 7;
constexpr size_t kBulletinTitleMax = 60;
constexpr size_t kBulletinLineMax = 38;

// Page 0 (the bulletin, whose element 1 holds the bulletin page maximum)
// and one page per bracket. An empty catalogue gives no index at all: the
// mall cannot be shown without goods.
std::vector<FHobb_Page> BuildMallPages(const std::vector<THobb_Bracket>& catalogue,
                                       size_t bulletinCount);

// The bulletin entries of a file's text; see the file format in the
// bulletin writer of the sample data.
std::vector<THobb_Bulletin> ParseMallBulletin(const std::string& text);
// qel_SharePath + "dat\HobbBulletin.dat".
std::string MallBulletinPath();

// The three featured goods (0: none), as server message 172 sub-code 52
// last named them.
extern std::array<uint16_t, 3> FeaturedMallItems;

// Where the first catalogue entry of an item code lies; Found false when
// the code is in no series.
struct TCataloguePlace {
  bool Found = false;
  size_t Bracket = 0, Series = 0, Item = 0;
};
TCataloguePlace FindCatalogueItem(uint16_t code);
