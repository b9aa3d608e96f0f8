// The sample consumables as the client reads them back: each code keeps
// its own kind (no other sample item of the same code overrides it) and
// lies in bag 3 or 4, and every item kind that the default by kind treats
// apart has a sample item.
#include "sampledata/consumable_items_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundation/tables/item_table.h"
#include "tests/support/sample_item_table.h"
#include "tests/support/temp_dir.h"
#include "world/role/role.h"

namespace {

TEST(ConsumableSampleItems, KeepTheirKindsAndCoverEveryKindOfTheDefault) {
  testsupport::TempDir dir;
  testsupport::LoadSampleItemFiles(dir.str());

  std::map<uint16_t, int> uses;
  std::set<int> kinds;
  for (const auto& list : {sampledata::SampleItems3(), sampledata::SampleItems4()})
    for (const sampledata::ItemSpec& item : list) {
      ++uses[item.Code];
      kinds.insert(item.Kind);
    }
  for (const sampledata::ConsumableSample& s : sampledata::ConsumableSamples()) {
    EXPECT_EQ(uses[s.Code], 1) << s.Code << " is a sample item once";
    uint16_t index = 0;
    EXPECT_EQ(GetItemRecord(s.Code, index).Kind, s.Kind) << s.Code;
    const int bag = Tqel_Role::BagOfKind(s.Kind);
    EXPECT_TRUE(bag == 3 || bag == 4) << s.Code << " in bag " << bag;
  }
  for (int kind : {6, 18, 19, 20, 21, 22, 23, 24, 25, 27, 30, 32, 33, 34, 35, 38, 44})
    EXPECT_TRUE(kinds.count(kind)) << "kind " << kind;
}

}  // namespace
