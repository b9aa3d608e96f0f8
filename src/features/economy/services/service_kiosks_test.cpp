// The portable kiosks as a player meets them: the kiosk item opens its
// menu, a click on a row sends its request (checked against the byte
// figures) and closes the menu; clicks beside a row and rows the action
// slots refuse leave it open.
#include "features/economy/services/service_kiosks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/bank.h"
#include "features/economy/services/escort_handle.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class ServiceKioskTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    qel_SceneCtrl->FMapNo = 100;
    for (uint16_t code : {kPortableBank1, uint16_t{58518}, uint16_t{58519}}) {
      Item(code, 30, 0, "kiosk");
      Give(code);
    }
    qel_ExpressViewMode = 0;
  }
  void TearDown() override {
    FreeBankWindows();
    FreeEscortAll();
    for (const char* name : {"Tquov_VIExpress", "Tquov_VIBodyGuard"})
      if (auto* k = dynamic_cast<TServiceKiosk*>(OpenFeatureWindowOf(name))) k->Close();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  TServiceKiosk* Open(uint16_t item, const char* name) {
    // A kiosk item may be used up by its use: a fresh one for each opening.
    if (qel_Role1->CountItemEntries(item) == 0) Give(item);
    Form().Visible = true;
    UseFromCell(item);
    auto* k = dynamic_cast<TServiceKiosk*>(OpenFeatureWindowOf(name));
    Sent();
    return k;
  }
  TServiceKiosk* Kiosk(const char* name) {
    qel_MenuHandler->ProcessQueues();
    return dynamic_cast<TServiceKiosk*>(OpenFeatureWindowOf(name));
  }
  // A click inside row i's hit box.
  static void ClickRow(TServiceKiosk& k, int32_t row) {
    k.MouseDown(0, k.Left + 85, k.Top + 100 + 28 * row + 6);
  }
  // The request bytes before the link's serial and check byte.
  static std::vector<std::string> Heads(const std::vector<std::string>& sent, size_t n) {
    std::vector<std::string> out;
    for (const std::string& s : sent) out.push_back(s.substr(0, n));
    return out;
  }
};

TEST_F(ServiceKioskTest, EachKioskItemOpensItsMenuModalAtTheFixedPlace) {
  const struct {
    uint16_t item;
    const char* name;
    int32_t rows;
  } cases[] = {{kPortableBank1, "Tquov_VIBank", 6},
               {58519, "Tquov_VIExpress", 7},
               {58518, "Tquov_VIBodyGuard", 3}};
  for (const auto& c : cases) {
    TServiceKiosk* k = Open(c.item, c.name);
    ASSERT_NE(k, nullptr) << c.name;
    EXPECT_TRUE(k->Visible) << c.name;
    EXPECT_EQ(qel_MenuHandler->ModalWindow, k) << c.name;
    EXPECT_EQ(k->ScreenRect(), (TRect{92, 12, 92 + 599, 12 + 422})) << c.name;
    EXPECT_EQ(k->OptionCount(), c.rows) << c.name;
    // The last row leaves.
    ClickRow(*k, c.rows - 1);
    EXPECT_EQ(Kiosk(c.name), nullptr) << c.name;
    EXPECT_TRUE(Sent().empty()) << c.name;
  }
  EXPECT_EQ(qel_Mans->MyRole->FPortableBank, 0) << "leaving the bank ends the note's use";
}

TEST_F(ServiceKioskTest, ExpressRowsSendTheirRequestAndTheListRowsKeepWhatTheAnswerIsFor) {
  const struct {
    int32_t row;
    std::string head;
    uint8_t mode;
  } cases[] = {{0, Bytes().u8(158).u8(42).s, 0}, {1, Bytes().u8(158).u8(47).s, 1},
               {2, Bytes().u8(158).u8(47).s, 2}, {3, Bytes().u8(158).u8(44).s, 2},
               {4, Bytes().u8(158).u8(40).s, 2}, {5, Bytes().u8(158).u8(47).s, 3}};
  for (const auto& c : cases) {
    TServiceKiosk* k = Open(58519, "Tquov_VIExpress");
    ASSERT_NE(k, nullptr);
    ClickRow(*k, c.row);
    EXPECT_EQ(Heads(Sent(), 2), std::vector<std::string>{c.head}) << c.row;
    EXPECT_EQ(qel_ExpressViewMode, c.mode) << c.row;
    EXPECT_EQ(Kiosk("Tquov_VIExpress"), nullptr) << c.row;
  }
}

TEST_F(ServiceKioskTest, ClicksBesideTheRowsDoNothingAndKeepTheMenu) {
  TServiceKiosk* k = Open(58519, "Tquov_VIExpress");
  ASSERT_NE(k, nullptr);
  // "1. 存放物品." is 12 bytes: its box ends at x 70 + 120.
  const int32_t y = k->Top + 100 + 5;
  EXPECT_EQ(k->OptionAt(k->Left + 189, y), 0);
  EXPECT_EQ(k->OptionAt(k->Left + 190, y), -1);
  EXPECT_EQ(k->OptionAt(k->Left + 79, y), -1);
  EXPECT_EQ(k->OptionAt(k->Left + 85, k->Top + 100 + 13), -1) << "between rows 0 and 1";
  EXPECT_EQ(k->OptionAt(k->Left + 85, k->Top + 100 + 28), 1);
  k->MouseDown(0, k->Left + 190, y);
  k->MouseDown(0, k->Left + 85, k->Top + 100 + 20);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Kiosk("Tquov_VIExpress"), k);
}

TEST_F(ServiceKioskTest, RowsBehindTheActionSlotsWaitWhileTheSlotsAreUsedUp) {
  qel_NowTime = 50000;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(qel_Role1->TakeActionSlot());
  TServiceKiosk* bank = Open(kPortableBank1, "Tquov_VIBank");
  ASSERT_NE(bank, nullptr);
  ClickRow(*bank, 3);
  ClickRow(*bank, 2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Kiosk("Tquov_VIBank"), bank);
  // Withdrawing cash is not rate-limited: request 35 and list mode 0.
  ClickRow(*bank, 1);
  EXPECT_EQ(Heads(Sent(), 1), std::vector<std::string>{Bytes().u8(35).s});
  EXPECT_EQ(GetBankHandle().FMode, 0);
  EXPECT_EQ(Kiosk("Tquov_VIBank"), nullptr);

  TServiceKiosk* escort = Open(58518, "Tquov_VIBodyGuard");
  ASSERT_NE(escort, nullptr);
  ClickRow(*escort, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  // A second later the slots are free again; the last choice sets the mode.
  qel_NowTime += 1001;
  bank = Open(kPortableBank1, "Tquov_VIBank");
  ClickRow(*bank, 3);
  EXPECT_EQ(Heads(Sent(), 1), std::vector<std::string>{Bytes().u8(35).s});
  EXPECT_EQ(GetBankHandle().FMode, 1);
}

TEST_F(ServiceKioskTest, TheEscortControllerIsMadeOnceAndKeepsItsFirstJobKind) {
  TServiceKiosk* k = Open(58518, "Tquov_VIBodyGuard");
  ASSERT_NE(k, nullptr);
  ClickRow(*k, 1);
  EXPECT_EQ(Heads(Sent(), 1), std::vector<std::string>{Bytes().u8(62).s});
  ASSERT_NE(qel_BodyGaurdHandle, nullptr);
  EXPECT_EQ(qel_BodyGaurdHandle->FKind, kEscortCollect);
  qel_NowTime += 1001;
  k = Open(58518, "Tquov_VIBodyGuard");
  ClickRow(*k, 0);
  EXPECT_EQ(qel_BodyGaurdHandle->FKind, kEscortCollect);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Kiosk("Tquov_VIBodyGuard"), nullptr);
}

// Drawn on a frame: the title in green, the row under the mouse in red,
// the others in white.
TEST_F(ServiceKioskTest, PaintShowsTheTitleAndTheHoveredRowInRed) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  TServiceKiosk* k = Open(58519, "Tquov_VIExpress");
  ASSERT_NE(k, nullptr);
  auto count = [&](int32_t row, uint16_t colour) {
    const int32_t y = k->Top + 100 + 28 * row;
    return testsupport::CountColour(surface, k->Left + 80, y, k->Left + 300, y + 16, colour);
  };
  surface.Fill(0);
  qel_MenuHandler->MouseX = k->Left + 85;
  qel_MenuHandler->MouseY = k->Top + 100 + 28 + 5;
  k->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(count(1, 0xF800), 0);
  EXPECT_EQ(count(1, 0xFFFF), 0);
  EXPECT_GT(count(0, 0xFFFF), 0);
  EXPECT_EQ(count(0, 0xF800), 0);
  EXPECT_GT(testsupport::CountColour(surface, k->Left + 221, k->Top + 50, k->Left + 375,
                                     k->Top + 70, 2016),
            0);
  EXPECT_EQ(qel_MenuHandler->Hovered, k);
  qel_BackSurface = saved;
}

}  // namespace
