// The headquarters layout editor on a game stage: the edit start (180/5)
// with its palette and stock, placing, turning, limits, deleting, undo,
// the upload and its result (180/6), someone else editing, the storage
// window (180/7) and the cabinet's box (180/9), short bodies included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/bank.h"
#include "features/economy/storage/bank_forms.h"
#include "features/housing/pelk_kdraw.h"
#include "features/housing/pelk_zone_forms.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "platform/fs.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/hq_pictures_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "world/lists/player_list.h"
#include "world/housing_service.h"

namespace {

using qel_input::kButtonLeft;
using qel_input::kButtonRight;
using testsupport::Bytes;
using testsupport::Gbk;

struct Stock {
  int key, count;
};

class HQEditTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHQPictures(dir_.str());
    GameStageFixture::SetUp();
    ASSERT_NE(qel_KDraw, nullptr);
  }
  void Enter(uint16_t map, const std::vector<std::array<int, 3>>& layout = {}) {
    Dispatch(8, Bytes().u16(map).u16(3000).u16(1500).u8(0).s);
    Bytes b;
    b.u8(8);
    for (const auto& o : layout)
      b.u8(static_cast<uint32_t>(o[0])).u8(static_cast<uint32_t>(o[1])).u8(static_cast<uint32_t>(o[2]));
    Dispatch(180, b.s);
  }
  void StartEditing(const std::vector<Stock>& stock) {
    Bytes b;
    b.u8(5).u8(1);
    for (const Stock& s : stock) b.u8(static_cast<uint32_t>(s.key)).u16(static_cast<uint32_t>(s.count));
    Dispatch(180, b.s);
  }
  // The mouse pressed over a cell for one frame of the scene tick.
  void PressAt(int x, int y) {
    int32_t mx = 0, my = 0;
    D().CellToMap(x, y, mx, my);
    D().FMouseX = mx - D().FViewX;
    D().FMouseY = my - D().FViewY;
    D().BeginPress();
    D().EditStep();
    D().EndPress();
  }
  int EditCount(int kind) {
    int n = 0;
    for (const FurnitureEntry& e : S().Edit()) n += e.Kind == kind;
    return n;
  }
  int StockOf(int firstKind) {
    for (const THQModelGroup& g : D().Groups().Rows(HQGroupSetNow()))
      if (g.FirstKind == firstKind) return g.Stock;
    return -1;
  }
  int RowOf(int firstKind) {
    const auto& rows = D().Groups().Rows(HQGroupSetNow());
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].FirstKind == firstKind) return static_cast<int>(i);
    return -1;
  }
  TPelk_KDraw& D() { return *qel_KDraw; }
  TPelk_KBuildingNPC& S() { return D().Store(); }
};

TEST_F(HQEditTest, TheEditorStartsPlacesUndoesAndUploads) {
  Enter(9606, {{98, 120, 100}});
  Sent();
  // Command 5024 asks for the editor of the map the player stands on.
  ASSERT_NE(qel_HousingService, nullptr);
  qel_HousingService->RequestHQLayoutEdit();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x93\x04\x86\x25", 4)});
  StartEditing({{98, 2}, {75, 1}});
  ASSERT_NE(qel_ZoneWorkForm, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHeadquartersEdit);
  EXPECT_FALSE(qel_ZoneWorkForm->FPageUp->Visible) << "the grounds' palette has no pages";
  EXPECT_TRUE(qel_HousingService->HeadquartersPaletteOpen());
  // The edit layout holds the wall and the built-in objects.
  EXPECT_EQ(EditCount(98), 1);
  EXPECT_EQ(EditCount(42), 8);
  EXPECT_EQ(StockOf(98), 2);
  EXPECT_EQ(qel_ZoneWorkForm->FList->Lines.size(), 9u);
  // Two walls placed from the stock of two; the third empties the hand.
  qel_ZoneWorkForm->SelectGroup(RowOf(98));
  EXPECT_EQ(D().FKind, 98);
  PressAt(130, 100);
  PressAt(131, 100);
  EXPECT_EQ(EditCount(98), 3);
  EXPECT_EQ(StockOf(98), 0);
  PressAt(132, 100);
  EXPECT_EQ(EditCount(98), 3);
  EXPECT_EQ(D().FKind, 0);
  // Undo takes the last placement back; the stock keeps its value; a
  // second undo brings it back.
  qel_ZoneWorkForm->SelectGroup(RowOf(98));
  D().BeginPress();  // the press that would place snapshots first
  D().EndPress();
  S().SwapHQEditBackup();
  S().SwapHQEditBackup();
  EXPECT_EQ(EditCount(98), 3);
  // The upload carries the walls only: not the banners, buildings or altar.
  Sent();
  qel_ZoneWorkForm->ConfirmLayout();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ZoneWorkForm, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHeadquarters);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x93\x05\x86\x25"
                                 "\x62\x78\x64"
                                 "\x62\x82\x64"
                                 "\x62\x83\x64",
                                 13));
  Dispatch(180, Bytes().u8(6).u8(1).s);
  EXPECT_EQ(Notices().back(), Gbk("布置总坛成功"));
  // A refusal asks for the editor again.
  Dispatch(180, Bytes().u8(6).u8(2).s);
  EXPECT_EQ(Notices().back(), Gbk("布置总坛失败"));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x93\x04\x86\x25", 4)});
}

TEST_F(HQEditTest, PlacementsFollowTheGroundsRules) {
  // On 9607 nothing stands past x 152; at 152 the walk bitmap decides.
  Enter(9607);
  StartEditing({{98, 10}});
  qel_ZoneWorkForm->SelectGroup(RowOf(98));
  EXPECT_FALSE(D().CanPlaceAt(153, 100));
  EXPECT_TRUE(D().CanPlaceAt(152, 100));
  EXPECT_FALSE(D().CanPlaceAt(152, 90)) << "row 90 ends at 112";
  // A piece may not stand on another.
  PressAt(140, 105);
  EXPECT_FALSE(D().CanPlaceAt(140, 105));
  // Turning a wall selects its second turn and back.
  D().NextTurn();
  EXPECT_EQ(D().FKind, 155);
  D().NextTurn();
  EXPECT_EQ(D().FKind, 98);
  // The stone pillars stop at 50 on any ground.
  qel_ZoneWorkForm->ConfirmLayout();
  qel_MenuHandler->ProcessQueues();
  Enter(9606);
  StartEditing({{1, 60}});
  qel_ZoneWorkForm->SelectGroup(RowOf(1));
  int placed = 0;
  for (int x = 100; x < 160 && placed < 50; ++x)
    for (int y = 100; y <= 104 && placed < 50; ++y)
      if (D().PlaceAt(x, y)) ++placed;
  ASSERT_EQ(placed, 50);
  EXPECT_FALSE(D().PlaceAt(100, 110));
  EXPECT_EQ(Notices().back(), Gbk("石柱布置数量已达上限"));
  EXPECT_EQ(StockOf(1), 10);
}

TEST_F(HQEditTest, TheAltarsPlaceOnTheOuterGroundsStaysFree) {
  // 9603's altar (kind 95) is built in: a standing piece touching cells
  // 30..33 by 62..65 is refused, elsewhere in the placement rectangle not.
  Enter(9603);
  StartEditing({{12, 3}});
  qel_ZoneWorkForm->SelectGroup(RowOf(12));
  EXPECT_EQ(EditCount(95), 1);
  // A 2 x 2 tower at (31, 66) covers 30..31 by 65..66: it reaches the
  // altar's place at y 65 without meeting the altar's own footprint.
  EXPECT_FALSE(D().CanPlaceAt(31, 66));
  EXPECT_TRUE(D().CanPlaceAt(35, 63));
  EXPECT_TRUE(D().CanPlaceAt(40, 70));
  EXPECT_FALSE(D().CanPlaceAt(20, 70)) << "x 19 lies outside the placement rectangle";
  // 9601's altar (kind 93) keeps no such place.
  qel_ZoneWorkForm->CloseClick();
  Enter(9601);
  StartEditing({{12, 3}});
  qel_ZoneWorkForm->SelectGroup(RowOf(12));
  EXPECT_TRUE(D().CanPlaceAt(31, 66));
}

TEST_F(HQEditTest, DeletingSparesCabinetsAndTakesTheFirstOfTwo) {
  Enter(9705);
  StartEditing({{72, 1}, {65, 2}, {26, 1}});
  // A cabinet and a low table; a carpet under the table.
  qel_ZoneWorkForm->SelectGroup(RowOf(72));
  ASSERT_TRUE(D().PlaceAt(65, 65));
  qel_ZoneWorkForm->SelectGroup(RowOf(26));
  ASSERT_TRUE(D().PlaceAt(70, 70));
  qel_ZoneWorkForm->SelectGroup(RowOf(65));
  ASSERT_TRUE(D().PlaceAt(70, 70)) << "a standing piece may stand on a carpet";
  qel_ZoneWorkForm->DeleteClick();
  PressAt(65, 65);
  EXPECT_EQ(EditCount(72), 1) << "cabinets are never deleted";
  PressAt(70, 70);
  EXPECT_EQ(EditCount(26), 0) << "the carpet came first";
  EXPECT_EQ(EditCount(65), 1);
  EXPECT_EQ(StockOf(26), 1) << "the piece went back to the stock";
  // Leaving without saving shows the stored layout again.
  Sent();
  qel_ZoneWorkForm->CloseClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x93\x07", 2)});
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHeadquarters);
}

TEST_F(HQEditTest, ARightPressInTheMapTurnsTheWallAndALeftClickPlacesItTurned) {
  Enter(9607);
  StartEditing({{98, 3}});
  qel_ZoneWorkForm->SelectGroup(RowOf(98));
  ASSERT_EQ(D().FKind, 98);
  // The arrow keys scroll the editor's view until the ground's middle
  // (cell 120, 100) is on screen; the press is made over the first cell
  // there where the turned wall may stand.
  uint16_t left = 37, right = 39, down = 40;  // the window manager takes the key by reference
  for (int i = 0; i < 300; ++i) {
    int32_t mx = 0, my = 0;
    D().CellToMap(120, 100, mx, my);
    const int32_t tx = mx - D().FViewX, ty = my - D().FViewY;
    if (ty > 300)
      qel_MenuHandler->KeyDown(down, 0);
    else if (tx > 400)
      qel_MenuHandler->KeyDown(right, 0);
    else if (tx < 200)
      qel_MenuHandler->KeyDown(left, 0);
    else
      break;
  }
  qel_MenuHandler->PaintAll();
  int32_t sx = -1, sy = -1;
  int x = 0, y = 0;
  D().NextTurn();
  for (int32_t py = 100; py < 480 && sx < 0; py += 16)
    for (int32_t px = 100; px < 600 && sx < 0; px += 48) {
      D().ScreenToCell(px, py, x, y);
      if (D().CanPlaceAt(x, y)) sx = px, sy = py;
    }
  D().NextTurn();
  ASSERT_GE(sx, 0) << "no free floor on screen";
  ASSERT_EQ(D().FKind, 98);
  qel_MenuHandler->MouseMove(TShiftState(), sx, sy);
  qel_MenuHandler->PaintAll();
  qel_MenuHandler->MouseDown(kButtonRight, TShiftState(), sx, sy);
  qel_MenuHandler->MouseUp(kButtonRight, TShiftState(), sx, sy);
  EXPECT_EQ(D().FKind, 155);
  ASSERT_TRUE(D().CanPlaceAt(x, y)) << x << "," << y;
  // The scene is ready, and clicks right after an entry are the last
  // scene's.
  Dispatch(49, "");
  qel_NowTime += 1000;
  qel_MenuHandler->MouseDown(kButtonLeft, TShiftState(), sx, sy);
  qel_SceneCtrl->Tick();
  qel_MenuHandler->MouseUp(kButtonLeft, TShiftState(), sx, sy);
  EXPECT_EQ(EditCount(155), 1);
  EXPECT_EQ(StockOf(98), 2) << "the turn is taken from its group's stock";
}

TEST_F(HQEditTest, ThePalettesLinesFollowTheStockAsPiecesArePlacedAndDeleted) {
  Enter(9606);
  StartEditing({{98, 2}});
  const auto line98 = [this] {
    return qel_ZoneWorkForm->FList->Lines[static_cast<size_t>(RowOf(98))];
  };
  const std::string name = Gbk("石墙") + std::string(8, ' ');
  EXPECT_EQ(line98(), name + "2");
  qel_ZoneWorkForm->SelectGroup(RowOf(98));
  PressAt(130, 100);
  EXPECT_EQ(line98(), name + "1");
  PressAt(131, 100);
  EXPECT_EQ(line98(), name + "0");
  // The piece deleted goes back to the stock, and the line says so.
  qel_ZoneWorkForm->DeleteClick();
  PressAt(130, 100);
  EXPECT_EQ(line98(), name + "1");
}

TEST_F(HQEditTest, SomeoneElseEditingAndShortBodies) {
  Enter(9606);
  AddPlayer(55, Gbk("张三"));
  const size_t notices = Notices().size();
  // Someone else's editing puts the scene back to walking the headquarters.
  qel_SceneCtrl->FSceneKind = kSceneKindHeadquartersEdit;
  Dispatch(180, Bytes().u8(5).u8(2).u32(55).s);
  EXPECT_EQ(Notices().back(), Gbk("张三正在布置总坛"));
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHeadquarters);
  // Not in the online list: no notice, but the layout is still someone
  // else's, so the scene is back to walking all the same.
  qel_SceneCtrl->FSceneKind = kSceneKindHeadquartersEdit;
  Dispatch(180, Bytes().u8(5).u8(2).u32(56).s);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHeadquarters);
  Dispatch(180, Bytes().u8(5).u8(2).u32(0xFFFFFFF0u).s);
  Dispatch(180, Bytes().u8(5).u8(2).u16(55).s);
  Dispatch(180, Bytes().u8(5).s);
  Dispatch(180, Bytes().u8(6).s);
  Dispatch(180, Bytes().u8(7).u16(9606).s);
  Dispatch(180, Bytes().u8(9).u8(0).s);
  EXPECT_EQ(Notices().size(), notices + 1);
  EXPECT_EQ(qel_ZoneWorkForm, nullptr);
  EXPECT_EQ(qel_ZoneStoreForm, nullptr);
  EXPECT_EQ(qel_BoxSelectMenu, nullptr);
  // A stock record cut short starts editing with the whole ones.
  Dispatch(180, Bytes().u8(5).u8(1).u8(98).u16(3).u8(99).s);
  ASSERT_NE(qel_ZoneWorkForm, nullptr);
  EXPECT_EQ(StockOf(98), 3);
  EXPECT_EQ(StockOf(99), 0);
}

TEST_F(HQEditTest, StorageAndTheCabinetsBox) {
  Enter(9607);
  auto storage = [](uint16_t map, std::vector<std::array<int, 3>> rows) {
    Bytes b;
    b.u8(7).u16(map).u32(0);
    for (const auto& r : rows)
      b.u8(static_cast<uint32_t>(r[0])).u16(static_cast<uint32_t>(r[1])).u16(static_cast<uint32_t>(r[2]));
    return b.s;
  };
  Dispatch(180, storage(9606, {{98, 5, 1}}));
  EXPECT_EQ(qel_ZoneStoreForm, nullptr) << "another map's storage changes nothing";
  Dispatch(180, storage(9607, {{98, 5, 1}, {42, 4, 0}, {75, 2, 2}, {1, 9, 3}}));
  ASSERT_NE(qel_ZoneStoreForm, nullptr);
  const std::vector<std::string>& lines = qel_ZoneStoreForm->FList->Lines;
  ASSERT_EQ(lines.size(), 2u) << "banners and wooden gates are left out on 9607";
  EXPECT_EQ(lines[0].substr(0, 4), Gbk("石墙"));
  EXPECT_NE(lines[0].find("5             4"), std::string::npos) << lines[0];
  // An open window is only refreshed.
  Dispatch(180, storage(9607, {{99, 7, 0}}));
  EXPECT_EQ(qel_ZoneStoreForm->FList->Lines.size(), 2u);
  // The cabinet: refused, then its menu.
  Dispatch(180, Bytes().u8(9).u8(0).u8(1).s);
  EXPECT_EQ(Notices().back(), Gbk("你无权使用此柜"));
  EXPECT_EQ(qel_BoxSelectMenu, nullptr);
  Dispatch(180, Bytes().u8(9).u8(0).u8(0).s);
  ASSERT_NE(qel_BoxSelectMenu, nullptr);
  EXPECT_EQ(qel_BoxSelectMenu->FList->Lines.size(), 3u);
  // Its first line shows the bank's item window for storing.
  TPelk_ListBox7& box = *qel_BoxSelectMenu->FList;
  const TPoint o = box.ParentOrigin();
  box.MouseDown(0, o.X + box.Left + 2, o.Y + box.Top + 12);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(qel_BankItemForm, nullptr);
  EXPECT_TRUE(qel_BankItemForm->Visible);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(qel_BankItemForm));
  EXPECT_EQ(qel_BoxSelectMenu, nullptr) << "the menu goes after the press";
  CloseBank();
}

TEST_F(HQEditTest, ADesignIsSavedToTheFileAndLoadedBack) {
  Enter(9607);
  StartEditing({{98, 5}});
  qel_ZoneWorkForm->SelectGroup(RowOf(98));
  PressAt(130, 100);
  ASSERT_EQ(EditCount(98), 1);
  // Saved into place 3 under a 40-byte name.
  qel_ZoneWorkForm->SaveDesignClick();
  ASSERT_NE(qel_ChooseForm, nullptr);
  qel_ZoneWorkForm->DeleteClick();
  EXPECT_EQ(D().PaletteMode(), 4) << "the delete button waits for the chooser";
  qel_ZoneWorkForm->DesignPicked(3);
  EXPECT_EQ(qel_ChooseForm->NameEditor->Text, Gbk("清除总坛布置"));
  qel_ChooseForm->NameEditor->SetText(std::string(40, 'a'));
  Sent();
  qel_ChooseForm->OkButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  std::string file;
  ASSERT_TRUE(plat::ReadWholeFile(dir_.str() + "prlfile/Altar.dat", file));
  ASSERT_EQ(file.size(), 2970u + 810000u);
  const size_t name = 33 * 13, design = 2970 + 9000 * 13;
  EXPECT_EQ(file[name], 32);
  EXPECT_EQ(file.substr(name + 1, 32), std::string(32, 'a'));
  EXPECT_EQ(file.substr(design, 12), std::string("\x62\0\x82\0\x64\0\0\0\0\0\0\0", 12))
      << "the wall only: neither banners nor buildings nor the altar";
  EXPECT_EQ(file[33 * 12], 12) << "the other places keep their default names (12 bytes)";
  ASSERT_EQ(Sent().size(), 1u) << "saving uploads the layout";
  EXPECT_EQ(qel_ZoneWorkForm, nullptr);
  // Without the stock the design needs it is refused.
  Enter(9607);
  StartEditing({{98, 0}});
  qel_ZoneWorkForm->LoadDesignClick();
  qel_ZoneWorkForm->DesignPicked(3);
  qel_ChooseForm->OkButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(Notices().back(), Gbk("原料不够"));
  ASSERT_NE(qel_ZoneWorkForm, nullptr);
  EXPECT_EQ(EditCount(98), 0);
  qel_ZoneWorkForm->CloseClick();
  qel_MenuHandler->ProcessQueues();
  // With it the design is read from the file by a new palette, replaces
  // the edit layout and is uploaded.
  StartEditing({{98, 1}});
  qel_ZoneWorkForm->LoadDesignClick();
  qel_ZoneWorkForm->DesignPicked(3);
  EXPECT_EQ(qel_ZoneWorkForm->FList->Lines.back().substr(12), "0") << "one wall left after loading";
  Sent();
  qel_ChooseForm->OkButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(EditCount(98), 1);
  EXPECT_EQ(EditCount(42), 0) << "the design holds no built-in objects";
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x93\x05\x87\x25\x62\x82\x64", 7)});
}

TEST_F(HQEditTest, AMalformedDesignFileIsNotUsed) {
  plat::CreateDir(dir_.str() + "prlfile");
  plat::WriteWholeFile(dir_.str() + "prlfile/Altar.dat", std::string(100, '\x7F'));
  Enter(9606);
  StartEditing({{98, 1}});
  EXPECT_EQ(qel_ZoneWorkForm->DesignName(0, 0), Gbk("清除总坛布置"));
  // A design whose entries name no kind or lie off the grid loads nothing.
  std::string file(2970 + 810000, '\0');
  for (size_t i = 0; i < 12; ++i) file[2970 + i] = '\x7F';
  plat::WriteWholeFile(dir_.str() + "prlfile/Altar.dat", file);
  qel_ZoneWorkForm->LoadDesigns();
  qel_ZoneWorkForm->LoadDesignClick();
  qel_ZoneWorkForm->DesignPicked(0);
  qel_ChooseForm->OkButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(EditCount(0), kHQLayoutEntries);
}

TEST_F(HQEditTest, OutsideAHeadquartersTheEditorIsRefused) {
  Dispatch(8, Bytes().u16(3300).u16(1000).u16(1000).u8(0).s);
  Sent();
  RequestHQLayoutEdit();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), Gbk("在总坛内才能布置"));
}

}  // namespace
