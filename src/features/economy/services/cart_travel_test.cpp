// Coach and ferry travel for a fare: the ticket office opened by a
// station NPC's effect, the boarding window the coaches open for a ticket
// holder, the timetable, and the rules under them (which ticket pays, the
// arrival times).
#include "features/economy/services/cart_travel_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_items.h"
#include "tests/support/ui_pic_cache.h"
#include "world/role/role.h"
#include "world/role/role_records.h"
#include "world/vehicles/carts.h"

namespace cart_travel_tests {

using testsupport::B;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A ticket of a line in the bag: valid from..to for kind persons.
BagEntry Ticket(int route, int from, int to, int kind, uint8_t grade = 0) {
  BagEntry e;
  e.ItemCode = static_cast<uint16_t>(38000 + route);
  e.Value = static_cast<uint16_t>(from << 3 | kind << 8 | to << 11);
  e.Grade = grade;
  return e;
}

BagEntry Pass(uint16_t code) {
  BagEntry e;
  e.ItemCode = code;
  e.Value = 9;
  e.Grade = 2;
  return e;
}

TEST(CartTravelRules, TheCheapestFittingTicketPaysAndAPassStandsIn) {
  const BagEntry single = Ticket(1, 1, 4, 1), group = Ticket(1, 1, 2, 7);
  const BagEntry late = Ticket(1, 2, 9, 1), pass1 = Pass(38101), pass3 = Pass(38103);
  struct Case {
    const char* what;
    std::vector<BagEntry> bag;
    int boarding, wanted;
    bool inTeam;
    int persons;
    uint16_t code;  // 0: nothing found
    uint8_t alight;
  };
  const Case cases[] = {
      // 3 x 2000 x 1 = 6000 beats 1 x 2000 x 7 = 14000.
      {"member alone on the ticket", {group, single}, 1, 2, true, 1, 38001, 0},
      {"first valid stop after boarding", {late}, 1, 3, false, 1, 0, 0},
      {"alone: no group ticket, a pass", {group, pass1}, 1, 2, false, 1, 38101, 2},
      {"alone: only a group ticket", {group}, 1, 2, false, 1, 0, 0},
      {"leader of six needs kind 7", {single, group}, 1, 2, true, 7, 38001 + 0, 0},
      {"leader of six, single only", {single}, 1, 2, true, 7, 0, 0},
      {"the highest pass held", {pass3, pass1}, 1, 6, false, 1, 38103, 6},
      {"another line's ticket", {Ticket(2, 1, 9, 1)}, 1, 2, false, 1, 0, 0},
      {"kind 0 never pays", {Ticket(1, 1, 9, 0)}, 1, 2, true, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const TCartTicketPick p = PickCartTicket(c.bag.data(), static_cast<int>(c.bag.size()), 1,
                                             c.boarding, c.wanted, c.inTeam, c.persons);
    EXPECT_EQ(p.Found, c.code != 0) << c.what;
    EXPECT_EQ(p.Code, c.code) << c.what;
    EXPECT_EQ(p.Alight, c.alight) << c.what;
  }
  // The leader of six boards on the group ticket, an earlier entry winning
  // a tie of cost.
  const std::vector<BagEntry> tie = {Ticket(1, 1, 3, 7, 4), Ticket(1, 1, 3, 7, 5)};
  const TCartTicketPick p = PickCartTicket(tie.data(), 2, 1, 1, 2, true, 7);
  EXPECT_EQ(p.Value, tie[0].Value);
  EXPECT_EQ(p.Grade, 4);
}

TEST(CartTravelRules, TimetablesFollowTheRunAndTheGameHour) {
  // Entry 0 at a land station: the first run of the up line.
  TCartTimetable t = TimetableOfRun(5, 0, 3);
  EXPECT_EQ(t.Title, G("京华上行(丑)"));
  EXPECT_EQ(t.Note, G("(每日的丑时到酉时，每隔一个时辰发一班车)"));
  ASSERT_EQ(t.Stops.size(), 10u);
  EXPECT_EQ(t.Stops[0], G("1.京 城 站"));
  EXPECT_EQ(t.Times[0], G("约 丑时 0 刻"));
  EXPECT_EQ(t.Times[9], G("约 卯时 1 刻"));
  EXPECT_EQ(t.Marked, 8);  // 华山站 is stop 8 of the up line
  // Entry 17: the down line's last run reaches its stops 9 and 10 at 亥.
  t = TimetableOfRun(5, 17, 3);
  EXPECT_EQ(t.Title, G("京衡下行(酉)"));
  EXPECT_EQ(t.Times[8], G("约 亥时 0 刻"));
  EXPECT_EQ(t.Times[9], G("约 亥时 2 刻"));
  // The western lines take the game's double-hour: 子 and 亥 become 丑, 戌
  // stays; a station that shows the earlier run goes back one, 丑 to 丑.
  struct Case {
    int station, entry, hour;
    const char* first;
  };
  const Case western[] = {{5, 18, 0, "约 丑时 2 刻"},  {5, 18, 11, "约 丑时 2 刻"},
                          {5, 18, 10, "约 戌时 2 刻"}, {3, 18, 1, "约 丑时 2 刻"},
                          {3, 18, 5, "约 辰时 2 刻"},  {1, 19, 5, "约 辰时 2 刻"},
                          {5, 19, 5, "约 巳时 2 刻"}};
  for (const Case& c : western) {
    t = TimetableOfRun(c.station, c.entry, c.hour);
    ASSERT_EQ(t.Stops.size(), 12u);
    EXPECT_EQ(t.Times[0], G(c.first)) << c.station << " " << c.entry << " " << c.hour;
  }
  // 西雁下行线: stop 5 at 7 刻 of the base hour, stop 6 at 0 刻 of the next.
  t = TimetableOfRun(5, 19, 4);
  EXPECT_EQ(t.Title, G("西雁下行线"));
  EXPECT_EQ(t.Times[4], G("约 辰时 7 刻"));
  EXPECT_EQ(t.Times[5], G("约 巳时 0 刻"));
  EXPECT_EQ(t.Marked, 0) << "华山站 is not on the western lines";
  // The ferries: quarter lists by port, and 戌's single sailings.
  t = TimetableOfRun(14, 0, 10);
  EXPECT_EQ(t.Times, (std::vector<std::string>{G("约 戌时0刻"), G("约 戌时3刻")}));
  t = TimetableOfRun(14, 1, 0);
  EXPECT_EQ(t.Stops, (std::vector<std::string>{G("1.扬州港"), G("2.赤嵌港")}));
  EXPECT_EQ(t.Times, (std::vector<std::string>{G("约 丑时0,4刻"), G("约 丑时3,7刻")}));
  EXPECT_EQ(TimetableOfRun(16, 0, 4).Times[1], G("约 辰时3,6刻"));
  EXPECT_TRUE(TimetableOfRun(14, 2, 4).Stops.empty());
  EXPECT_TRUE(TimetableOfRun(5, 20, 4).Stops.empty());
  EXPECT_EQ(TimetableRuns(14).size(), 2u);
  ASSERT_EQ(TimetableRuns(1).size(), 20u);
  EXPECT_EQ(TimetableRuns(1)[9], G("京衡下行线(丑)"));
}

class CartTravelTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The fixture's role id is one of the staff's, whom the ticket
    // counters do not serve: a player's id, as the login would give.
    qel_Role1->FRoleId = 20001;
    items.Add(38001).Price = 100;
    items.Add(38006).Price = 300;
  }
  void TearDown() override {
    Frame();
    GameStageFixture::TearDown();
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    for (Tqel_Form* w : {static_cast<Tqel_Form*>(Morv_CartTicket1),
                         static_cast<Tqel_Form*>(Morv_CartGoal1),
                         static_cast<Tqel_Form*>(Morv_CartSchedule1)})
      if (w) w->PaintAndHitTest(*qel_MenuHandler);
  }
  // The station NPC's effect: service 5 (tickets) or 6 (timetable).
  void StationEffect(int service, int station) {
    TPelk_Effect& e = qel_SceneCtrl->AddEffect(nullptr);
    e.FType = 27;
    e.FValueA = service;
    e.FValueB = station;
    qel_SceneCtrl->Tick();
    Frame();
  }
  // A press on row n of a plain drop-down, as the window manager hands it.
  static void PickRow(TCartRowsPop& pop, int n) {
    pop.MouseDown(0, pop.Left + 20, pop.Top + 10 + 20 * n + 5);
  }
  static void PickStop(TCartStopsPop& pop, int n) {
    pop.MouseDown(0, pop.Left + 20, pop.Top + 10 + 20 * (n - pop.TopIndex) + 5);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  testsupport::TestItems items;
};

TEST_F(CartTravelTest, TheTicketOfficeSellsTheStationsLinesAndSendsThePurchase) {
  qel_Role1->FMoney = 100000;
  StationEffect(5, 1);
  ASSERT_NE(Morv_CartTicket1, nullptr);
  TMorv_CartTicket& w = *Morv_CartTicket1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FStationName, G("京城站"));
  EXPECT_EQ(w.FNameOffset, (167 - 8 * 6) / 2);
  // A second effect while it is open makes no second window.
  StationEffect(5, 2);
  EXPECT_EQ(Morv_CartTicket1, &w);
  EXPECT_EQ(w.FStation, 1);
  ASSERT_EQ(w.FRouteList->FRows.size(), 4u);
  PickRow(*w.FRouteList, 0);
  ASSERT_EQ(w.FDestinationList->FStops.size(), 9u);
  EXPECT_EQ(w.FDestinationList->FStops.front(), G("扬 州 站"));
  EXPECT_EQ(w.FDestinationList->FStops.back(), G("京 城 站"));
  EXPECT_EQ(w.FPassengerList->FRows,
            (std::vector<std::string>{G("个人票"), G("七人团体票")}));
  // Scrolled to the last stop (six rows show at a time).
  w.FDestinationList->ScrollDown();
  w.FDestinationList->ScrollDown();
  w.FDestinationList->ScrollDown();
  PickStop(*w.FDestinationList, 8);
  EXPECT_EQ(w.FPrice, 0) << "no price before the ticket kind";
  PickRow(*w.FPassengerList, 0);
  EXPECT_EQ(w.FPrice, 900);
  PickRow(*w.FPassengerList, 1);
  EXPECT_EQ(w.FPrice, 6300) << "the group ticket costs seven times as much";
  // A new line empties the stop and the price, the ticket kind stays.
  PickRow(*w.FRouteList, 1);
  EXPECT_EQ(w.FDestinationList->SelectedRow, -1);
  EXPECT_EQ(w.FPrice, 0);
  EXPECT_EQ(w.FPassengerList->FSelected, 1);
  PickRow(*w.FRouteList, 0);
  PickStop(*w.FDestinationList, 0);
  PickRow(*w.FPassengerList, 0);
  w.FBuyButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 5, 1, 1, 2, 1})});
  Frame();
  EXPECT_EQ(Morv_CartTicket1, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);

  // The last stop of the up line from 京城站: boarding 1, alighting 10.
  StationEffect(5, 1);
  PickRow(*Morv_CartTicket1->FRouteList, 0);
  for (int i = 0; i < 3; ++i) Morv_CartTicket1->FDestinationList->ScrollDown();
  PickStop(*Morv_CartTicket1->FDestinationList, 8);
  PickRow(*Morv_CartTicket1->FPassengerList, 0);
  Morv_CartTicket1->Buy();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 5, 1, 1, 10, 1})});
  Frame();

  // The ferry ports: 扬州港 sells both ferries, 赤嵌港 one, single
  // tickets only.
  StationEffect(5, 14);
  ASSERT_EQ(Morv_CartTicket1->FRouteList->FRows.size(), 2u);
  PickRow(*Morv_CartTicket1->FRouteList, 1);
  EXPECT_EQ(Morv_CartTicket1->FPassengerList->FRows, std::vector<std::string>{G("个人票")});
  PickStop(*Morv_CartTicket1->FDestinationList, 1);
  PickRow(*Morv_CartTicket1->FPassengerList, 0);
  Morv_CartTicket1->Buy();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 5, 6, 1, 3, 1})});
  Frame();
  StationEffect(5, 15);
  ASSERT_EQ(Morv_CartTicket1->FRouteList->FRows, std::vector<std::string>{G("扬州赤嵌线")});
  PickRow(*Morv_CartTicket1->FRouteList, 0);
  EXPECT_EQ(Morv_CartTicket1->FDestinationList->FStops, std::vector<std::string>{G("扬州港")});
  PickStop(*Morv_CartTicket1->FDestinationList, 0);
  PickRow(*Morv_CartTicket1->FPassengerList, 0);
  EXPECT_EQ(Morv_CartTicket1->FPrice, 300);
  Morv_CartTicket1->Buy();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 5, 6, 2, 3, 1})});
}

TEST_F(CartTravelTest, TheTicketOfficeRefusesWithItsNoticesAndClosesAfterEachBuy) {
  // A cave station: the up line does not stop there; the earlier choices
  // stay.
  StationEffect(5, 6);
  TMorv_CartTicket* w = Morv_CartTicket1;
  ASSERT_NE(w, nullptr);
  PickRow(*w->FRouteList, 2);
  PickStop(*w->FDestinationList, 0);
  TakeNotices();
  PickRow(*w->FRouteList, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("本站无售此路线的票")});
  EXPECT_EQ(w->FRoute, 3);
  EXPECT_EQ(w->FDestinationList->SelectedRow, 0);
  w->FCancelButton->OnPress();
  Frame();
  EXPECT_EQ(Morv_CartTicket1, nullptr);
  EXPECT_TRUE(Sent().empty());
  // A number that names no station (266 is not station 10) sells nothing.
  StationEffect(5, 266);
  ASSERT_NE(Morv_CartTicket1, nullptr);
  EXPECT_EQ(Morv_CartTicket1->FStation, 0);
  PickRow(*Morv_CartTicket1->FRouteList, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("本站无售此路线的票")});
  Morv_CartTicket1->CloseWindow();
  Frame();

  struct Step {
    int route, stop, kind;
    uint32_t money;
    const char* notice;
  };
  // The money equal to the fare is enough: 100 x 1 stop.
  const Step steps[] = {{-1, -1, -1, 0, "请选择路线"},    {0, -1, -1, 0, "请选择讫站"},
                        {0, 0, -1, 0, "请选择人数"},      {0, 0, 0, 99, "钱不够"},
                        {0, 0, 0, 100, nullptr}};
  for (const Step& s : steps) {
    StationEffect(5, 5);
    ASSERT_NE(Morv_CartTicket1, nullptr);
    TMorv_CartTicket& t = *Morv_CartTicket1;
    if (s.route >= 0) PickRow(*t.FRouteList, s.route);
    if (s.stop >= 0) PickStop(*t.FDestinationList, s.stop);
    if (s.kind >= 0) PickRow(*t.FPassengerList, s.kind);
    qel_Role1->FMoney = s.money;
    TakeNotices();
    t.FBuyButton->OnPress();
    Frame();
    EXPECT_EQ(Morv_CartTicket1, nullptr) << "closed after every buy";
    if (s.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(s.notice)});
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 5, 1, 8, 9, 1})});
    }
  }
}

TEST_F(CartTravelTest, BoardingPaysWithTheBestTicketAndSetsThePendingBoarding) {
  ASSERT_NE(qel_CartGoalService, nullptr) << "the game stage installs the boarding window";
  ASSERT_NE(qel_CartManager, nullptr);
  qel_Role1->SetBagEntry(3, 0, 38001, Ticket(1, 1, 9, 7).Value, 0);
  qel_Role1->SetBagEntry(3, 1, 38001, Ticket(1, 2, 10, 1).Value, 3);
  // The up line's coach 108 stands at 华山站 (stop 8).
  CartGoal().OpenDestinationWindow(108, 1, 5);
  ASSERT_NE(Morv_CartGoal1, nullptr);
  TMorv_CartGoal& w = *Morv_CartGoal1;
  EXPECT_TRUE(CartGoal().DestinationWindowOpen());
  EXPECT_EQ(w.FBoardingName, G("华 山 站"));
  EXPECT_EQ(w.FList->FStops, (std::vector<std::string>{G("外国市集"), G("京 城 站")}));
  // OK without a stop closes and sends nothing.
  w.FOkButton->OnPress();
  Frame();
  EXPECT_EQ(Morv_CartGoal1, nullptr);
  EXPECT_TRUE(Sent().empty());

  CartGoal().OpenDestinationWindow(108, 1, 5);
  PickStop(*Morv_CartGoal1->FList, 1);
  Morv_CartGoal1->FOkButton->OnPress();
  // Alone, the single ticket (valid 2..10) pays; the group ticket never.
  const uint16_t value = Ticket(1, 2, 10, 1).Value;
  EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 1, 108, 0, 5, 0x71, 0x94,
                                                static_cast<uint8_t>(value & 0xFF),
                                                static_cast<uint8_t>(value >> 8), 3})});
  EXPECT_TRUE(qel_CartManager->FBoardPending);
  Frame();
  EXPECT_EQ(Morv_CartGoal1, nullptr);
  qel_CartManager->FBoardPending = false;

  // No fitting ticket: the pass pays and names the stop; without it, the
  // notice.
  qel_Role1->SetBagEntry(3, 1, 0, 0, 0);
  qel_Role1->SetBagEntry(3, 1, 38104, 0, 1);
  CartGoal().OpenDestinationWindow(108, 1, 5);
  PickStop(*Morv_CartGoal1->FList, 0);
  Morv_CartGoal1->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({153, 1, 108, 0, 5, 0xD8, 0x94, 0, 0, 1, 9})});
  Frame();
  qel_Role1->SetBagEntry(3, 1, 0, 0, 0);
  TakeNotices();
  CartGoal().OpenDestinationWindow(108, 1, 5);
  PickStop(*Morv_CartGoal1->FList, 0);
  Morv_CartGoal1->OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("身上无符合的票")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CartTravelTest, TheTimetableShowsAChosenRunAndScrollsItsRows) {
  StationEffect(6, 5);
  ASSERT_NE(Morv_CartSchedule1, nullptr);
  TMorv_CartSchedule& w = *Morv_CartSchedule1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_FALSE(w.FRunShown);
  EXPECT_EQ(w.FRunList->FEntries.size(), 20u);
  // Page 2 of the run list holds entries 10..19; its first is 京衡下行(寅).
  w.FRunList->FPageDown->OnPress();
  w.FRunList->FPageDown->OnPress();
  EXPECT_EQ(w.FRunList->FPage, 1);
  w.FRunList->MouseDown(0, w.FRunList->Left + 10, w.FRunList->Top + 10 + 5);
  EXPECT_TRUE(w.FRunShown);
  EXPECT_EQ(w.FTable.Title, G("京衡下行(寅)"));
  EXPECT_EQ(w.FTable.Marked, 3);
  EXPECT_EQ(w.FRows, 10);
  EXPECT_EQ(w.FShownRows, 7);
  // Ten rows scroll by three at most; the thumb follows.
  for (int i = 0; i < 5; ++i) w.FDownButton->OnPress();
  EXPECT_EQ(w.FScrollOffset, 3);
  EXPECT_EQ(w.FThumb->Top, w.Height - 50);
  w.FUpButton->OnPress();
  EXPECT_EQ(w.FScrollOffset, 2);
  // A press below the last entry of the page picks nothing.
  w.FRunList->MouseDown(0, w.FRunList->Left + 10, w.FRunList->Top + 10 + 18 * 9 + 5);
  w.FCloseButton->OnPress();
  Frame();
  EXPECT_EQ(Morv_CartSchedule1, nullptr);

  // A ferry port shows its ferry at once, its own stop marked, and two
  // rows do not scroll.
  StationEffect(6, 15);
  ASSERT_NE(Morv_CartSchedule1, nullptr);
  EXPECT_TRUE(Morv_CartSchedule1->FRunShown);
  EXPECT_EQ(Morv_CartSchedule1->FTable.Title, G("扬州艋舯线"));
  EXPECT_EQ(Morv_CartSchedule1->FTable.Marked, 2);
  Morv_CartSchedule1->ScrollDown();
  EXPECT_EQ(Morv_CartSchedule1->FScrollOffset, 0);
  Morv_CartSchedule1->FRunList->MouseDown(0, Morv_CartSchedule1->FRunList->Left + 10,
                                          Morv_CartSchedule1->FRunList->Top + 10 + 18 * 2 + 5);
  EXPECT_EQ(Morv_CartSchedule1->FTable.Title, G("扬州艋舯线")) << "an empty row picks nothing";
}

// Drawn on a frame: the chosen line in cyan, the stop row under the mouse
// green on red, the own station's timetable row in red.
TEST_F(CartTravelTest, PaintShowsTheChoicesTheHoveredStopAndTheOwnStation) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, x0, y0, x1, y1, colour);
  };
  StationEffect(5, 1);
  ASSERT_NE(Morv_CartTicket1, nullptr);
  TMorv_CartTicket& w = *Morv_CartTicket1;
  PickRow(*w.FRouteList, 0);
  w.FDestinationList->ShowAt(w.FDestinationList->Left, w.FDestinationList->Top);
  qel_MenuHandler->ProcessQueues();
  qel_MenuHandler->MouseX = w.FDestinationList->Left + 30;
  qel_MenuHandler->MouseY = w.FDestinationList->Top + 10 + 20 + 5;
  w.PaintAndHitTest(*qel_MenuHandler);
  w.FDestinationList->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(count(w.Left + 76, w.Top + 153, w.Left + 204, w.Top + 173, 0x07FF), 0);
  const TCartStopsPop& list = *w.FDestinationList;
  EXPECT_GT(count(list.Left + 15, list.Top + 30, list.Left + 130, list.Top + 46, 0xF800), 0);
  EXPECT_GT(count(list.Left + 15, list.Top + 30, list.Left + 130, list.Top + 46, 0x07E0), 0);
  EXPECT_EQ(count(list.Left + 15, list.Top + 10, list.Left + 110, list.Top + 26, 0xF800), 0);
  w.CloseWindow();
  Frame();

  StationEffect(6, 5);
  TMorv_CartSchedule& s = *Morv_CartSchedule1;
  s.ShowRun(0);
  surface.Fill(0);
  s.PaintAndHitTest(*qel_MenuHandler);
  // 华山站 is the eighth stop: beyond the seven rows shown until scrolled.
  EXPECT_EQ(count(s.Left + 15, s.Top + 160, s.Left + 130, s.Top + 335, 0xF800), 0);
  s.ScrollDown();
  surface.Fill(0);
  s.PaintAndHitTest(*qel_MenuHandler);
  const int32_t y = s.Top + 160 + 25 * 6;
  EXPECT_GT(count(s.Left + 15, y, s.Left + 130, y + 16, 0xF800), 0);
  EXPECT_EQ(count(s.Left + 15, y - 25, s.Left + 130, y - 9, 0xF800), 0);
  qel_BackSurface = saved;
}

}  // namespace cart_travel_tests
