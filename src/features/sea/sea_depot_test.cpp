// The depot inquiry: opened as command 5025 opens it on map 2885 (A6 06
// asked), filled and shown by the device counts (194/2), which then do not
// reach the build panel; placed devices come from the stored zone data.
#include <gtest/gtest.h>

#include "features/growth/high_level_skill.h"
#include "features/sea/sea_build.h"
#include "features/sea/sea_depot.h"
#include "features/sea/sea_fixture.h"
#include "features/sea/sea_zone.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "world/man/man.h"

namespace {

class SeaDepotTest : public SeaFixture {
 protected:
  void TearDown() override {
    if (qel_InquireDepotForm) qel_InquireDepotForm->CloseDepot();
    if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
    KeepSeaZoneData(std::string());
    SeaFixture::TearDown();
  }
  static std::string Record(uint8_t kind) { return Bytes().u8(kind).u16(100).u16(100).u32(1).s; }
  static std::string Counts(std::initializer_list<std::pair<uint16_t, uint16_t>> items) {
    Bytes b;
    b.u8(2);
    for (const auto& [item, n] : items) b.u16(item).u16(0).u8(200).u16(n);
    return b.s;
  }
  std::string Line(int k) const { return plat::GbkToUtf8(qel_InquireDepotForm->FLines[static_cast<size_t>(k)]); }
};

TEST_F(SeaDepotTest, TheCountsFillTheLinesWithPlacedAndStoredDevices) {
  // Two forts and a big mine placed, a banner that counts nowhere, and a
  // cut record that counts neither.
  Dispatch(194, Bytes().u8(1).u16(5).raw(Record(30)).raw(Record(10)).raw(Record(30)).raw(Record(50))
                    .raw(Record(40).substr(0, 4)).s);
  Sent();
  // Command 5025 inside the sea headquarters (map 2885).
  ASSERT_NE(qel_CommandForm, nullptr);
  Tqel_Man* own = OwnMan() ? OwnMan() : AddMan(kOwnId, "me");
  ASSERT_NE(own, nullptr);
  own->NowMap = 2885;
  qel_CommandForm->ExecuteCommand(5025);
  ASSERT_NE(qel_InquireDepotForm, nullptr);
  EXPECT_FALSE(qel_InquireDepotForm->Visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "A6 06");
  EXPECT_EQ(qel_InquireDepotForm->FRecords[0].Placed, 2);
  EXPECT_EQ(qel_InquireDepotForm->FRecords[3].Placed, 1);
  EXPECT_EQ(qel_InquireDepotForm->FRecords[1].Placed, 0);
  // Forts 3 in the depot, gates 0, an unknown item skipped.
  Dispatch(194, Counts({{49053, 3}, {49055, 0}, {50000, 9}}));
  EXPECT_TRUE(qel_InquireDepotForm->Visible);
  EXPECT_EQ(qel_SeaBuild, nullptr) << "the counts went to the depot";
  EXPECT_EQ(Line(0), std::string("炮塔碉堡") + std::string(12, ' ') + "5" + std::string(13, ' ') + "3" +
                         std::string(13, ' '));
  EXPECT_EQ(Line(2), "水闸门") << "nothing in all: the bare name";
  EXPECT_EQ(Line(3), std::string("大水雷") + std::string(14, ' ') + "1" + std::string(13, ' ') + "0" +
                         std::string(13, ' '));
  // A second message gives the same line with the new numbers.
  Dispatch(194, Counts({{49053, 1}}));
  EXPECT_EQ(Line(0).substr(24, 1), "3") << "2 placed and 1 stored";
  qel_InquireDepotForm->PageDown();
  qel_InquireDepotForm->PageDown();
  EXPECT_EQ(qel_InquireDepotForm->FPage, 1);
  qel_InquireDepotForm->FCloseButton->OnPress();
  EXPECT_EQ(qel_InquireDepotForm, nullptr);
  qel_MenuHandler->ProcessQueues();
  // Without the window the counts go to the build panel.
  Dispatch(194, Counts({{49054, 7}}));
  ASSERT_NE(qel_SeaBuild, nullptr);
  EXPECT_EQ(qel_SeaBuild->FCounts[1], 7);
}

}  // namespace

namespace {

TEST_F(SeaDepotTest, TheHeadquartersBonusLevelsGoToTheAdvancedSkillRecord) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  qel_HighLevelSkill->FBonusLevels = {};
  // Index 2 level 3, index 4 level 9; index 0 and 5 are skipped, an odd
  // trailing byte has no level.
  Dispatch(194, std::string("\x06\x02\x03\x00\x07\x04\x09\x05\x08\x01", 10));
  EXPECT_EQ(qel_HighLevelSkill->FBonusLevels, (std::array<uint8_t, 4>{0, 3, 0, 9}));
}

}  // namespace
