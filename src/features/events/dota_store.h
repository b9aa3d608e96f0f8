#pragma once
// The shop of the team hero battle (battle mode 19): the own hero buys items
// with the hero's gold into his six item slots, or sells items from them.
// The goods come from a table file chosen by the map; the gold and slots are
// the hero battle's state.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TMorv_Grid;
class Tqel_CloseButton;
class Tqel_TabButton;

// One record of the goods table (96 bytes stored; the rest is not read).
struct TDotaGoods {
  int16_t Code = 0;  // 0: an empty record
  uint8_t Grade = 0;
  int32_t Price = 0;
};
constexpr size_t kDotaGoodsRecords = 500;
constexpr size_t kDotaGoodsRecordBytes = 96;
constexpr size_t kDotaGoodsFileBytes = kDotaGoodsRecords * kDotaGoodsRecordBytes;

// The goods file of a map ("dat\dthing*.tbl"); kind 3 chooses the fourth
// table on its maps.
std::string DotaGoodsFile(uint16_t map, uint8_t kind);
// Every record of a whole table; false for a table shorter than 500
// records.
bool ParseDotaGoods(const std::string& bytes, std::vector<TDotaGoods>& goods);

class TDosk_DotaStore : public Tqel_Form {
 public:
  explicit TDosk_DotaStore(uint8_t kind);
  ~TDosk_DotaStore() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowModal();
  void BuyTabClick();
  void SellTabClick();
  void GoodsClick(uint16_t code, uint8_t grade);
  void SlotClick(uint16_t code, uint8_t grade);
  void CloseClick();

  // False when the goods table could not be read: the opening is
  // abandoned.
  bool FLoaded = false;
  uint8_t FMode = 0;  // 0 buy, 1 sell
  std::vector<TDotaGoods> FGoods;
  TMorv_Grid* FGoodsGrid = nullptr;
  TMorv_Grid* FHeroGrid = nullptr;
  Tqel_TabButton* FBuyTab = nullptr;
  Tqel_TabButton* FSellTab = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
};

extern TDosk_DotaStore* qel_DotaStore;

// The NPC's and the battle's opener: made when there is none, handed to
// the window manager and shown modal; false when the goods table is
// missing or short.
bool OpenDotaStore(uint8_t kind);

struct TDotaItemSlot;
// An own hero's item slot changed while the shop may be open: an emptied
// slot clears the first grid entry that held its old contents, a filled one
// puts its item into the grid (a count of 200 shows as 199 in either).
void FollowDotaHeroSlot(const TDotaItemSlot& before, const TDotaItemSlot& after);
