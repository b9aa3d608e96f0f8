// The hero battle's shop: the goods file by map, the goods table's records,
// and buying and selling against the own hero's gold and slots.
#include "features/events/dota_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/herobattle/warkind19_form.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "net/qel_commute.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/temp_dir.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

// A goods table of 500 records with the given (record, code, grade, price).
struct GoodsRow {
  size_t record;
  uint16_t code;
  uint8_t grade;
  uint32_t price;
};
std::string GoodsTable(std::initializer_list<GoodsRow> rows, size_t size = kDotaGoodsFileBytes) {
  std::string t(kDotaGoodsFileBytes, '\0');
  for (const GoodsRow& r : rows) {
    std::string rec;
    lebytes::PutU16(rec, r.code);
    rec += '\x7F';
    rec += static_cast<char>(r.grade);
    lebytes::PutU32(rec, r.price);
    t.replace(r.record * kDotaGoodsRecordBytes, rec.size(), rec);
  }
  t.resize(size);
  return t;
}

class DotaShopNotices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class DotaStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedShare_ = qel_SharePath;
    qel_SharePath = dir_.str();
    plat::CreateDir(dir_.str() + "dat");
    qel_MenuHandler = &menu_;
    qel_Commute = &link_;
    mans_ = std::make_unique<Tqel_ManManager>(1000);
    qel_Mans = mans_.get();
    mans_->MyRole->SetMap(17020);
    savedNotices_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices_;
  }
  void TearDown() override {
    if (qel_DotaStore) qel_DotaStore->CloseClick();
    qel_NoticeLogService = savedNotices_;
    qel_Mans = nullptr;
    mans_.reset();
    qel_Commute = nullptr;
    qel_MenuHandler = nullptr;
    qel_SharePath = savedShare_;
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/" + name, bytes));
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out(link_.FNormalQueue.begin(), link_.FNormalQueue.end());
    link_.FNormalQueue.clear();
    return out;
  }
  testsupport::TempDir dir_;
  std::string savedShare_;
  Tqel_MenuHandler menu_;
  Tqel_Commute link_;
  std::unique_ptr<Tqel_ManManager> mans_;
  DotaShopNotices notices_;
  TNoticeLogService* savedNotices_ = nullptr;
};

TEST(DotaGoods, TheFileComesFromTheMapAndTheKind) {
  struct Row {
    uint16_t map;
    uint8_t kind;
    const char* file;
  };
  for (const Row& r : {Row{17020, 0, "dat\\dthing2.tbl"}, Row{17130, 0, "dat\\dthing.tbl"},
                       Row{17128, 3, "dat\\dthing4.tbl"}, Row{17128, 4, "dat\\dthing3.tbl"},
                       Row{17320, 0, "dat\\dthing3.tbl"}, Row{17339, 5, "dat\\dthing5.tbl"},
                       Row{17341, 6, "dat\\dthing6.tbl"}, Row{17001, 0, "dat\\dthing.tbl"}})
    EXPECT_EQ(DotaGoodsFile(r.map, r.kind), r.file) << r.map;
}

TEST_F(DotaStoreTest, TheFirstRecordsAreTheGoodsAndAShortTableAbandonsTheOpening) {
  const auto shownGoods = [] {
    std::vector<uint16_t> codes;
    for (const TGridItem& g : qel_DotaStore->FGoodsGrid->TabLists[0])
      if (g.ItemCode != 0) codes.push_back(g.ItemCode);
    return codes;
  };
  // Goods in records 0 and 1 are both listed, in file order.
  Write("dthing2.tbl", GoodsTable({{0, 1001, 3, 50}, {1, 1002, 0, 70}}));
  ASSERT_TRUE(OpenDotaStore(0));
  ASSERT_NE(qel_DotaStore, nullptr);
  ASSERT_EQ(qel_DotaStore->FGoodsGrid->TabListCount(), 1);
  EXPECT_EQ(shownGoods(), (std::vector<uint16_t>{1001, 1002}));
  EXPECT_EQ(qel_DotaStore->FGoodsGrid->TabLists[0][0].Grade, 3);
  qel_DotaStore->CloseClick();
  // Records 0 and 5: two goods, so only the first two records are looked
  // at and record 0 alone is listed.
  Write("dthing2.tbl", GoodsTable({{0, 1001, 3, 50}, {5, 1002, 0, 70}}));
  ASSERT_TRUE(OpenDotaStore(0));
  EXPECT_EQ(shownGoods(), std::vector<uint16_t>{1001});
  qel_DotaStore->CloseClick();
  EXPECT_EQ(qel_DotaStore, nullptr);
  // One byte short: nothing opens.
  Write("dthing2.tbl", GoodsTable({{0, 1001, 3, 50}}, kDotaGoodsFileBytes - 1));
  EXPECT_FALSE(OpenDotaStore(0));
  EXPECT_EQ(qel_DotaStore, nullptr);
  // No table at all: the shop opens with both grids empty, though the
  // hero has items.
  ASSERT_TRUE(plat::DeleteFileAt(dir_.str() + "dat/dthing2.tbl"));
  auto hud = std::make_unique<Tdosk_Warkind_19_Form>();
  dosk_Warkind_19_Form1 = hud.get();
  hud->FHeroSlot = 2;
  DotaPlayer(2)->FItems[0] = {1001, 3};
  ASSERT_TRUE(OpenDotaStore(0));
  ASSERT_NE(qel_DotaStore, nullptr);
  EXPECT_TRUE(qel_DotaStore->Visible);
  EXPECT_TRUE(shownGoods().empty());
  for (int32_t i = 0; i < 6; ++i) {
    const TGridItem* r = qel_DotaStore->FHeroGrid->Record(0, i);
    EXPECT_TRUE(!r || r->ItemCode == 0) << i;
  }
  qel_DotaStore->CloseClick();
  DotaPlayer(2)->FItems[0] = {0, 0};
  dosk_Warkind_19_Form1 = nullptr;
}

TEST_F(DotaStoreTest, BuyingAndSellingAgainstTheHerosGoldAndSlots) {
  Write("dthing2.tbl", GoodsTable({{0, 1001, 3, 50}, {1, 1002, 0, 70}}));
  auto hud = std::make_unique<Tdosk_Warkind_19_Form>();
  dosk_Warkind_19_Form1 = hud.get();
  hud->FHeroSlot = 2;
  TDotaPlayerRec& hero = *DotaPlayer(2);
  hero.FGold = 60;
  // Slots 1 and 3 hold item 1001 of grade 3; the others are empty.
  for (int k : {0, 2}) hero.FItems[static_cast<size_t>(k)] = {1001, 3};
  ASSERT_TRUE(OpenDotaStore(0));
  TDosk_DotaStore& s = *qel_DotaStore;
  s.GoodsClick(1002, 0);  // 70 > 60
  EXPECT_TRUE(Sent().empty());
  s.GoodsClick(1001, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xD1).u8(0x03).u16(1001).s});
  // Selling in buy mode, buying in sell mode: only the notices.
  s.SlotClick(1001, 3);
  s.SellTabClick();
  s.GoodsClick(1001, 3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices_.lines, (std::vector<std::string>{testsupport::Gbk("玩家身上无足够金额！"),
                                                      testsupport::Gbk("次区只许「卖」！"),
                                                      testsupport::Gbk("次区只许「买」！")}));
  // Two slots with the same item: the first is sold.
  s.SlotClick(1001, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xD1).u8(0x0D).u8(1).u16(1001).s});
  // Six full slots: a purchase sends nothing.
  for (TDotaItemSlot& slot : hero.FItems) slot.FItem = 9;
  s.BuyTabClick();
  hero.FGold = 100;
  s.GoodsClick(1002, 0);
  EXPECT_TRUE(Sent().empty());
  // Closed on map 17020 the bar shows its slots again; its command mode is
  // the battle's.
  EXPECT_EQ(hud->FShopMarker, 2);
  hud->FCommandMode = 2;
  s.CloseClick();
  EXPECT_EQ(hud->FShopMarker, 0);
  EXPECT_EQ(hud->FCommandMode, 2);
  // Closed on a battle map, the command mode set to stop goes back too.
  mans_->MyRole->SetMap(17130);
  Write("dthing.tbl", GoodsTable({}));
  ASSERT_TRUE(OpenDotaStore(0));
  qel_DotaStore->CloseClick();
  EXPECT_EQ(hud->FShopMarker, 0);
  EXPECT_EQ(hud->FCommandMode, 0);
  dosk_Warkind_19_Form1 = nullptr;
  ClearDotaPlayers();
}

}  // namespace
