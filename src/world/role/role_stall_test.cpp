#include <gtest/gtest.h>

#include "world/ground/ground_fixture.h"
#include "world/role/role_stall.h"

namespace {

class PriceTable : public TStallWindowService {
 public:
  void RefreshStallSlot(int slot, uint8_t kind) override { Refreshed.push_back({slot, kind}); }
  bool PriceRow(uint8_t, int16_t code, int16_t value, int16_t& p1, int16_t& p2,
                int32_t& p3) const override {
    if (code != 3001 || value != 2) return false;
    p1 = 10, p2 = 20, p3 = 300000;
    return true;
  }
  std::vector<std::pair<int, int>> Refreshed;
};

class RoleStall : public groundfixture::GroundWorld {
 protected:
  static StallEntry Goods(int16_t code, uint16_t count, int16_t value = 2) {
    StallEntry e;
    e.ItemCode = code;
    e.Value = value;
    e.Grade = 1;
    e.Count = count;
    return e;
  }
  std::vector<std::string> Notices() {
    auto out = notices.lines;
    notices.lines.clear();
    return out;
  }
  PriceTable table;
  ServiceSlot<TStallWindowService> tableSlot{qel_StallWindowService, &table};
};

TEST_F(RoleStall, CountsStopAtAThousand) {
  role.AddStallItem(Goods(3001, 800));
  role.AddStallItem(Goods(3001, 300));
  ASSERT_EQ(role.IndexOfStallItem(3001, 2), 0);
  EXPECT_EQ(role.FStallItems[0]->Count, 1000);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("再也放不下这样物品")});
  // Another value word is other goods.
  role.AddStallItem(Goods(3001, 5, 3));
  EXPECT_EQ(role.IndexOfStallItem(3001, 3), 1);
  EXPECT_EQ(role.CountStallItems(), 2);
  EXPECT_EQ(table.Refreshed, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {1, 1}}));
}

TEST_F(RoleStall, AFreedSlotIsReusedFirst) {
  for (int16_t k = 0; k < 3; ++k) role.AddStallItem(Goods(static_cast<int16_t>(3001 + k), 10));
  role.RemoveStallItem(3002, 2, 2, 4);
  EXPECT_EQ(role.FStallItems[1]->Count, 6);
  role.RemoveStallItem(3002, 2, 2, 60);  // more than there is: the slot is freed
  EXPECT_EQ(role.IndexOfStallItem(3002, 2), -1);
  EXPECT_EQ(role.FirstFreeStallSlot(), 1);
  role.AddStallItem(Goods(3009, 1));
  EXPECT_EQ(role.IndexOfStallItem(3009, 2), 1);
  role.RemoveStallItem(3555, 2, 2, 1);  // absent: nothing
  EXPECT_EQ(role.CountStallItems(), 3);
}

TEST_F(RoleStall, FiftyKindsFillTheStall) {
  for (int16_t k = 0; k < kStallSlots; ++k) role.AddStallItem(Goods(static_cast<int16_t>(4000 + k), 1));
  Notices();
  role.AddStallItem(Goods(5000, 1));
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("随身摊内的物品种类已达上限")});
  EXPECT_EQ(role.IndexOfStallItem(5000, 2), -1);
  EXPECT_EQ(role.FirstFreeStallSlot(), -1);
}

TEST_F(RoleStall, PricesFromTheMessageAndFromThePriceTable) {
  role.AddStallItem(Goods(3001, 1));
  role.AddStallItem(Goods(3005, 1));
  EXPECT_EQ(role.CountPricedStallItems(), 0);
  StallEntry priced = Goods(3005, 0);
  priced.Price3 = 77;
  role.SetStallPrice(priced);
  EXPECT_EQ(role.FStallItems[1]->Price3, 77);
  EXPECT_EQ(role.FStallItems[1]->Count, 1);  // the count is not the message's
  role.ApplyStallPrice(3001, 2);
  EXPECT_EQ(role.FStallItems[0]->Price1, 10);
  EXPECT_EQ(role.FStallItems[0]->Price3, 300000);
  EXPECT_EQ(role.CountPricedStallItems(), 2);
  Notices();
  role.SetStallPrice(Goods(3333, 0));
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("随身摊内无此样物品")});
  role.ApplyStallPrice(3005, 9);  // no such goods: quietly nothing
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
