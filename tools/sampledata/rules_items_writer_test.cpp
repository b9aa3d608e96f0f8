// The sample items of the role's rules as the client reads them back: the
// tonic, the parcel and the food age and spoil by the client's own rules
// with the texts the player sees, the uniforms are uniforms in wearable
// slots, and the pendant widens the search from slot 3.
#include "sampledata/rules_items_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "tests/support/sample_item_table.h"
#include "tests/support/temp_dir.h"
#include "world/role/role_test_support.h"
#include "world/rules/item_code_rules.h"

namespace {

class RulesSampleItems : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    testsupport::LoadSampleItemFiles(dir.str());
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (const auto& n : qel_NoteForm->FNotices) out.push_back(plat::GbkToUtf8(n.first));
    qel_NoteForm->FNotices.clear();
    return out;
  }
  testsupport::TempDir dir;
};

TEST_F(RulesSampleItems, AgeSpoilAndWearAsTheRulesSay) {
  std::map<uint16_t, int> uses;
  for (const auto& list : {sampledata::SampleItems3(), sampledata::SampleItems4()})
    for (const sampledata::ItemSpec& item : list) ++uses[item.Code];
  for (const sampledata::ItemSpec& item : sampledata::RulesSampleItems())
    EXPECT_EQ(uses[item.Code], 1) << item.Code << " is a sample item once";

  // Bag 3 as the ageing script leaves it: the tonic of three days, the
  // parcel of two and the food.
  const uint16_t aged[] = {sampledata::kTimedTonic, sampledata::kEscortParcel,
                           sampledata::kSpoilingFood};
  uint16_t index = 0;
  for (int i = 0; i < 3; ++i) {
    const ItemRecord& r = GetItemRecord(aged[i], index);
    ASSERT_EQ(Tqel_Role::BagOfKind(r.Kind), 3) << aged[i];
    role->Bag(3)[static_cast<size_t>(i)] = BagEntry{aged[i], 0, r.StandardGrade, 0, 0, 0};
  }
  role->FBagLength[3] = 3;
  role->FBagItemCount[3] = 3;
  role->FItemTotal = 3;
  role->AgeItemsOneDay();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  role->AgeItemsOneDay();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"代送镖局包裹失败！"});
  role->AgeItemsOneDay();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"人参汤损坏"});
  role->SpoilItems(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"腊肉腐坏"});
  EXPECT_EQ(role->FBagItemCount[3], 0);

  for (uint16_t code : sampledata::kUniforms) {
    EXPECT_TRUE(IsUniformItem(static_cast<int16_t>(code))) << code;
    EXPECT_NE(GetItemRecord(code, index).WornSlot, 0) << code;
  }
  const ItemRecord& pendant = GetItemRecord(sampledata::kWidePendant, index);
  ASSERT_EQ(pendant.WornSlot, sampledata::kWidePendantSlot);
  role->FWorn[pendant.WornSlot] = WornEntry{sampledata::kWidePendant, 0, 200, 0};
  EXPECT_EQ(GetWornItemRadius(), 6);
}

}  // namespace
