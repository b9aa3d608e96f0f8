// Cabinets and bookshelves of a house through the click on the piece and the
// server's answers (187/5..8): opening, the contents, storing with its
// refusals, withdrawing, the bookshelf's carried manuals, and closing.
#include "features/housing/home_storage.h"

#include <gtest/gtest.h>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_att_form.h"
#include "world/housing_service.h"
#include "world/man/man_manager.h"
#include "features/housing/home_lists.h"
#include "features/housing/quov_home_handle.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/home_furniture_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/ui_pic_cache.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;
using testsupport::Hex;

class HomeStorageTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHomeFurniture(dir_.str());
    GameStageFixture::SetUp();
    stage_.reset();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->LeaveNewsStage();
    stage_->FOwnRoleId = kPlayerId;
    stage_->FNextStage = kStageGame;
    stage_->LeaveStage();
    ASSERT_EQ(stage_->Stage(), kStageGame);
    ASSERT_NE(qel_HomeLayout, nullptr);
    // The own house's first floor: a bed, a big cabinet (entry 2), a small
    // cabinet (entry 3), a big bookshelf (entry 4).
    Rquov_EmptySpace lot;
    lot.Style = 1;
    lot.OwnerId = kPlayerId;
    lot.FloorMap = {23001, 23002};
    EnsureHomeHandle().FLots = {lot};
    Dispatch(8, Bytes().u16(23001).u16(600).u16(300).u8(0).s);
    Dispatch(187, Bytes().u8(3).u8(1).u8(0).s + Bytes().u8(25).u8(18).u8(19).s +
                      Bytes().u8(1).u8(20).u8(19).s + Bytes().u8(5).u8(22).u8(19).s +
                      Bytes().u8(9).u8(20).u8(22).s);
    Sent();
  }
  std::string SentHex() {
    std::string all;
    for (const std::string& body : Sent()) all += (all.empty() ? "" : " | ") + Hex(body);
    return all;
  }
  // The server's contents: n items 30001, 30002, ... of value 1, grade 2.
  void Contents(uint8_t entry, int n) {
    Bytes b;
    b.u8(6).u8(entry);
    for (int i = 0; i < n; ++i) b.u16(static_cast<uint32_t>(30001 + i)).u16(1).u8(2);
    Dispatch(187, b.s);
  }
  void PutInBag(int bag, int index, uint16_t code) {
    BagEntry& e = qel_Role1->Bag(bag)[index];
    e.ItemCode = code;
    e.Value = 7;
    e.Grade = 3;
    qel_Role1->FBagItemCount[bag] = std::max(qel_Role1->FBagItemCount[bag], index + 1);
  }
  // The slot of a storage window at a window point.
  template <class Image>
  Image* SlotAt(Tqel_Form& form, int32_t x, int32_t y) {
    for (int32_t i = 0; i < form.Children.Count(); ++i)
      if (auto* s = dynamic_cast<Image*>(form.Children.Items(i)); s && s->Left == x && s->Top == y)
        return s;
    return nullptr;
  }
  static constexpr int32_t kPlayerId = 40123;
};

TEST_F(HomeStorageTest, ACabinetOpensFillsStoresWithItsRefusalsWithdrawsAndCloses) {
  Dispatch(187, Bytes().u8(5).u8(2).u8(1).s);
  ASSERT_NE(qel_PlayerBoxForm, nullptr);
  ASSERT_NE(qel_PlayerBoxHandle, nullptr);
  EXPECT_TRUE(qel_PlayerBoxForm->Visible);
  EXPECT_EQ(stage_->FStorageFurniture, 2);
  EXPECT_EQ(SentHex(), "9D 06 02");
  // Seven items fill row 0 and the first two places of row 1.
  Contents(2, 7);
  const DOSK_PlayerBoxHandle& box = *qel_PlayerBoxHandle;
  EXPECT_EQ(box.FCount, 7);
  EXPECT_EQ(box.At(4, 0).Code, 30005);
  EXPECT_EQ(box.At(1, 1).Code, 30007);
  EXPECT_EQ(box.At(2, 1).Code, 0);
  // The bag's first slot stores at once into the first free place.
  auto* bagSlot = SlotAt<DOSK_PlayerBoxItemImage>(*qel_PlayerBoxForm, 79, 126);
  ASSERT_NE(bagSlot, nullptr);
  PutInBag(1, 0, 21001);
  bagSlot->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9D 07 02 09 52 07 00 03");
  EXPECT_EQ(box.FCount, 8);
  EXPECT_EQ(box.At(2, 1).Code, 21001);
  // Refusals: a manual, the bag-3 pieces that never leave, the pouch in use.
  const struct {
    int bag;
    uint16_t code;
    const char* notice;
  } refused[] = {{1, 33553, "秘笈手札只能存放于书柜"},
                 {1, 57001, "秘笈手札只能存放于书柜"},
                 {3, 48012, "此物品不可存放"},
                 {3, 48015, "此物品不可存放"}};
  for (const auto& r : refused) {
    PutInBag(r.bag, 0, r.code);
    qel_PlayerBoxForm->TabClick(r.bag);
    bagSlot->MouseDown({}, 0, 0);
    EXPECT_EQ(SentHex(), "") << r.code;
    EXPECT_EQ(Notices().back(), Gbk(r.notice)) << r.code;
  }
  // 56000 is no manual: it goes in.
  PutInBag(1, 0, 56000);
  qel_PlayerBoxForm->TabClick(1);
  bagSlot->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9D 07 02 C0 DA 07 00 03");
  // A storage slot withdraws its item; the count falls with the answer.
  auto* storeSlot = SlotAt<DOSK_PlayerBoxItemImage>(*qel_PlayerBoxForm, 335 + 40, 124);
  ASSERT_NE(storeSlot, nullptr);
  storeSlot->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9D 08 02 32 75 01 00 02");
  EXPECT_EQ(box.At(1, 0).Code, 0);
  // An empty place sends nothing.
  storeSlot->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  Dispatch(187, Bytes().u8(8).u8(2).u16(30002).u16(1).u8(2).s);
  EXPECT_EQ(box.FCount, 8);
  EXPECT_EQ(Notices().back().substr(0, Gbk("您已经成功提出").size()), Gbk("您已经成功提出"));
  // Forty items: the 41st store does nothing, even in a big cabinet.
  Contents(2, 40);
  EXPECT_EQ(box.FCount, 40);
  PutInBag(1, 0, 21001);
  bagSlot->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  // A 41st item of the contents is not taken either.
  Contents(2, 41);
  EXPECT_EQ(box.FCount, 40);
  // Its first big button closes it, tells the server and frees both.
  auto* closeButton = dynamic_cast<Tqel_Button*>(qel_PlayerBoxForm->Children.Items(0));
  ASSERT_NE(closeButton, nullptr);
  closeButton->OnPress();
  EXPECT_EQ(qel_PlayerBoxForm, nullptr);
  EXPECT_EQ(qel_PlayerBoxHandle, nullptr);
  EXPECT_EQ(SentHex(), "9D 0E 02");
}

TEST_F(HomeStorageTest, TheCabinetsBagRowsFollowTheBags) {
  Dispatch(187, Bytes().u8(5).u8(2).u8(1).s);
  ASSERT_NE(qel_PlayerBoxForm, nullptr);
  const struct { int entries, lastRow; } rows[] = {{0, 0}, {10, 1}, {11, 2}};
  for (const auto& r : rows) {
    qel_Role1->FBagItemCount[2] = r.entries;
    qel_PlayerBoxForm->TabClick(2);
    EXPECT_EQ(qel_PlayerBoxForm->FBagLastRow[2], r.lastRow) << r.entries;
  }
  CloseCabinet();
}

TEST_F(HomeStorageTest, TheBookshelfCarriesSixManualsStoresThemAndTakesThemBack) {
  for (int i = 0; i < 8; ++i) PutInBag(3, i, static_cast<uint16_t>(56001 + i));
  PutInBag(3, 8, 21001);
  Dispatch(187, Bytes().u8(5).u8(4).u8(1).s);
  ASSERT_NE(qel_PlayerBookForm, nullptr);
  ASSERT_NE(qel_PlayerBookHandle, nullptr);
  EXPECT_EQ(SentHex(), "9D 06 04");
  DOSK_PlayerBookHandle& book = *qel_PlayerBookHandle;
  EXPECT_EQ(book.FCarried[5].Code, 56006);
  Contents(4, 3);
  auto* carried = SlotAt<DOSK_PlayerBookItemImage>(*qel_PlayerBookForm, 94 + 40, 100);
  ASSERT_NE(carried, nullptr);
  carried->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9D 07 04 C2 DA 07 00 03");
  EXPECT_EQ(book.FCarried[1].Code, 0);
  EXPECT_EQ(book.FCount, 4);
  carried->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "") << "an empty carried slot";
  // A manual taken out goes into the first free carried slot.
  Dispatch(187, Bytes().u8(8).u8(4).u16(57010).u16(5).u8(1).s);
  EXPECT_EQ(book.FCarried[1].Code, 57010);
  EXPECT_EQ(book.FCount, 3);
  CloseBookshelf();
  EXPECT_EQ(qel_PlayerBookForm, nullptr);
  EXPECT_EQ(SentHex(), "9D 0E 04");
}

TEST_F(HomeStorageTest, RefusalsAndMalformedAnswersOpenNothing) {
  AddPlayer(777, Gbk("李四"));
  Dispatch(187, Bytes().u8(5).u8(2).u8(2).u32(777).s);
  EXPECT_EQ(Notices().back(), Gbk("李四正在使用此家俱"));
  Dispatch(187, Bytes().u8(5).u8(2).u8(3).s);
  EXPECT_EQ(Notices().back(), Gbk("您无权使用此柜"));
  const size_t notices = Notices().size();
  // The bed (entry 1), an empty entry, entries 0 and 121, short bodies and
  // a negative id.
  for (const std::string& body :
       {Bytes().u8(5).u8(1).u8(1).s, Bytes().u8(5).u8(9).u8(1).s, Bytes().u8(5).u8(0).u8(1).s,
        Bytes().u8(5).u8(121).u8(1).s, Bytes().u8(5).u8(2).s, Bytes().u8(5).s,
        Bytes().u8(5).u8(2).u8(2).u32(0x80000000u).s, Bytes().u8(6).u8(2).u16(1).s,
        Bytes().u8(7).u8(2).u8(1).s, Bytes().u8(8).u8(2).u16(1).s})
    Dispatch(187, body);
  EXPECT_EQ(qel_PlayerBoxForm, nullptr);
  EXPECT_EQ(qel_PlayerBookForm, nullptr);
  EXPECT_EQ(Notices().size(), notices);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(HomeStorageTest, AStoredItemIsNamedForAnyEntryOfTheFloor) {
  // Entry 9 holds no piece; entries 0 and 121 are past the floor.
  for (const uint8_t entry : {0, 121, 9})
    Dispatch(187, Bytes().u8(7).u8(entry).u16(21001).u16(0).s);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices().back().substr(0, Gbk("您已经成功存入").size()), Gbk("您已经成功存入"));
}

TEST_F(HomeStorageTest, APiecesRightsListShowsForStoragePiecesOnly) {
  // The bed's list (entry 1) is kept but not shown; the cabinet's shows.
  Dispatch(187, Bytes().u8(9).u8(1).u8(0).str8("ab").s);
  ASSERT_NE(qel_PermitFriListForm, nullptr);
  EXPECT_FALSE(qel_PermitFriListForm->Visible);
  Dispatch(187, Bytes().u8(9).u8(2).u8(1).str8(Gbk("李四")).u8(9).s);
  EXPECT_TRUE(qel_PermitFriListForm->Visible);
  EXPECT_EQ(qel_PermitFriListForm->FOrgGranted, 1);
  // The name cut short by the end is no name.
  EXPECT_EQ(qel_PermitFriListForm->FRows, (std::vector<std::string>{"ab", Gbk("李四")}));
  qel_PermitFriListForm->CloseClick();
}

TEST_F(HomeStorageTest, AFurnitureItemOfTheHouseWindowStartsTheLayoutInsideAHouseOnly) {
  // A bed item (49501) in bag 3; command 2022 opens the house window.
  PutInBag(3, 0, 49501);
  ASSERT_TRUE(qel_HousingService->OpenHouseWindow());
  ASSERT_NE(qel_HomeAttForm, nullptr);
  qel_HomeAttForm->FSlots[0]->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9D 01");
  EXPECT_EQ(qel_HomeAttForm, nullptr);
  // Outside a house the layout is refused.
  qel_Mans->MyRole->SetMap(3300);
  qel_HomeDraw->RequestLayoutEdit(1);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Notices().back(), Gbk("需在家中才能布置"));
}

TEST_F(HomeStorageTest, TheCabinetsWindowDrawsItsTitleAndHint) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  Dispatch(187, Bytes().u8(5).u8(2).u8(1).s);
  ASSERT_NE(qel_PlayerBoxForm, nullptr);
  back.Fill(0);
  qel_PlayerBoxForm->Paint();
  const auto count = [&](int x0, int y0, int x1, int y1, uint16_t c) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += back.PixelAt(x, y) == c;
    return n;
  };
  // The blue title at (370, 80) of the screen, the yellow hint at (158, 396).
  EXPECT_GT(count(370, 80, 470, 104, 0x001F), 20);
  EXPECT_EQ(count(0, 0, 800, 78, 0x001F), 0);
  EXPECT_GT(count(158, 396, 400, 412, 0xFFE0), 20);
  qel_BackSurface = saved;
  CloseCabinet();
}

TEST_F(HomeStorageTest, TheChosenBagTabLiesOverItsNeighbours) {
  // Each tab a strip of its own colour, released and pressed halves alike.
  const uint16_t colours[4] = {0xF800, 0x07E0, 0x001F, 0xFFE0};
  std::vector<sampledata::UiPicture> pictures;
  for (int k = 0; k < 4; ++k)
    for (const char* script : {"", "s"})
      pictures.push_back(sampledata::SolidPicture("tab00" + std::to_string(k + 1) + script, 112,
                                                  20, colours[k]));
  testsupport::UiPicCache pics(pictures);
  plat::Surface back(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  Dispatch(187, Bytes().u8(5).u8(2).u8(1).s);
  ASSERT_NE(qel_PlayerBoxForm, nullptr);
  // The window stands at (100, 30); tab i at (23 + 50 i, 100), 56 wide, so
  // tabs 1 and 2 share the screen columns 223..228, tabs 2 and 3 273..278.
  const auto paint = [&] {
    back.Fill(0);
    qel_MenuHandler->PaintAll();
  };
  paint();
  EXPECT_EQ(back.PixelAt(226, 140), colours[0]) << "tab 1 chosen at the start";
  // A click on tab 2 where no other tab lies.
  qel_MenuHandler->MouseX = 250;
  qel_MenuHandler->MouseY = 140;
  paint();
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, TShiftState(), 250, 140);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, TShiftState(), 250, 140);
  ASSERT_EQ(qel_PlayerBoxForm->FTab, 2);
  paint();
  EXPECT_EQ(back.PixelAt(226, 140), colours[1]);
  EXPECT_EQ(back.PixelAt(276, 140), colours[1]);
  EXPECT_EQ(back.PixelAt(300, 140), colours[2]);
  qel_BackSurface = saved;
  CloseCabinet();
}

}  // namespace
