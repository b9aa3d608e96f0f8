// The event storage boxes through message 169 as the server sends them
// (177..179): the sorted list with its title, header and lines, the 100
// kinds it holds, the take-out requests byte for byte, the pieces taken
// and stored moving through the bags, and short bodies.
#include "features/social/competition/storage_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string BoxG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr uint16_t kPill = 100, kHerb = 200, kOre = 300, kNoBag = 400;

std::string BoxRecord(uint16_t code, uint16_t value, uint8_t grade, uint16_t count) {
  return Bytes().u16(code).u16(value).u8(grade).u16(count).s;
}

class StorageBoxTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    savedIndex_ = qel_ItemCodeIndex;
    qel_ItemCodeIndex.assign(65536, 0);
    const struct {
      uint16_t code;
      uint8_t kind;
      const char* name;
    } items[] = {{kPill, 10, "Pill"}, {kHerb, 10, "Herb"}, {kOre, 20, "Ore"}, {kNoBag, 99, "Odd"}};
    uint16_t at = 1;
    for (const auto& it : items) {
      saved_.push_back(qel_ItemTable[at]);
      ItemRecord& r = qel_ItemTable[at];
      r = ItemRecord{};
      r.Code = it.code;
      r.Kind = it.kind;
      r.Name.Assign(it.name);
      // The odd item is heavier than the role can carry.
      if (it.code == kNoBag) r.Weight = 255;
      qel_ItemCodeIndex[it.code] = at++;
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) qel_ItemTable[i + 1] = saved_[i];
    qel_ItemCodeIndex = savedIndex_;
    if (qel_MorvForm) qel_MorvForm->CloseForm();
    GameStageFixture::TearDown();
  }
  TMorv_Form& List() { return *qel_MorvForm; }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    qel_NoteForm->FNotices.clear();
    return n;
  }
  static std::string TakeOut(uint8_t kind, uint16_t code, uint16_t value, uint8_t grade,
                             const std::string& amount) {
    return Bytes().u8(49).u8(120).u8(kind).u16(code).u16(value).u8(grade).s + amount;
  }

  std::vector<uint16_t> savedIndex_;
  std::vector<ItemRecord> saved_;
};

TEST_F(StorageBoxTest, TheListIsSortedByCodeWithTheBoxTitleAndHeader) {
  Dispatch(169, "\xB1\x02" + BoxRecord(kOre, 1, 0, 3) + BoxRecord(kPill, 7, 1, 2) +
                    BoxRecord(kHerb, 0, 0, 9) + BoxRecord(kPill, 5, 0, 4));
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FMode, 2);
  EXPECT_EQ(f.FTitle, BoxG("大型置物箱"));
  EXPECT_EQ(f.FHeader1, BoxG("目前已存放4种物品"));
  EXPECT_EQ(f.Hint, BoxG("按右键可输入数量"));
  EXPECT_EQ(f.FContext, 2);
  EXPECT_EQ(f.Left, 280);
  EXPECT_EQ(f.Width, 324);
  // Equal codes keep their arrival order.
  EXPECT_EQ(f.FLineValues, (std::vector<int32_t>{kPill, kPill, kHerb, kOre}));
  EXPECT_EQ(f.FLineData[1], "100@5@0");
  EXPECT_EQ(f.FLines[0], std::string("Pill") + std::string(20, ' ') + "x 2");
  EXPECT_EQ(f.FLines[3], std::string("Ore") + std::string(21, ' ') + "x 3");

  // The titles by box kind; an empty box has no header.
  const std::pair<uint8_t, const char*> titles[] = {
      {1, "小型置物箱"}, {3, "特大型置物箱"}, {9, ""}};
  for (const auto& [kind, title] : titles) {
    Dispatch(169, Bytes().u8(177).u8(kind).s);
    EXPECT_EQ(List().FTitle, BoxG(title)) << +kind;
    EXPECT_TRUE(List().FHeader1.empty());
    EXPECT_TRUE(List().FLines.empty());
  }
}

TEST_F(StorageBoxTest, ABoxHoldsAHundredKindsAndStillShowsThem) {
  std::string body = "\xB1\x01";
  for (int i = 0; i < 104; ++i) body += BoxRecord(static_cast<uint16_t>(1000 - i), 0, 0, 1);
  Dispatch(169, body);
  EXPECT_EQ(StorageTable().EntryCount, 100);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FLines.size(), 100u);
  EXPECT_EQ(List().FLineValues.front(), 901);
  EXPECT_EQ(List().FHeader1, BoxG("目前已存放100种物品"));
  // A broken record ends the message before the list changes.
  EXPECT_ANY_THROW(Dispatch(169, "\xB1\x03" + BoxRecord(kPill, 0, 0, 1) + "xx"));
}

TEST_F(StorageBoxTest, ClicksTakeOnePieceOrACountAndAFullLoadRefuses) {
  Dispatch(169, "\xB1\x03" + BoxRecord(kHerb, 0x0102, 4, 9) + BoxRecord(kNoBag, 0, 0, 1));
  TMorv_Form& f = List();
  f.OnLineClick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{TakeOut(3, kHerb, 0x0102, 4, "\x01")});
  EXPECT_EQ(StorageTable().FStorageLine, 1);
  EXPECT_TRUE(f.FShown) << "a take-out leaves the list up";

  f.OnLineRightClick(1);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, BoxG("您将提领Herb  请输入数量 1..9"));
  EXPECT_FALSE(f.FHighlight) << "no line is chosen while the count is asked";
  qel_TextInputForm->FEditor->SetText("7");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{TakeOut(3, kHerb, 0x0102, 4, Bytes().u16(7).s)});
  EXPECT_EQ(StorageTable().FStorageCount, 7);
  EXPECT_TRUE(f.FHighlight);

  // An item heavier than the role may carry is refused with a notice, a
  // line past the list does nothing.
  ASSERT_GT(qel_Role1->GetCarriedWeight() + 255, qel_Role1->GetMaxLoad());
  f.OnLineClick(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{BoxG("空间或负重不足")});
  f.OnLineClick(3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StorageBoxTest, TakenPiecesEnterTheBagsAndComeOffTheirOwnLines) {
  Dispatch(169, "\xB1\x01" + BoxRecord(kPill, 0, 0, 2) + BoxRecord(kHerb, 0, 0, 5) +
                    BoxRecord(kOre, 0, 0, 4));
  const int32_t before = qel_Role1->CountAllItems();
  List().OnLineClick(2);
  Sent();
  // One message takes all the pills and two herbs: each record lowers its
  // own line, and the emptied kind lowers the header.
  Dispatch(169, std::string("\xB2\x00", 2) + BoxRecord(kPill, 0, 0, 2) + BoxRecord(kHerb, 0, 0, 2));
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{BoxG("已成功提领出:Pillx 2"), BoxG("已成功提领出:Herbx 2")}));
  EXPECT_EQ(List().FLines[0], std::string("Pill") + std::string(20, ' ') + "x 0");
  EXPECT_EQ(List().FLines[1], std::string("Herb") + std::string(20, ' ') + "x 3");
  EXPECT_EQ(List().FHeader1, BoxG("目前已存放2种物品"));
  EXPECT_EQ(qel_Role1->CountAllItems(), before + 4);

  // Stored pieces leave the bags; an item the box does not list is still
  // taken into the bags and named from the item table.
  Dispatch(169, std::string("\xB3\x00", 2) + BoxRecord(kPill, 0, 0, 1));
  EXPECT_EQ(qel_Role1->CountAllItems(), before + 3);
  Dispatch(169, std::string("\xB2\x00", 2) + BoxRecord(kNoBag + 0, 0, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{BoxG("已成功提领出:Oddx 0")});
  EXPECT_ANY_THROW(
      Dispatch(169, std::string("\xB2\x00", 2) + BoxRecord(kOre, 0, 0, 1).substr(0, 5)));
}

}  // namespace
