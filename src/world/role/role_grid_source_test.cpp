#include "world/role/role_grid_source.h"

#include <gtest/gtest.h>

#include "gui/widgets/morv_grid.h"
#include "gui/widgets/widget_host_form.h"
#include "tests/support/sample_item_table.h"
#include "testserver/role_data.h"
#include "world/role/role.h"

namespace {

// The sample role's item kinds in the item table while the test runs.
class SampleKindsForGrid {
 public:
  SampleKindsForGrid() : index_(qel_ItemCodeIndex), count_(qel_ItemCount) {
    for (uint16_t i = 1; i <= testserver::SampleItemKinds().size(); ++i)
      records_.push_back(qel_ItemTable[i]);
    testsupport::LoadSampleItemKinds();
  }
  ~SampleKindsForGrid() {
    for (size_t i = 0; i < records_.size(); ++i)
      qel_ItemTable[static_cast<uint16_t>(i + 1)] = records_[i];
    qel_ItemCodeIndex = index_;
    qel_ItemCount = count_;
  }

 private:
  std::vector<uint16_t> index_;
  uint16_t count_;
  std::vector<ItemRecord> records_;
};

TEST(RoleGridSource, TheStandardGridMirrorsTheOwnRolesBags) {
  SampleKindsForGrid kinds;
  const TGridItemSource* before = qel_GridItemSource;
  {
    Tqel_Role role;
    EXPECT_NE(qel_GridItemSource, before);
    for (const testserver::RoleItem& item : testserver::MakeSampleRole(7).Items)
      role.AddItem(item.Code, item.Value, item.Grade, 0);
    role.Bag(2)[1].State = 0x13;  // an item busy in an action
    TWidgetHostForm window(0, 0, 400, 300);
    auto* grid = new TMorv_Grid(&window);
    grid->SetBounds(20, 40, 240, 170);
    grid->Setup(0, 0, 0, 0);
    for (int bag = 1; bag <= 4; ++bag) {
      SCOPED_TRACE(bag);
      const auto& list = grid->TabLists[static_cast<size_t>(bag - 1)];
      ASSERT_EQ(static_cast<int32_t>(list.size()), role.FBagLength[bag]);
      for (size_t i = 0; i < list.size(); ++i) {
        const BagEntry& e = role.Bag(bag)[i];
        EXPECT_EQ(list[i], (TGridItem{e.ItemCode, e.Value, e.Grade, e.State,
                                      static_cast<uint8_t>(e.State == 0x13 ? 3 : 1), 1, 1}));
      }
    }
    EXPECT_FALSE(grid->TabLists[0].empty());
    // The item that belongs to no bag and the fifth bag's items stay out;
    // the kinds place an item dropped in by kind.
    EXPECT_EQ(TMorv_Grid::TabOfItem(21001), 2);
    EXPECT_EQ(TMorv_Grid::TabOfItem(48001), 0);
    EXPECT_EQ(TMorv_Grid::TabOfItem(52003), 0);
  }
  EXPECT_EQ(qel_GridItemSource, before);
}

}  // namespace
