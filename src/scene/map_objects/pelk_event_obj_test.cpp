#include "scene/map_objects/pelk_event_obj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/archive/qel_file.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/event_pack_writer.h"
#include "scene/events/event_messages.h"
#include "scene/events/event_test_fixture.h"
#include "scene/events/pelk_event_class.h"
#include "scene/world_map/pelk_draw.h"
#include "tests/support/gbk.h"
#include "world/sea_service.h"

namespace {

using eventtest::EventFixture;
using sampledata::SampleMapObject;

SampleMapObject Obj(uint16_t slot, uint8_t type, int32_t cx, int32_t cy, int32_t w, int32_t h) {
  SampleMapObject o;
  o.slot = slot;
  o.type = type;
  o.cellX = cx;
  o.cellY = cy;
  o.width = w;
  o.height = h;
  o.id = static_cast<uint16_t>(100 + slot);
  o.events = {0};
  return o;
}

// A list read into a bare object list (no archives).
struct BareObjects {
  TPelk_objArray objects;
  TPelk_objArray* saved = Pelk_ObjArray;
  BareObjects() { Pelk_ObjArray = &objects; }
  ~BareObjects() { Pelk_ObjArray = saved; }
  bool Read(const std::string& header, const std::vector<SampleMapObject>& list) {
    std::string error;
    return objects.ReadObjectList(sampledata::EncodeObjectList(header, list), error);
  }
};

TEST(MapObjectList, TheHeaderEndingPicksTheCellSize) {
  struct Case {
    const char* header;
    bool element;
  } cases[] = {{"Town3000Map", false}, {"abcmap", false}, {"WorldMAP", true},
               {"Town", true},         {"Ma", true},      {"", true}};
  for (const Case& c : cases) {
    BareObjects b;
    ASSERT_TRUE(b.Read(c.header, {Obj(0, 0, 2, 3, 48, 96)})) << c.header;
    EXPECT_EQ(b.objects.FPack->FElementScene, c.element) << c.header;
  }
}

TEST(MapObjectList, HitTestsOnTheWorldMap) {
  BareObjects b;
  ASSERT_TRUE(b.Read(
      "Map", {Obj(0, 0, 2, 3, 48, 96), Obj(1, 1, 2, 3, 40, 40), Obj(2, 0, -1, 3, 480, 480)}));
  const TPelk_Object& event = b.objects.Slot(0);
  EXPECT_TRUE(event.HitTest(96, 144));
  EXPECT_TRUE(event.HitTest(143, 239));
  EXPECT_FALSE(event.HitTest(144, 144));
  EXPECT_FALSE(event.HitTest(95, 144));
  EXPECT_FALSE(event.HitTest(96, 240));
  const TPelk_Object& gather = b.objects.Slot(1);
  EXPECT_TRUE(gather.HitTest(96 + 19, 144));
  EXPECT_FALSE(gather.HitTest(96 + 20, 144));
  EXPECT_TRUE(gather.HitTest(96 - 19, 144 - 19));
  // No position: never touched.
  EXPECT_FALSE(b.objects.Slot(2).HitTest(0, 144));
}

TEST(MapObjectList, RecordsLandInTheirSlotsAndBadOnesAreRefused) {
  BareObjects b;
  SampleMapObject cond = Obj(7, 3, 1, 1, 20, 20);
  cond.reqCode1 = 5;
  cond.reqOp1 = 2;
  cond.reqValue1 = -9;
  cond.name = testsupport::Gbk("告示栏");
  ASSERT_TRUE(b.Read("Town", {Obj(3199, 0, 0, 0, 1, 1), cond, Obj(3200, 0, 0, 0, 1, 1)}));
  EXPECT_EQ(b.objects.FCount, 2);
  EXPECT_EQ(b.objects.Slot(3199).FSlot, 3199);
  EXPECT_EQ(b.objects.Slot(7).FReqValue1, -9);
  EXPECT_EQ(b.objects.Slot(7).FName, testsupport::Gbk("告示栏"));
  EXPECT_EQ(b.objects.FindFreeSlot(), 0);

  std::string list = sampledata::EncodeObjectList("Town", {Obj(0, 0, 0, 0, 1, 1)});
  std::string error;
  // A count past the data, and an event list past the data.
  std::string count = list;
  count[30] = 0x7F;
  EXPECT_FALSE(b.objects.ReadObjectList(count, error));
  std::string events = list;
  events[30 + 4 + 69] = 0x7F;
  EXPECT_FALSE(b.objects.ReadObjectList(events, error));
  EXPECT_EQ(b.objects.FCount, 0);
  EXPECT_FALSE(b.objects.Slot(0).Used());
}

TEST(MapObjectList, AFullSlotTableTakesNoServerObject) {
  BareObjects b;
  std::vector<SampleMapObject> all;
  for (uint16_t i = 0; i < kMaxObjectSlots; ++i) all.push_back(Obj(i, 2, 1, 1, 10, 10));
  ASSERT_TRUE(b.Read("Town", all));
  EXPECT_EQ(b.objects.FCount, kMaxObjectSlots);
  EXPECT_EQ(b.objects.FindFreeSlot(), -1);
  // The derived list stops at 800 item sources.
  b.objects.FPack->BuildObjectLists();
  EXPECT_EQ(b.objects.FPack->FItemSources.size(), kMaxItemSources);
  std::string body(3, '\0');
  body += std::string("\x09\x00\x01\x00\x02\x00\x01\x00\x00\x02xy\x01\x00\x00", 15);
  b.objects.FPack->AddServerObject(41, body);
  EXPECT_EQ(b.objects.FCount, kMaxObjectSlots);
}

TEST(MapObjectList, TheServerAddsAnItemSource) {
  BareObjects b;
  ASSERT_TRUE(b.Read("Town", {Obj(0, 0, 1, 1, 10, 10)}));
  std::string body(3, '\0');
  // id 9, cell (1, 2), shown 1, slot field 0, name "xy", two events 3 and 4.
  body += std::string("\x09\x00\x01\x00\x02\x00\x01\x00\x00\x02xy\x02\x03\x00\x04\x00", 17);
  b.objects.FPack->AddServerObject(42, body);  // other sub-codes add nothing
  EXPECT_EQ(b.objects.FCount, 1);
  b.objects.FPack->AddServerObject(41, body);
  ASSERT_EQ(b.objects.FCount, 2);
  const TPelk_Object& o = b.objects.Slot(1);
  EXPECT_EQ(o.FSlot, 1);
  EXPECT_EQ(o.FId, 9);
  EXPECT_EQ(o.FCellY, 2);
  EXPECT_EQ(o.FName, "xy");
  EXPECT_EQ(o.FObjType, kObjectItemSource);
  EXPECT_EQ(o.FEvents, (std::vector<int32_t>{3, 4}));
  ASSERT_EQ(b.objects.FPack->FItemSources.size(), 1u);
  EXPECT_EQ(b.objects.FPack->FItemSources[0].Slot, 1);
  // A body cut short raises and adds nothing.
  EXPECT_THROW(b.objects.FPack->AddServerObject(41, body.substr(0, 12)), std::exception);
  EXPECT_EQ(b.objects.FCount, 2);
}

TEST(MapObjectList, DerivedListsTakeNineValuesFromAnOffFirstEvent) {
  BareObjects b;
  sampledata::SampleScript s;
  s.effects = {sampledata::TalkPages({5, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15})};
  s.events = {{"values", 2, {}, {0}}, {"on", 1, {}, {0}}};
  std::string error;
  ASSERT_TRUE(b.objects.FPack->ReadScript(sampledata::EncodeEventScript(s), error));
  SampleMapObject source = Obj(0, 2, 1, 1, 10, 10);
  SampleMapObject onSource = Obj(1, 2, -1, 1, 10, 10);
  onSource.events = {1};
  onSource.flag = 1;
  onSource.byte3 = 6;
  SampleMapObject cond = Obj(2, 3, 1, 1, 10, 10);
  ASSERT_TRUE(b.Read("Town", {source, onSource, cond}));
  b.objects.FPack->BuildObjectLists();
  const auto& items = b.objects.FPack->FItemSources;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Values, (std::array<int32_t, 9>{5, 0, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(items[1].Values, (std::array<int32_t, 9>{}));
  // No position: the flag and the third byte are not given.
  EXPECT_EQ(items[1].Flag, 0);
  EXPECT_EQ(items[1].Byte3, 0);
  ASSERT_EQ(b.objects.FPack->FConditionals.size(), 1u);
  EXPECT_EQ(b.objects.FPack->FConditionals[0].Values[0], 5);
}

TEST(MapObjectList, EntryNamesArePaddedToFourPlaces) {
  EXPECT_EQ(TPelk_objArray::EntryName(7), "0007");
  EXPECT_EQ(TPelk_objArray::EntryName(109), "0109");
  EXPECT_EQ(TPelk_objArray::EntryName(3300), "3300");
  EXPECT_EQ(TPelk_objArray::EntryName(15046), "15046");
}

// --- on the sample town

using MapObjectsInTown = EventFixture;

TEST_F(MapObjectsInTown, EnteringTheTownLoadsItsObjectsAndScript) {
  // Every object and event the sample town's writer lays down is loaded:
  // the town's own objects, its NPCs and monsters, and each feature
  // area's spots with their events (each area adds its own).
  EXPECT_EQ(Objects().FCount, static_cast<int32_t>(sampledata::SampleTownObjects().size()));
  EXPECT_GE(Objects().FCount, 30);
  EXPECT_TRUE(Pack().FElementScene);
  EXPECT_EQ(Pack().EventTable.Count,
            static_cast<int32_t>(sampledata::SampleTownScript().events.size()));
  EXPECT_EQ(Pack().GetText(1003), testsupport::Gbk("你想打听些什么？"));
  // The world map's list comes from the second archive, with 48-pixel cells.
  Own().NowMap = 3000;
  ASSERT_TRUE(Objects().LoadMapObjects(3000));
  EXPECT_EQ(Objects().FCount, 1);
  EXPECT_FALSE(Pack().FElementScene);
  // A map without a list: no objects and no events.
  EXPECT_FALSE(Objects().LoadMapObjects(4321));
  EXPECT_EQ(Objects().FCount, 0);
  EXPECT_EQ(Pack().EventTable.Count, 0);
}

TEST_F(MapObjectsInTown, ObjectsAtTheMouseAndUnderTheOwnMan) {
  std::vector<int32_t> slots;
  using S = sampledata::SampleTownSpots;
  // The crier's spot under the mouse, the board under the man.
  EXPECT_EQ(Pack().ObjectsAt(S::kNoticeBoardX, S::kNoticeBoardY, S::kCrierX, S::kCrierY, slots), 1);
  EXPECT_EQ(slots, (std::vector<int32_t>{2}));
  // A conditional object under the mouse shows no event cursor.
  EXPECT_EQ(Pack().ObjectsAt(0, 0, S::kNoticeBoardX, S::kNoticeBoardY, slots), -1);
  EXPECT_TRUE(slots.empty());
  // A blocked point under the mouse shows none either (the town's wall).
  EXPECT_EQ(Pack().ObjectsAt(0, 0, 5, 5, slots), -1);
}

// Under sail on a sea map an event object counts under the mouse wherever
// the point is not water; elsewhere its walk cell decides.
TEST_F(MapObjectsInTown, UnderSailOnASeaMapAPointThatIsNoWaterCounts) {
  struct Sailing : TSeaService {
    bool SeaMode() const override { return true; }
  } sailing;
  TSeaService* savedSea = qel_SeaService;
  TPelk_Draw* savedDraw = qel_PelkDraw;
  TPelk_Draw draw;  // no map loaded: every walk cell is blocked
  qel_PelkDraw = &draw;
  {
    BareObjects b;
    ASSERT_TRUE(b.Read("Map", {Obj(0, 0, 2, 3, 48, 96)}));
    TPelk_EventPack& pack = *b.objects.FPack;
    std::vector<int32_t> slots;
    Own().NowMap = 9805;
    EXPECT_EQ(pack.ObjectsAt(0, 0, 100, 150, slots), -1) << "not under sail";
    qel_SeaService = &sailing;
    EXPECT_EQ(pack.ObjectsAt(0, 0, 100, 150, slots), 1);
    draw.SetWaterBit(100 / 48, 150 / 48, true);
    EXPECT_EQ(pack.ObjectsAt(0, 0, 100, 150, slots), -1) << "water";
    draw.SetWaterBit(100 / 48, 150 / 48, false);
    Own().NowMap = 9900;
    EXPECT_EQ(pack.ObjectsAt(0, 0, 100, 150, slots), -1) << "not a sea map";
  }
  qel_SeaService = savedSea;
  qel_PelkDraw = savedDraw;
}

// A packed entry whose header claims more than its data gives: the reader
// shows the caller's message box and goes on with what was unpacked.
TEST_F(MapObjectsInTown, AnUnpackedLengthThatDiffersFromItsHeaderShowsTheMessageBox) {
  const std::string plain(40, 'x');
  std::string packed = sampledata::LzssEncode(plain);
  std::string claimed;
  lebytes::PutU32(claimed, static_cast<uint32_t>(plain.size() + 10));
  packed.replace(4, 4, claimed);
  sampledata::WriteMrg(dir.str() + "pic/Short.mrg", {{"0042", packed}});
  Tqel_MrgFile archive("pic\\Short.mrg");
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& text) { boxes.push_back(text); });
  std::string out;
  const bool read = ReadPackedMapEntry(&archive, nullptr, "0042", "Evt express error", out);
  plat::SetMessageBoxLogger({});
  EXPECT_TRUE(read);
  EXPECT_EQ(out, plain);
  EXPECT_EQ(boxes, std::vector<std::string>{"Evt express error"});
}

TEST_F(MapObjectsInTown, Message185AddsTheServersObject) {
  std::string body = std::string(1, char(41)) + std::string(3, '\0');
  body += std::string("\x06\x00\x3A\x00\x24\x00\x01\x00\x00\x00\x01\x08\x00", 13);
  const int32_t townObjects = Objects().FCount;
  stage->DispatchMessage(185, body);
  EXPECT_EQ(Objects().FCount, townObjects + 1);  // the town's and the server's
  EXPECT_EQ(Objects().Slot(5).FEvents, (std::vector<int32_t>{8}));
}

}  // namespace
