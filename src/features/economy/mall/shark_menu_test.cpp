// The pet shark window and its attribute points window as the player meets
// them: the record the server's shark messages keep, the labels and item
// list the window shows, the actions with their refusals and the requests
// they send (checked against the request's byte figures), the use of shark
// items with the server's result, and the points window's three modes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/economy/mall/shark_menu.h"
#include "features/economy/mall/shark_point.h"
#include "features/economy/mall/shark_race.h"
#include "foundation/files/dgl_dirty_word.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_hobb_ani.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/errors.h"
#include "sampledata/mall_bulletin_writer.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "gui/qel_back_surface.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form_fixture.h"

namespace shark_menu_tests {

using testsupport::Bytes;

constexpr uint16_t kFood = 54101, kResetPill = 54102, kTonic = 54103, kQiankun = 54106;

// A whole record: name, id 77, strength..burst, satiety, kind, training,
// free points, pills taken, trainings and games today.
std::string Record(const std::string& name, uint8_t satiety, uint8_t kind, uint16_t training,
                   uint8_t points, std::array<uint8_t, 4> attributes = {50, 40, 30, 25},
                   uint8_t resetTaken = 0, uint8_t qiankunTaken = 0, uint8_t trainings = 0,
                   uint8_t games = 0) {
  Bytes b;
  b.str8(name).raw(std::string(16 - name.size(), '\0'));
  b.u32(77);
  for (uint8_t a : attributes) b.u8(a);
  b.u8(satiety).u8(kind).u16(training).u8(points).u8(resetTaken).u8(qiankunTaken);
  b.u8(trainings).u8(games);
  b.raw(std::string(TSharkRecord::kSize - b.s.size(), '\0'));
  return b.s;
}

class SharkMenuTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    for (uint16_t code : {kFood, kResetPill, kTonic, kQiankun}) Item(code, 44);
  }
  void TearDown() override {
    FreeSharkMenu();
    SharkRecord = {};
    qel_DirtyWord = nullptr;
    ItemFormFixture::TearDown();
  }
  // What the pets' family hands over for sub-codes 14..22.
  static void RecordMessage(uint8_t sub, const std::string& body) {
    TNetMsgReader r(body);
    ApplySharkRecordMessage(sub, r);
  }
  void HaveShark(const std::string& record) { RecordMessage(14, record); }
  THobb_SharkMenu& Menu() {
    if (!qel_SharkMenu || !qel_SharkMenu->Visible) OpenSharkMenu();
    return *qel_SharkMenu;
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  void Answer(bool yes) {
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    yes ? qel_OKCancelForm->OkClick() : qel_OKCancelForm->CancelClick();
  }
  static std::string Request(std::string payload) { return Bytes().u8(159).raw(payload).s; }
  static std::string ItemText(uint16_t code, uint16_t value, uint8_t grade) {
    return Bytes().u16(code).u16(value).u8(grade).s;
  }
  int32_t CarriedState(uint16_t code) const {
    const BagEntry* bag = qel_Role1->Bag(3);
    for (int i = 0; i < kBagSize; ++i)
      if (bag[i].ItemCode == code) return bag[i].State & 0x7F;
    return -1;
  }
  THobb_SharkPoint& Points() { return *qel_SharkPoint; }
  void Press(THobb_AddButton* b, int times = 1) {
    for (int i = 0; i < times; ++i) b->OnTagPress(b->ClickTag);
  }
};

TEST_F(SharkMenuTest, TheRecordMessagesKeepTheRecordAndTheOpenWindowShowsThem) {
  HaveShark(Record("Fin", 30, 1, 100, 2));
  THobb_SharkMenu& m = Menu();
  EXPECT_TRUE(m.Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &m);
  EXPECT_EQ(SharkRecord.SharkId(), 77);
  EXPECT_EQ(SharkRecord.Name(), "Fin");
  EXPECT_EQ(m.FKindPicture, UiPicIndex("HobbS2"));
  const std::vector<std::string> labels(m.FLabels.begin(), m.FLabels.end());
  EXPECT_EQ(labels,
            (std::vector<std::string>{G("力量:50"), G("速度:40"), G("体力:30"), G("爆发力:25"),
                                      G("训练度:100"), G("饱食度:30"), G("点数:2")}));
  struct Case {
    uint8_t sub;
    std::string body;
    size_t label;
    const char* shown;
    const char* notice;
  } cases[] = {
      {15, Bytes().u16(103).u8(4).u8(3).s, 4, "训练度:103", "训练度上升3"},
      {19, Bytes().u16(103).u8(6).u8(5).s, 6, "点数:5", nullptr},  // no rise, no notice
      {16, Bytes().u8(12).s, 5, "饱食度:12", nullptr},
      {18, Bytes().u8(40).raw(std::string(8, '\x01')).s, 5, "饱食度:40", nullptr},
      {22, Bytes().u8(60).u8(41).u8(31).u8(26).u8(1).s, 0, "力量:60", nullptr},
  };
  for (const Case& c : cases) {
    TakeNotices();
    RecordMessage(c.sub, c.body);
    EXPECT_EQ(m.FLabels[c.label], G(c.shown)) << int(c.sub);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{})
        << int(c.sub);
  }
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kTrainingsToday], 4);
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kGamesToday], 6);
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kThirdTime], 1);
  // A name longer than the record's 16 bytes is cut.
  RecordMessage(20, "abcdefghijklmnopqrst");
  EXPECT_EQ(SharkRecord.Name(), "abcdefghijklmnop");
  // Short bodies raise and leave the record as it was.
  const auto before = SharkRecord.Bytes;
  for (const auto& [sub, body] :
       std::vector<std::pair<uint8_t, std::string>>{{14, std::string(73, '\x05')},
                                                    {15, Bytes().u16(9).u8(1).s},
                                                    {18, Bytes().u8(1).s},
                                                    {22, Bytes().u8(1).u8(2).s}})
    EXPECT_THROW(RecordMessage(sub, body), std::exception) << int(sub);
  EXPECT_EQ(SharkRecord.Bytes, before);
  // The shark is gone: the record is emptied and the window closes.
  RecordMessage(17, {});
  EXPECT_EQ(SharkRecord.SharkId(), 0);
  EXPECT_FALSE(m.Visible);
}

TEST_F(SharkMenuTest, TrainingAndGamesAskAFedAndRestedShark) {
  struct Case {
    uint8_t satiety, trainings, games;
    bool train;
    const char* notice;  // null: the game starts
  } cases[] = {
      {9, 0, 0, true, "鲨鱼肚子饿了，无法进行！"},
      {9, 0, 0, false, "鲨鱼肚子饿了，无法进行！"},
      {10, 10, 0, true, "鲨鱼今天已经很累了，不适宜再训练！"},
      {10, 0, 10, false, "鲨鱼今天已经很累了，不适宜再玩游戏！"},
      {10, 9, 10, true, nullptr},
      {10, 10, 9, false, nullptr},
  };
  for (const Case& c : cases) {
    HaveShark(Record("Fin", c.satiety, 2, 0, 0, {50, 40, 30, 25}, 0, 0, c.trainings, c.games));
    THobb_SharkMenu& m = Menu();
    Sent();
    TakeNotices();
    (c.train ? m.FTrainButton : m.FPlayButton)->OnPress();
    const std::vector<std::string> sent = Sent();
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)});
      EXPECT_TRUE(m.Visible);
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_FALSE(m.Visible);
      ASSERT_FALSE(sent.empty());
      EXPECT_EQ(sent[0], Request(c.train ? "\x09" : "\x0D"));
      EXPECT_EQ(qel_SceneCtrl->FGameNo, c.train ? 57 : 58);
    }
  }
}

TEST_F(SharkMenuTest, FeedingAsksFirstPlaysOnceAndIsIgnoredWhilePlaying) {
  HaveShark(Record("Fin", 30, 3, 0, 0));
  THobb_SharkMenu& m = Menu();
  EXPECT_EQ(m.FKindPicture, UiPicIndex("HobbS1"));
  m.FFeedButton->OnPress();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("喂食一次需花费10000两。"));
  Answer(false);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(m.FFeeding->Running);
  m.FFeedButton->OnPress();
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x0C")});
  EXPECT_TRUE(m.FFeeding->Running);
  EXPECT_EQ(m.FFeeding->X, m.Left + 97);
  m.FFeedButton->OnPress();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  // Sixteen frames at 200 ms, played once.
  for (int i = 0; i < 40 && m.FFeeding->Running; ++i) {
    qel_NowTime += 201;
    m.Paint();
  }
  EXPECT_FALSE(m.FFeeding->Running);
}

TEST_F(SharkMenuTest, RenamingRefusesForbiddenAndEmptyNamesAndAbandoningClosesTheWindow) {
  sampledata::WriteDirtyWordFile(dir_.str() + "words.dat", {G("坏蛋")});
  DGL_DirtyWord words;
  ASSERT_TRUE(words.LoadFromFile(dir_.str() + "words.dat"));
  qel_DirtyWord = &words;
  HaveShark(Record("Fin", 30, 1, 0, 0));
  THobb_SharkMenu& m = Menu();
  m.FRenameButton->OnPress();
  Type(G("大坏蛋"));
  EXPECT_TRUE(qel_MessageForm->FShowing);
  qel_MessageForm->CloseClick();
  m.FRenameButton->OnPress();
  Type("");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("输入错误")});
  EXPECT_TRUE(Sent().empty());
  m.FRenameButton->OnPress();
  Type("Jaws");
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x10Jaws")});

  m.FAbandonButton->OnPress();
  Answer(false);
  EXPECT_TRUE(m.Visible);
  m.FAbandonButton->OnPress();
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x11")});
  EXPECT_FALSE(m.Visible);
}

TEST_F(SharkMenuTest, SharkItemsAreUsedWithARightClickAndTheResultRemovesOrFreesThem) {
  Give(kTonic, 3, 9);
  Give(kFood, 1, 7, 0, 2);
  Give(kFood, 2, 7);
  Give(kFood, 0, 7, 0, 3);
  HaveShark(Record("Fin", 30, 1, 0, 0));
  THobb_SharkMenu& m = Menu();
  // Listed by code, 54101 first, then in bag order: seven items, two rows.
  ASSERT_EQ(m.FItems.size(), 7u);
  EXPECT_EQ(m.FItems[0].Code, kFood);
  EXPECT_EQ(m.FItems[6].Code, kTonic);
  EXPECT_EQ(m.FItemScroll->Max, 1);
  EXPECT_EQ(m.FItemImages[6]->Picture, kTonic);
  EXPECT_EQ(m.FItemImages[7]->Picture, 0);

  // The tonic: request 0x1C with code, value and grade; hidden until the
  // answer comes.
  m.FItemImages[6]->RightMouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x1C" + ItemText(kTonic, 3, 9))});
  EXPECT_EQ(m.FItemImages[6]->InfoKind, 23);
  EXPECT_EQ(CarriedState(kTonic), 23);
  // Refused (the shark is not hungry): the item is free again.
  Dispatch(172, Bytes().u8(38).u8(1).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("目前鲨鱼还不饿")});
  EXPECT_EQ(m.FItemImages[6]->InfoKind, 0);
  EXPECT_EQ(CarriedState(kTonic), 0);
  // A result with no item in use removes nothing.
  Dispatch(172, Bytes().u8(38).u8(0).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kTonic), 1);
  // Used: the entry leaves the bag and the list is made anew.
  m.FItemImages[6]->RightMouseDown(0, 0, 0);
  Dispatch(172, Bytes().u8(38).u8(0).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kTonic), 0);
  EXPECT_EQ(m.FItems.size(), 6u);
  EXPECT_EQ(m.FItemScroll->Max, 1);
  // A picture past the list does nothing.
  Sent();
  m.FItemImages[11]->RightMouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m.FPendingItem, -1);
  // The time values of 39 and 40; a short one raises.
  Dispatch(172, Bytes().u8(39).raw(std::string(8, '\x07')).s);
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kFirstTime + 7], 7);
  const std::string shortTime(7, '\0');
  TNetMsgReader shortBody(shortTime);
  EXPECT_THROW(m.HandleResult(40, shortBody), ERangeError);
}

// The answer to an item in use may come after the window was closed and
// opened again (the NPC's shark service): it still takes the item out of
// the bag.
TEST_F(SharkMenuTest, AnItemUsedBeforeTheWindowWasOpenedAgainIsRemovedByItsAnswer) {
  Give(kTonic, 3, 9);
  HaveShark(Record("Fin", 30, 1, 0, 0));
  THobb_SharkMenu& m = Menu();
  m.FItemImages[0]->RightMouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x1C" + ItemText(kTonic, 3, 9))});
  m.FCloseButton->OnPress();
  EXPECT_FALSE(m.Visible);
  OpenSharkMenu();
  ASSERT_TRUE(m.Visible);
  Dispatch(172, Bytes().u8(38).u8(0).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kTonic), 0);
  EXPECT_TRUE(m.FItems.empty());
}

TEST_F(SharkMenuTest, PillsOpenThePointsWindowWhoseCancelFreesThemAndWhoseOkUsesThem) {
  Give(kQiankun, 4, 5);
  Give(kResetPill, 6, 8);
  struct Case {
    uint8_t resetTaken, qiankunTaken;
    int tag;
    const char* notice;  // null: the points window opens
    uint8_t mode;
  } cases[] = {
      {1, 0, 1, "你的鲨鱼已经服用过属性重整丹", 0},
      {0, 0, 1, nullptr, 2},
      {0, 10, 2, "你的鲨鱼已经吃过10颗鲨鱼乾坤丹...", 0},
      {0, 9, 2, nullptr, 1},
  };
  for (const Case& c : cases) {
    HaveShark(Record("Fin", 30, 1, 0, 0, {50, 40, 30, 25}, c.resetTaken, c.qiankunTaken));
    THobb_SharkMenu& m = Menu();
    TakeNotices();
    m.FItemImages[static_cast<size_t>(c.tag - 1)]->RightMouseDown(0, 0, 0);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)});
      EXPECT_TRUE(!qel_SharkPoint || !qel_SharkPoint->Visible);
      continue;
    }
    ASSERT_NE(qel_SharkPoint, nullptr);
    EXPECT_TRUE(Points().Visible);
    EXPECT_EQ(Points().FMode, c.mode);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SharkPoint);
    const uint16_t code = c.mode == 2 ? kResetPill : kQiankun;
    EXPECT_EQ(CarriedState(code), 23);
    // Cancelled: the pill is free again and the shark window modal.
    Points().FCancelButton->OnPress();
    EXPECT_FALSE(Points().Visible);
    EXPECT_EQ(CarriedState(code), 0);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &m);
  }
  // The qiankun pill: one point from strength to speed, sent with the
  // pill's text; the success counts the pill.
  THobb_SharkMenu& m = Menu();
  Sent();
  m.FItemImages[1]->RightMouseDown(0, 0, 0);
  Press(Points().FLowerButtons[0]);
  Press(Points().FRaiseButtons[1]);
  Points().FOkButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x1D" + ItemText(kQiankun, 4, 5) +
                                                     Bytes().u8(49).u8(41).u8(30).u8(25).s)});
  Dispatch(172, Bytes().u8(38).u8(0).s);
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kQiankunPills], 10);
  EXPECT_EQ(qel_Role1->CountItemEntries(kQiankun), 0);
}

TEST_F(SharkMenuTest, FreePointsArePlacedAndTakenBackButNeverBelowWhereTheyStarted) {
  HaveShark(Record("Fin", 30, 1, 0, 2, {100, 40, 30, 25}));
  THobb_SharkMenu& m = Menu();
  m.FPointsButton->OnPress();
  THobb_SharkPoint& p = Points();
  EXPECT_EQ(p.FTitle, G("调整属性"));
  EXPECT_EQ(p.FRemaining, 2);
  Press(p.FRaiseButtons[0]);  // at 100: no more
  Press(p.FLowerButtons[1]);  // nothing placed there yet
  EXPECT_EQ(p.FRemaining, 2);
  Press(p.FRaiseButtons[1]);
  Press(p.FLowerButtons[1]);
  EXPECT_EQ(p.FRemaining, 2);
  Sent();
  p.FOkButton->OnPress();  // nothing changed: nothing sent
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(p.Visible);
  m.FPointsButton->OnPress();
  Press(p.FRaiseButtons[2], 3);  // the third finds no point left
  EXPECT_EQ(p.FCurrent[2], 32);
  p.FOkButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Request(Bytes().u8(0x12).u8(100).u8(40).u8(32).u8(25).u8(0).s)});
  // Without free points nothing can be raised.
  RecordMessage(22, Bytes().u8(100).u8(40).u8(32).u8(25).u8(0).s);
  m.FPointsButton->OnPress();
  Press(p.FRaiseButtons[1]);
  EXPECT_EQ(p.FCurrent[1], 40);
  p.FOkButton->OnPress();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SharkMenuTest, PillPointsStayWithinTheAllowanceAndTheBandsAroundTheStart) {
  HaveShark(Record("Fin", 30, 1, 0, 0, {50, 20, 25, 99}));
  Menu();
  // The qiankun pill, allowance 1: a second point cannot be taken, and a
  // point taken but not placed keeps the window open.
  OpenSharkPoint(1, 1, ItemText(kQiankun, 0, 0));
  THobb_SharkPoint& p = Points();
  EXPECT_EQ(p.FTitle, G("鲨鱼乾坤丹"));
  Press(p.FLowerButtons[0]);
  Press(p.FLowerButtons[0]);
  EXPECT_EQ(p.FCurrent[0], 49);
  EXPECT_EQ(p.FRemaining, 1);
  TakeNotices();
  p.FOkButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("尚有点数未分配！")});
  EXPECT_TRUE(p.Visible);
  Press(p.FRaiseButtons[3]);
  Press(p.FLowerButtons[2]);  // placed and taken would make two moved
  EXPECT_EQ(p.FCurrent[2], 25);
  p.FCancelButton->OnPress();

  // The reset pill: strength 50 goes down to 40 and up to 61, speed 100
  // down to 80; stamina 20 stops at the floor, and so does burst 25 (its
  // band would allow 15), which then rises to 34 with the points left.
  RecordMessage(22, Bytes().u8(50).u8(100).u8(20).u8(25).u8(0).s);
  OpenSharkPoint(2, 0, ItemText(kResetPill, 0, 0));
  EXPECT_EQ(p.FTitle, G("属性重整丹"));
  Press(p.FLowerButtons[0], 12);
  EXPECT_EQ(p.FCurrent[0], 40);
  EXPECT_EQ(TakeNotices().back(), G("已达调整限制"));
  Press(p.FLowerButtons[2]);
  Press(p.FLowerButtons[3], 6);
  EXPECT_EQ(p.FCurrent[2], 20);
  EXPECT_EQ(p.FCurrent[3], 20);
  EXPECT_EQ(TakeNotices().back(), G("已达属性下限"));
  Press(p.FLowerButtons[1], 25);
  EXPECT_EQ(p.FCurrent[1], 80);
  EXPECT_EQ(p.FRemaining, 35);
  TakeNotices();
  Press(p.FRaiseButtons[0], 25);
  EXPECT_EQ(p.FCurrent[0], 61);
  EXPECT_EQ(TakeNotices().back(), G("已达调整限制"));
  Press(p.FRaiseButtons[3], 20);
  EXPECT_EQ(p.FCurrent[3], 34);
  EXPECT_EQ(p.FRemaining, 0);
  Sent();
  p.FOkButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("\x1D" + ItemText(kResetPill, 0, 0) +
                                                     Bytes().u8(61).u8(80).u8(20).u8(34).s)});
}

// Drawn on a frame: the kind's picture where the window puts it, and the
// feeding over the values while it plays.
TEST_F(SharkMenuTest, TheWindowDrawsItsKindAndTheFeedingOverTheValues) {
  testsupport::UiPicCache cache(sampledata::MallPictures(), 4000000);
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  const uint16_t blue = sampledata::Rgb565(70, 110, 190), grey = sampledata::Rgb565(120, 130, 150);
  HaveShark(Record("Fin", 30, 1, 0, 0));  // kind 1: "HobbS2", the blue shark
  THobb_SharkMenu& m = Menu();
  const auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, x0, y0, x1, y1, colour);
  };
  // Drawn as the frame draws its windows, the mouse over the kind picture.
  qel_MenuHandler->SetMousePos(m.Left + 200, m.Top + 100);
  qel_MenuHandler->PaintAll();
  EXPECT_EQ(qel_MenuHandler->HoveredWidget(), &m) << "the window takes the mouse between its controls";
  // The body's right half, past the caption, at (139, 45) + (60..110, 45..75).
  const int32_t bx = m.Left + 139 + 60, by = m.Top + 45 + 45;
  EXPECT_EQ(count(bx, by, bx + 50, by + 30, blue), 50 * 30);
  EXPECT_EQ(count(bx, by, bx + 50, by + 30, grey), 0);
  // The first frame's shark swims at (40..130, 110..150) of the frame, which
  // the window puts at (97, 80): over the value column it is not drawn
  // before the feeding.
  const int32_t fx = m.Left + 97 + 90, fy = m.Top + 80 + 115;
  EXPECT_EQ(count(fx, fy, fx + 30, fy + 30, blue), 0);
  m.FeedAnswer(true);
  qel_NowTime += 10;
  qel_MenuHandler->PaintAll();
  EXPECT_EQ(count(fx, fy, fx + 30, fy + 30, blue), 30 * 30);
  // The points window over it draws its own background and takes the mouse.
  m.FPointsButton->OnPress();
  THobb_SharkPoint& p = Points();
  qel_MenuHandler->SetMousePos(p.Left + 4, p.Top + 4);
  surface.Fill(0);
  qel_MenuHandler->PaintAll();
  EXPECT_EQ(qel_MenuHandler->HoveredWidget(), &p);
  EXPECT_LT(count(p.Left, p.Top, p.Left + 40, p.Top + 40, 0), 40 * 40) << "the background";
  qel_BackSurface = saved;
}

}  // namespace shark_menu_tests
