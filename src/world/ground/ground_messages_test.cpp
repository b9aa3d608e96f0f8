// The ground and own-item messages through the stage's dispatcher: bad
// bodies, the probe record, items used up or given, the martial-art slot
// list, and the corpse and removal of message 29.
#include "world/ground/ground_messages.h"

#include "net/ground_probe.h"
#include "platform/errors.h"
#include "world/ground/ground_fixture.h"

namespace {

using groundfixture::GroundWorld;
using groundfixture::kOwnId;
using groundfixture::kSword;
using testsupport::Bytes;

class GroundMessages : public GroundWorld {};

std::string ItemRec(uint16_t code, uint16_t value, uint8_t grade, uint16_t x, uint16_t y) {
  return Bytes().u16(code).u16(value).u8(grade).u16(x).u16(y).s;
}

TEST_F(GroundMessages, ShortBodiesChangeNothingAndShortTailsAreDropped) {
  items.AddGroundItem(kSword, 0, 10, 10, 1);
  items.MarkPickPending(items.ItemAt(0));
  const std::string whole = ItemRec(kSword, 0, 1, 10, 10);
  // Single-record messages cut at every field boundary.
  for (size_t cut : {0u, 2u, 4u, 5u, 7u}) {
    EXPECT_THROW(Dispatch(16, whole.substr(0, cut)), ERangeError);
    EXPECT_THROW(Dispatch(168, whole.substr(0, cut)), ERangeError);
    EXPECT_THROW(Dispatch(17, Bytes().u32(1).s + whole.substr(0, cut)), ERangeError);
    EXPECT_THROW(Dispatch(132, whole.substr(0, cut < 4 ? cut : 3)), ERangeError);
  }
  EXPECT_EQ(items.FItemCount, 1);
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundPickPending);
  // Lists: the whole records before the cut apply.
  Dispatch(61, ItemRec(kSword, 0, 1, 1, 1) + ItemRec(0, 0, 0, 2, 2) + ItemRec(kSword, 2, 1, 3, 3) +
                   whole.substr(0, 8));
  EXPECT_EQ(items.FItemCount, 2);
  Dispatch(13, Bytes().u32(5).s + ItemRec(kSword, 4, 1, 7, 7) + std::string(12, '\x01'));
  EXPECT_EQ(items.FItemCount, 3);
  Dispatch(53, ItemRec(kSword, 0, 1, 1, 1) + whole.substr(0, 3));
  EXPECT_EQ(items.FItemCount, 2);
}

TEST_F(GroundMessages, TheProbeRecordIsAnsweredNotAdded) {
  Dispatch(61, ItemRec(kSword, 0, 1, wire::kGroundProbeX, wire::kGroundProbeY) +
                   ItemRec(kSword, 0, 1, 5, 5));
  EXPECT_EQ(items.FItemCount, 1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], wire::GroundProbeAnswer());
  // Laid out as a walk request: code, from x, from y, to x, to y, distance,
  // check byte.
  EXPECT_EQ(sent[0], std::string("\x06\xFD\xFD\x0D\xFE\xFD\xFD\x0D\xFE\x00\x00\x00", 12));
}

TEST_F(GroundMessages, Message13WithValue1IsACorpse) {
  Dispatch(13, Bytes().u32(44).s + ItemRec(6, 1, 0, 100, 200));
  EXPECT_EQ(items.FItemCount, 0);
  ASSERT_EQ(bodies.FLiveCount, 1);
  EXPECT_EQ(bodies.BodyAt(0)->FOwnerID, 44);
  EXPECT_EQ(bodies.BodyAt(0)->FX, 100);
}

TEST_F(GroundMessages, ItemsUsedUpAndGiven) {
  Item(4001, 18, 1, "pill");
  role.AddItem(kSword, 1, 1, kStateUsePending);
  role.AddItem(kSword, 1, 1, kStateIdle);
  role.AddItem(kSword, 1, 1, kStateIdle);
  Dispatch(11, Bytes().u16(kSword).u16(1).u8(1).u8(2).s);
  EXPECT_EQ(BagState(kSword, 1, 1), kStateIdle);  // the state-17 one and one idle went
  Dispatch(11, Bytes().u16(kSword).u16(1).u8(1).u8(2).s);
  EXPECT_EQ(BagState(kSword, 1, 1), -1);
  // Kind 18 with count 0 comes back as one entry.
  Dispatch(11, Bytes().u16(4001).u16(0).u8(2).u8(0).s);
  EXPECT_EQ(BagState(4001, 0, 2), kStateIdle);
  // An aura item used lights the own man for its time; another item of the
  // kind only restamps the aura.
  Item(37003, 27, 1, "aura");
  Item(37099, 27, 1, "other");
  Dispatch(11, Bytes().u16(37003).u16(0).u8(0).u8(1).s);
  EXPECT_EQ(Own().FAura, 4);
  EXPECT_EQ(Own().FAuraDuration, 900000u);
  Dispatch(11, Bytes().u16(37099).u16(0).u8(0).u8(1).s);
  EXPECT_EQ(Own().FAura, 4);
  Dispatch(36, std::string(9, '\xEE') + Bytes().u16(kSword).u16(5).u8(3).s + "\x01\x02");
  EXPECT_EQ(BagState(kSword, 5, 3), kStateIdle);
  EXPECT_THROW(Dispatch(36, std::string(8, '\xEE')), ERangeError);
}

TEST_F(GroundMessages, TheSlotListKeepsFiftyEntries) {
  role.FKongfu[60 % 50].KongfuId = 99;
  std::string body;
  for (int i = 0; i < 53; ++i) body += Bytes().u16(100 + i).u16(i).u32(1000 + i).s;
  Dispatch(170, body + "\x01");
  EXPECT_EQ(role.FKongfuCount, 50);
  EXPECT_EQ(role.FKongfu[0].KongfuId, 100);
  EXPECT_EQ(role.FKongfu[49].KongfuId, 149);
  EXPECT_EQ(role.FKongfu[49].Level, 49);
  EXPECT_EQ(role.FKongfu[49].Proficiency, 1049);
  Dispatch(170, Bytes().u16(7).u16(1).u32(2).s);
  EXPECT_EQ(role.FKongfuCount, 1);
  EXPECT_EQ(role.FKongfu[1].KongfuId, 0);  // the rest cleared
}

TEST_F(GroundMessages, RoleDataOfAnotherManLeavesHisCorpseAndTakesHimOut) {
  mans->AddMan(321);
  Dispatch(29, Bytes().u32(321).u16(5).u16(1).u16(300).u16(400).s);
  EXPECT_LT(mans->IndexOfMan(321), 0);
  ASSERT_EQ(bodies.FLiveCount, 1);
  EXPECT_EQ(bodies.BodyAt(0)->FCode, 5);
  EXPECT_EQ(bodies.BodyAt(0)->FY, 400);
  // Body kind 0 leaves no corpse; a negative id is refused.
  mans->AddMan(322);
  Dispatch(29, Bytes().u32(322).u16(0).u16(1).u16(300).u16(400).s);
  EXPECT_THROW(Dispatch(29, Bytes().u32(0xFFFFFFF0u).u16(5).u16(1).u16(300).u16(400).s),
               ERangeError);
  EXPECT_EQ(bodies.FLiveCount, 1);
  EXPECT_LT(mans->IndexOfMan(322), 0);
  EXPECT_GE(mans->IndexOfMan(kOwnId), 0);
}

}  // namespace
