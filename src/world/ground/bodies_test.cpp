// The corpses: names, slots, removals, the refused pick-up, the draw list
// and the drag onto the own man.
#include "world/ground/bodies.h"

#include <algorithm>
#include <filesystem>

#include "graphics/caches/overlay_pictures.h"
#include "graphics/caches/ui_pic_test_support.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "world/ground/ground_fixture.h"

namespace {

using groundfixture::GroundWorld;
using groundfixture::kOwnId;
using testsupport::Bytes;

class Bodies : public GroundWorld {
 protected:
  std::string Record(int32_t owner, uint16_t code, uint16_t value, uint16_t x, uint16_t y) {
    return Bytes().u32(static_cast<uint32_t>(owner)).u16(code).u16(value).u16(x).u16(y).s;
  }
};

TEST_F(Bodies, NamesComeFromThePlayerList) {
  players.GetPlayer(players.AddPlayer(321))->SetName("Lin");
  Dispatch(66, Record(321, 4, 1, 10, 10) + Record(654, 4, 1, 10, 10) + Record(0, 4, 1, 10, 10));
  EXPECT_EQ(bodies.BodyAt(0)->FName, "Lin" + Gbk("的骸骨"));
  EXPECT_EQ(bodies.BodyAt(1)->FName, Gbk("某人的骸骨"));
  EXPECT_EQ(bodies.BodyAt(2)->FName, Gbk("无名骸骨"));
}

TEST_F(Bodies, ListsReplaceAddAndSkipEmptyRecords) {
  Dispatch(66, Record(1, 4, 1, 10, 10) + Record(2, 0, 1, 10, 10) + Record(3, 5, 1, 20, 20) +
                   std::string(11, '\x01'));
  EXPECT_EQ(bodies.FLiveCount, 2);  // code 0 and the short tail skipped
  Dispatch(131, Record(4, 6, 1, 30, 30));
  EXPECT_EQ(bodies.FLiveCount, 3);
  Dispatch(66, Record(5, 7, 1, 40, 40));
  EXPECT_EQ(bodies.FLiveCount, 1);
  EXPECT_EQ(bodies.FHighCount, 1);
  EXPECT_EQ(bodies.BodyAt(0)->FOwnerID, 5);
}

TEST_F(Bodies, SlotsAndTheHighCount) {
  for (uint16_t i = 0; i < 4; ++i) bodies.AddBody(1, 4, 1, i, 0);
  bodies.RemoveAt(1);
  EXPECT_EQ(bodies.FHighCount, 4);
  bodies.RemoveAt(2);
  bodies.RemoveAt(3);
  EXPECT_EQ(bodies.FHighCount, 1);  // past every free slot at the end
  EXPECT_EQ(bodies.AddBody(1, 4, 1, 9, 0), 1);
  EXPECT_EQ(bodies.AddBody(1, 4, 1, 9, 0), 2);
  bodies.RemoveAt(1);
  EXPECT_EQ(bodies.AddBody(1, 4, 1, 9, 0), 1);  // the hole is filled
  bodies.Clear();
  for (int i = 0; i < kMaxBodies; ++i) ASSERT_EQ(bodies.AddBody(1, 4, 1, 0, 0), i);
  EXPECT_EQ(bodies.AddBody(1, 4, 1, 0, 0), -1);
}

TEST_F(Bodies, RemovalsTakeTheCorpseThatIsNotPendingFirst) {
  bodies.AddBody(1, 4, 1, 10, 10);
  bodies.AddBody(2, 4, 1, 10, 10);
  bodies.MarkPending(bodies.BodyAt(0));
  // Message 53 with an odd value is a corpse; 17 with value 1 too.
  Dispatch(53, Bytes().u16(4).u16(1).u8(0).u16(10).u16(10).s);
  ASSERT_NE(bodies.BodyAt(0), nullptr);
  EXPECT_EQ(bodies.BodyAt(1), nullptr);
  Dispatch(17, Bytes().u32(9).u16(4).u16(1).u8(0).u16(10).u16(10).s);
  EXPECT_EQ(bodies.FLiveCount, 0);
  Dispatch(17, Bytes().u32(9).u16(4).u16(1).u8(0).u16(10).u16(10).s);  // unknown: ignored
  // Value 3 in message 53 is a corpse as well, value 2 a ground item.
  bodies.AddBody(1, 4, 3, 10, 10);
  items.AddGroundItem(4, 2, 10, 10, 0);
  Dispatch(53, Bytes().u16(4).u16(3).u8(0).u16(10).u16(10).u16(4).u16(2).u8(0).u16(10).u16(10).s);
  EXPECT_EQ(bodies.FLiveCount, 0);
  EXPECT_EQ(items.FItemCount, 0);
}

TEST_F(Bodies, ARefusalClearsThePendingCorpseAndSaysWhose) {
  bodies.AddBody(kOwnId, 4, 1, 10, 10);
  bodies.AddBody(kOwnId, 4, 1, 20, 20);
  bodies.MarkPending(bodies.BodyAt(1));
  Dispatch(132, Bytes().u16(4).u16(1).s);
  EXPECT_EQ(bodies.BodyAt(1)->FPending, 0);  // the waiting one, not the first
  bodies.AddBody(77, 5, 1, 10, 10);
  Dispatch(132, Bytes().u16(5).u16(1).s);
  Dispatch(132, Bytes().u16(9).u16(1).s);  // none: nothing
  ASSERT_EQ(notices.lines.size(), 2u);
  EXPECT_EQ(notices.lines[0], Gbk("负重不足无法捡取"));
  EXPECT_EQ(notices.lines[1], Gbk("你无权捡取此尸体"));
}

TEST_F(Bodies, TheDrawListEdges) {
  struct Case {
    uint8_t kind;
    int32_t x, y;
    bool listed;
  } cases[] = {
      {0, 1000 + 838, 1100, true},  {0, 1000 + 839, 1100, false}, {0, 1000 - 39, 1100, true},
      {0, 1000 - 40, 1100, false},  {0, 1100, 1000 + 555, false}, {0, 1100, 1000 - 15, true},
      {1, 1000 + 852, 1100, true},  {6, 1000 + 853, 1100, false}, {8, 1100, 1000 - 20, true},
      {8, 1100, 1000 + 560, false}, {2, 1100, 1100, false},
  };
  for (const Case& c : cases) {
    bodies.Clear();
    scene.kind = c.kind;
    bodies.AddBody(1, 4, 1, static_cast<uint16_t>(c.x), static_cast<uint16_t>(c.y));
    view.ClearDrawList();
    bodies.AddToDrawList(1000, 1000);
    EXPECT_EQ(view.FDrawCount, c.listed ? 1 : 0) << int(c.kind) << " " << c.x << "," << c.y;
  }
}

TEST_F(Bodies, ADragOntoTheOwnManSendsRequest15AndWaits) {
  bodies.AddBody(1, 0x0106, 0x0001, 0x0203, 0x0405);
  Tqel_Body& b = *bodies.BodyAt(0);
  // Onto another man: nothing is sent.
  Tqel_Man& other = *mans->GetMan(mans->AddMan(555));
  b.Click();
  menu.Hovered = &other;
  cursor.Reset();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(b.FPending, 0);
  b.Click();
  EXPECT_EQ(cursor.CarriedObject, &b);
  menu.Hovered = &Own();
  cursor.Reset();
  menu.Hovered = nullptr;
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 11u);
  EXPECT_EQ(testsupport::Hex(sent[0].substr(0, 10)), "0F 06 01 01 00 00 03 02 05 04");
  EXPECT_EQ(b.FPending, 1);
  EXPECT_EQ(b.FCarried, 0);
  // Pending: neither listed nor carried again.
  view.ClearDrawList();
  bodies.AddToDrawList(0, 0);
  EXPECT_EQ(view.FDrawCount, 0);
  b.Click();
  EXPECT_EQ(cursor.CarriedObject, nullptr);
}

TEST_F(Bodies, RemovingTheDraggedCorpseEndsTheDrag) {
  bodies.AddBody(1, 4, 1, 10, 10);
  bodies.BodyAt(0)->Click();
  Dispatch(53, Bytes().u16(4).u16(1).u8(0).u16(10).u16(10).s);
  EXPECT_EQ(cursor.CarriedObject, nullptr);
  EXPECT_FALSE(cursor.Carrying);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], Gbk("物品已被别人捡走"));
  // A new list frees a dragged corpse silently.
  bodies.AddBody(1, 4, 1, 10, 10);
  bodies.BodyAt(0)->Click();
  Dispatch(66, "");
  EXPECT_EQ(cursor.CarriedObject, nullptr);
  EXPECT_EQ(notices.lines.size(), 1u);
}

// The code's low two bits pick the picture of the bones strip: the large
// strip in element scenes, its three-quarter copy on the world map.
TEST_F(Bodies, TheCodePicksTheBonesPicture) {
  uipictest::Archives archives;
  std::filesystem::create_directories(archives.dir().path() / "FightPic");
  // Each 160-px picture of the strip in a colour of its own: index c + 1.
  std::vector<uint16_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[static_cast<size_t>(i)] = static_cast<uint16_t>(0x1000 * i);
  std::vector<uint8_t> idx(640 * 72);
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 640; ++x) idx[static_cast<size_t>(y * 640 + x)] = static_cast<uint8_t>(x / 160 + 1);
  archives.WriteRaw("FightPic/FightPic.mrg",
                    {{"bone", sampledata::Mem8bitEntryBytes(640, 72, 160, 72, palette,
                                                            sampledata::PackIndexRows(idx, 640, 72))}});
  LoadOverlayPictures();
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const size_t size = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  const std::vector<uint16_t> kept(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + size);
  Dispatch(66, Record(1, 6, 1, 300, 200));
  Tqel_Body& body = *bodies.BodyAt(0);
  auto pixel = [](int32_t x, int32_t y) { return qel_FrameBuffer.Pixel(x, y); };
  for (uint8_t kind : {1, 0}) {
    scene.kind = kind;
    std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
    body.DrawUnder(100, 100);
    // The picture's top-left corner and the pixels just outside it.
    const int32_t w = kind == 0 ? 120 : 160, h = kind == 0 ? 54 : 72;
    const int32_t left = 300 - 100 - (kind == 0 ? 60 : 80), top = 200 - 100 - (kind == 0 ? 28 : 36);
    EXPECT_EQ(pixel(left, top), 0x3000) << int(kind);
    EXPECT_EQ(pixel(left + w - 1, top + h - 1), 0x3000) << int(kind);
    EXPECT_EQ(pixel(left - 1, top), 0) << int(kind);
    EXPECT_EQ(pixel(left + w, top + h - 1), 0) << int(kind);
  }
  std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
  FreeOverlayPictures();
}

}  // namespace
