// The attribute weapons of message 50 through the program's dispatcher: the
// two tables filled record by record at the offsets the server uses, the
// worn weapon's values, removals, the setting results, and the burst art
// prompt that a weapon with an unpaired burst attribute opens.
#include "handlers/activity/attribute_weapons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/dialogs/morv_form.h"
#include "world/role/role.h"

namespace {

using namespace lebytes;

// A 24-byte growth-weapon record: id, owner, name index 6, flag 7,
// attributes 8..11, free points 13, durability 14, maximum 16,
// proficiency 18, base strength 20, art 22.
std::string GrowthRecord(uint16_t id, int32_t owner, uint8_t cls, uint8_t free,
                         uint16_t proficiency) {
  std::string r;
  PutU16(r, id);
  PutI32(r, owner);
  PutU8(r, cls);
  PutU8(r, 0x02);
  for (uint8_t b : {1, 3, 13, 2}) PutU8(r, b);
  PutU8(r, 0);
  PutU8(r, free);
  PutU16(r, 40);
  PutU16(r, 50);
  PutU16(r, proficiency);
  PutU16(r, 77);
  PutU16(r, 0);
  return r;
}

// A 25-byte attribute-weapon record: id, owner, item code 6, flag 8,
// attributes 9..12, byte 14, durability 15, maximum 17, the word at 19,
// base strength 21, art 23.
std::string AttributeRecord(uint16_t id, int32_t owner, uint16_t code, uint8_t kind1,
                            uint16_t art) {
  std::string r;
  PutU16(r, id);
  PutI32(r, owner);
  PutU16(r, code);
  PutU8(r, 1);
  for (uint8_t b : {kind1, uint8_t{4}, uint8_t{13}, uint8_t{2}}) PutU8(r, b);
  PutU8(r, 0);
  PutU8(r, 6);
  PutU16(r, 30);
  PutU16(r, 60);
  PutU16(r, 9);
  PutU16(r, 88);
  PutU16(r, art);
  return r;
}

std::string Sub(uint8_t sub, const std::string& rest) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

class AttributeWeapons : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    qel_NoteForm->FNotices.clear();
  }
  const TWeaponAttributeRecord& A(int k) const { return stage_->FWeaponAttributes[k - 1]; }
  const TWeaponAttributeRecord& B(int k) const { return stage_->FItemAttributes[k - 1]; }
  std::vector<std::string> NewNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(AttributeWeapons, AGrowthWeaponGoesIntoTheFirstFreeOwnSlotAndIsAnnouncedEvenWhenDropped) {
  Dispatch(50, Sub(74, GrowthRecord(0x0203, kOwnId, 2, 2, 123)));
  const TWeaponAttributeRecord& r = A(1);
  EXPECT_EQ(r.Id, 0x0203);
  EXPECT_EQ(r.OwnerId, kOwnId);
  EXPECT_EQ(r.WeaponClass, 2);
  EXPECT_EQ(r.Flags, 2);
  EXPECT_EQ(std::vector<int>({r.Kind1, r.Amount1, r.Kind2, r.Amount2}),
            std::vector<int>({1, 3, 13, 2}));
  EXPECT_EQ(r.FreePoints, 2);
  EXPECT_EQ(r.Durability, 40);
  EXPECT_EQ(r.MaxDurability, 50);
  EXPECT_EQ(r.Proficiency, 123);
  EXPECT_EQ(r.BaseStrength, 77);
  EXPECT_EQ(NewNotices(), std::vector<std::string>{G("获得属性武器")});

  Dispatch(50, Sub(74, GrowthRecord(0x0204, kOwnId, 3, 0, 1)));
  Dispatch(50, Sub(74, GrowthRecord(0x0205, kOwnId, 4, 0, 1)));
  EXPECT_EQ(A(2).Id, 0x0204);
  EXPECT_EQ(A(3).Id, 0) << "slots 3 and 4 are other players'";
  EXPECT_EQ(NewNotices(), std::vector<std::string>(2, G("获得属性武器")));
}

TEST_F(AttributeWeapons, AListedWeaponReplacesItsOwnSlotAndOthersGoToTheOtherPlayersSlots) {
  std::string body;
  PutU16(body, 0);
  body += GrowthRecord(0x0010, kOwnId, 1, 0, 5);
  body += GrowthRecord(0x0011, kOwnId, 1, 0, 5);
  body += GrowthRecord(0x0012, 99, 5, 0, 5);
  Dispatch(50, Sub(75, body));
  ASSERT_EQ(A(2).Id, 0x0011);
  // The own weapon already in slot 2 is replaced there, not put in slot 1.
  std::string again;
  PutU16(again, 0);
  again += GrowthRecord(0x0011, kOwnId, 1, 4, 900);
  // A record cut short ends the list unread.
  again += GrowthRecord(0x0013, 99, 6, 0, 0).substr(0, 7);
  Dispatch(50, Sub(75, again));
  EXPECT_EQ(A(1).Id, 0x0010);
  EXPECT_EQ(A(2).Proficiency, 900);
  EXPECT_EQ(A(2).FreePoints, 4);
  EXPECT_EQ(A(3).Id, 0x0012);
  EXPECT_EQ(A(4).Id, 0);
  EXPECT_TRUE(NewNotices().empty());

  // Table B: slots 1..20 own, 21..40 the others'.
  std::string b;
  PutU16(b, 0);
  b += AttributeRecord(0x0100, 99, 11181, 4, 0);
  b += AttributeRecord(0x0101, kOwnId, 12182, 13, 1006);
  Dispatch(50, Sub(106, b));
  EXPECT_EQ(B(21).Id, 0x0100);
  EXPECT_EQ(B(1).Id, 0x0101);
  EXPECT_EQ(B(1).ItemCode, 12182);
  EXPECT_EQ(B(1).Art, 1006);
  EXPECT_EQ(B(1).Durability, 30);
  EXPECT_EQ(B(1).MaxDurability, 60);
  EXPECT_EQ(B(1).BaseStrength, 88);
  EXPECT_EQ(std::vector<int>({B(1).Kind1, B(1).Amount1, B(1).Kind2, B(1).Amount2}),
            std::vector<int>({13, 4, 13, 2}));
}

TEST_F(AttributeWeapons, TheWornWeaponsValuesArriveAtTheirOffsetsAndRemovalsEmptyTheSlot) {
  std::string body;
  PutU16(body, 0);
  body += GrowthRecord(0x0020, 99, 1, 0, 5);
  body += GrowthRecord(0x0203, kOwnId, 2, 0, 5);
  Dispatch(50, Sub(75, body));
  qel_Role1->FWorn[6] = WornEntry{15902, 0x0203, 100, 0};
  // Proficiency (18), durability (14), free points (13).
  std::string values;
  PutU16(values, 321);
  PutU16(values, 45);
  PutU8(values, 3);
  Dispatch(50, Sub(77, values));
  const TWeaponAttributeRecord& r = A(1).Id == 0x0203 ? A(1) : A(2);
  EXPECT_EQ(r.Proficiency, 321);
  EXPECT_EQ(r.Durability, 45);
  EXPECT_EQ(r.FreePoints, 3);
  EXPECT_EQ(r.Bytes[18] | r.Bytes[19] << 8, 321);
  // Four bytes: the two words are kept, the byte is not.
  Dispatch(50, Sub(77, values.substr(0, 4).replace(0, 2, std::string("\x05\x00", 2))));
  EXPECT_EQ(r.Proficiency, 5);
  EXPECT_EQ(r.FreePoints, 3);

  std::string gone;
  PutU16(gone, 0x0203);
  Dispatch(50, Sub(83, gone));
  EXPECT_EQ(r.Id, 0);
  EXPECT_EQ(r.Proficiency, 0);
  EXPECT_EQ(A(1).Id == 0x0020 || A(3).Id == 0x0020, true) << "the other weapon stays";

  // Table B: the value word at 19, durability at 15 and the byte at 14.
  std::string b;
  PutU16(b, 0);
  b += AttributeRecord(0x0203, kOwnId, 11181, 4, 0);
  Dispatch(50, Sub(106, b));
  Dispatch(50, Sub(107, values));
  EXPECT_EQ(B(1).Durability, 45);
  EXPECT_EQ(B(1).Bytes[19] | B(1).Bytes[20] << 8, 321);
  EXPECT_EQ(B(1).Bytes[14], 3);
  PutU16(gone, 0);
  Dispatch(50, Sub(108, gone.substr(0, 2)));
  EXPECT_EQ(B(1).Id, 0);
}

TEST_F(AttributeWeapons, SettingResultsAreNoticedAndOtherValuesIgnored) {
  for (uint8_t v : {1, 2, 3, 4, 5, 6, 0, 7}) Dispatch(50, Sub(78, std::string(1, char(v))));
  std::vector<std::string> expected;
  for (const char* t : {"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥",
                        "合成失败"})
    expected.push_back(G(t));
  EXPECT_EQ(NewNotices(), expected);
}

TEST_F(AttributeWeapons, AWornWeaponWithAnUnpairedBurstOffersItsArtsWhenItsRecordArrives) {
  ASSERT_NE(qel_MorvForm, nullptr);
  qel_Role1->FWorn[6] = WornEntry{11181, 0x0300, 100, 0};
  // Paired already: no prompt.
  Dispatch(50, Sub(105, AttributeRecord(0x0300, kOwnId, 11181, 11, 1900)));
  EXPECT_FALSE(qel_MorvForm->Visible);
  std::string gone;
  PutU16(gone, 0x0300);
  Dispatch(50, Sub(108, gone));
  // The same weapon without its art: the sabre arts' list for it.
  Dispatch(50, Sub(105, AttributeRecord(0x0300, kOwnId, 11181, 11, 0)));
  ASSERT_TRUE(qel_MorvForm->Visible);
  EXPECT_EQ(qel_MorvForm->FTitle, G("请设定『爆』搭配的武功"));
  EXPECT_EQ(qel_MorvForm->FContext, 0x0300);
}

TEST_F(AttributeWeapons, OnlyTheFirstTwentyRecordsWithAnItemAreCounted) {
  for (auto& r : stage_->FItemAttributes) r.ItemCode = 12020;
  EXPECT_EQ(CountWeaponRecords(), 20);
  stage_->FItemAttributes[4].ItemCode = 0;
  stage_->FItemAttributes[30].ItemCode = 0;
  EXPECT_EQ(CountWeaponRecords(), 19);
}

}  // namespace
