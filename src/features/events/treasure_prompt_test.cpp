// The treasure prompt opened by message 184 sub 11: the sea area and the
// position in the text, the dig question only within 200 pixels of the
// spot on the same map, the dig request with the last used item on OK, and
// the bodies that build no prompt; and the treasure map used from the
// inventory, whose OK within reach uses the map.
#include "features/events/treasure_prompt.h"

#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use_fixture.h"
#include "tests/support/bytes.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

class TreasurePrompt : public ItemUseFixture {
 protected:
  void TearDown() override {
    if (Morv_Treasure1) Morv_Treasure1->CloseTreasure();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  // The own character on the map at the point (the map is the man's own,
  // not the scene's).
  void StandAt(uint16_t map, int32_t x, int32_t y) {
    qel_SceneCtrl->FMapNo = 1000;
    qel_Mans->MyRole->NowMap = map;
    qel_Mans->MyRole->FX = x;
    qel_Mans->MyRole->FY = y;
  }
  void Spot(uint16_t map, uint16_t x, uint16_t y) {
    Dispatch(184, Bytes().u8(11).u16(map).u16(x).u16(y).s);
  }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(testsupport::Hex(b));
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(TreasurePrompt, WithinReachThePromptAsksToDigAndOkSendsTheUsedItem) {
  // The last item used from the bags is the one the dig request names.
  Item(30999, 30, 0, "铲子");
  Give(30999, 3, 7);
  UseFromCell(30999);
  qel_MenuHandler->ProcessQueues();
  Sent();
  struct Case {
    int32_t x, y;
    uint16_t map;
    bool near;
  } cases[] = {
      {8736, 2304, 9806, true},  {8536, 2504, 9806, true},  {8936, 2104, 9806, true},
      {8535, 2304, 9806, false}, {8736, 2505, 9806, false}, {8736, 2304, 9805, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " map " + std::to_string(c.map));
    StandAt(c.map, c.x, c.y);
    Spot(9806, 8736, 2304);
    ASSERT_NE(Morv_Treasure1, nullptr);
    TMorv_Treasure* w = Morv_Treasure1;
    const std::string where = G("宝藏深藏于「第6海域」，座标：(8736_2304) ");
    EXPECT_EQ(w->FPrompt, c.near ? where + G("，你现在要挖宝吗？") : where);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
    w->FOkButton->OnPress();
    EXPECT_EQ(SentHex(), c.near ? std::vector<std::string>{"98 09 17 79 03 00 07"}
                                : std::vector<std::string>{});
    EXPECT_EQ(Morv_Treasure1, nullptr);
    EXPECT_NE(qel_MenuHandler->ModalWindow, w);
    qel_MenuHandler->ProcessQueues();
    EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));
  }
}

TEST_F(TreasurePrompt, FarAwayTheTextEndsWithOneBlankAndCancelSendsNothing) {
  StandAt(1000, 100, 200);
  Spot(9801, 100, 200);
  ASSERT_NE(Morv_Treasure1, nullptr);
  EXPECT_EQ(Morv_Treasure1->FPrompt, G("宝藏深藏于「第1海域」，座标：(100_200) "));
  // A second spot while the prompt is open is ignored.
  Spot(9802, 1, 1);
  EXPECT_EQ(Morv_Treasure1->FMap, 1);
  StandAt(9801, 100, 200);
  Morv_Treasure1->FCancelButton->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_Treasure1, nullptr);
}

TEST_F(TreasurePrompt, ABodyCutShortOrAMapOffTheSeaLeavesNoPrompt) {
  for (const std::string& body :
       {Bytes().u8(11).u16(9806).u16(1).s, Bytes().u8(11).u16(9799).u16(1).u16(1).s}) {
    SCOPED_TRACE(testsupport::Hex(body));
    EXPECT_THROW(Dispatch(184, body), ERangeError);
    EXPECT_EQ(Morv_Treasure1, nullptr);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  }
  // The next spot opens as usual.
  Spot(9806, 1, 1);
  EXPECT_NE(Morv_Treasure1, nullptr);
}

class TreasureMapUse : public ItemUseFixture {
 protected:
  void TearDown() override {
    if (Morv_Treasure1) Morv_Treasure1->CloseTreasure();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  void UseMapAt(uint16_t map, int32_t x, int32_t y) {
    qel_Mans->MyRole->NowMap = map;
    qel_Mans->MyRole->FX = x;
    qel_Mans->MyRole->FY = y;
    qel_Role1->ClearInventory();
    // Another bag-3 item first: the map stands at index 1.
    Give(30998);
    Give(58100);
    Sent();
    UseFromCell(58100);
    qel_MenuHandler->ProcessQueues();
  }
};

TEST_F(TreasureMapUse, TheMapShowsTheSixthSeaAreaAndOkWithinReachUsesIt) {
  Item(30998, 30, 0, "石头");
  Item(58100, 30, 0, "藏宝图");
  UseMapAt(9806, 8800, 2400);
  ASSERT_NE(Morv_Treasure1, nullptr);
  EXPECT_EQ(Morv_Treasure1->FMode, TTreasureMode::FromItem);
  EXPECT_EQ(Morv_Treasure1->FPrompt,
            plat::Utf8ToGbk("宝藏深藏于「第6海域」，座标：(8736_2304) ，你现在要挖宝吗？"));
  EXPECT_TRUE(Codes().empty());
  // A spot from the server while the map's prompt is open is ignored.
  Dispatch(184, Bytes().u8(11).u16(9801).u16(1).u16(1).s);
  EXPECT_EQ(Morv_Treasure1->FMap, 6);
  Morv_Treasure1->FOkButton->OnPress();
  const std::vector<std::string> used = Sent();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(testsupport::Hex(used[0].substr(0, 3)), "0B F4 E2") << "the map, not the stone";
  EXPECT_EQ(Morv_Treasure1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // Away from the spot the prompt only tells where it is.
  UseMapAt(9806, 9000, 2304);
  ASSERT_NE(Morv_Treasure1, nullptr);
  EXPECT_EQ(Morv_Treasure1->FPrompt, plat::Utf8ToGbk("宝藏深藏于「第6海域」，座标：(8736_2304) "));
  Morv_Treasure1->FOkButton->OnPress();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(qel_Role1->CountItemEntries(58100), 1);
}

}  // namespace
