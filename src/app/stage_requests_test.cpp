// The stage's request operations, the movement throttle on a stepped frame
// clock and the name-character tests. Request bodies are read back from the
// link's queues and compared byte for byte with the request catalogue; only
// the check byte's value comes from the link's key schedule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "gui/text/qel_chinese_fonts.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"
#include "world/man/man_manager.h"
#include "world/role/race_checkpoints.h"
#include "world/role/role.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"

namespace {

using testsupport::Bytes;

std::string S(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

constexpr uint32_t kStart = 500000;

class StageRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    qel_NowTime = kStart;
    ResetLinkServices();
    LinkServices().NowTime = [] { return qel_NowTime; };
    qel_MenuHandler = &menu_;
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->LeaveNewsStage();  // the login stage creates the request builder
    stage_->FOwnRoleId = 7;
    stage_->FNextStage = kStageGame;
    stage_->LeaveStage();
    ASSERT_EQ(stage_->Stage(), kStageGame);
    // The game stage made the man list with the own man.
    ASSERT_NE(qel_Mans, nullptr);
    Place(100, 100);
    ASSERT_NE(qel_MsgSender, nullptr);
    ASSERT_NE(qel_Commute, nullptr);
    qel_MsgSender->ResetLastTarget();  // the first walk carries distance 0
    Sent();
  }
  void TearDown() override {
    qel_ControlForm = nullptr;
    stage_.reset();
    qel_StageCtrl = nullptr;
    qel_MenuHandler = nullptr;
    ResetLinkServices();
  }

  void Place(int32_t x, int32_t y) {
    qel_Mans->MyRole->FX = x;
    qel_Mans->MyRole->FY = y;
  }
  // Takes what the link queued, before a frame's pump could frame it.
  void Collect() {
    for (auto* q : {&qel_Commute->FPriorityQueue, &qel_Commute->FNormalQueue}) {
      for (auto& b : *q) got_.push_back(b);
      q->clear();
    }
  }
  // Every body queued since the last call, in queue order.
  std::vector<std::string> Sent() {
    Collect();
    std::vector<std::string> out = std::move(got_);
    got_.clear();
    return out;
  }
  uint8_t Ck(uint8_t code, uint64_t sum) { return qel_Commute->KeySchedule().CheckByte(code, sum); }
  // Request 6 as the catalogue lays it out.
  std::string Walk(int32_t fx, int32_t fy, int32_t tx, int32_t ty, uint32_t d) {
    return Bytes()
        .u8(6)
        .u16(fx)
        .u16(fy)
        .u16(tx)
        .u16(ty)
        .u16(d)
        .u8(Ck(6, uint64_t(tx) + uint64_t(ty)))
        .s;
  }
  // Steps the frame clock and runs one frame of the game stage.
  void FrameAt(uint32_t t) {
    Collect();
    qel_NowTime = t;
    stage_->Tick();
  }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  std::vector<std::string> got_;
};

using Bodies = std::vector<std::string>;

// --- movement throttle

TEST_F(StageRequestsTest, TwoTargetsAHundredMsApartAfterAQuietPeriod) {
  stage_->RequestMove(300, 200);
  EXPECT_EQ(Sent(), Bodies{Walk(100, 100, 300, 200, 0)});  // at once, from the own position
  qel_NowTime = kStart + 100;
  stage_->RequestMove(310, 210);
  EXPECT_TRUE(Sent().empty());  // held
  FrameAt(kStart + 300);
  FrameAt(kStart + 600);  // 600 ms is not yet more than 600
  EXPECT_TRUE(Sent().empty());
  Place(130, 140);  // the man walked on meanwhile (50 pixels)
  FrameAt(kStart + 601);
  EXPECT_EQ(Sent(), Bodies{Walk(130, 140, 310, 210, 50)});  // from the own position then
  FrameAt(kStart + 1300);
  FrameAt(kStart + 2000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(stage_->FLastWalkTime, kStart + 601);
}

// On the race map a walk goes out as the race move (155 sub 45); inside a
// checkpoint's area the own position follows with the checkpoint's number
// (155 sub 44) and the next checkpoint becomes the target; at the finish,
// while the run is under way, the finish request (155 sub 43) ends it.
TEST_F(StageRequestsTest, OnTheRaceMapWalksPassTheCheckpointsAndTheFinish) {
  auto move = [](int32_t ax, int32_t ay, int32_t tx, int32_t ty) {
    return Bytes().u8(155).u8(45).u16(ax).u16(ay).u16(tx).u16(ty).s;
  };
  qel_Mans->MyRole->SetMap(6457);
  qel_Role1->FRaceRoute = 1;
  qel_Role1->FRaceCheckpoint = 1;  // at (7392, 2352) on the first route
  Place(7000, 2000);  // outside its area
  stage_->RequestMove(7100, 2100);
  EXPECT_EQ(Sent(), Bodies{move(7000, 2000, 7100, 2100)});
  Place(7312, 2292);  // the area's top left corner
  qel_NowTime += 700;
  stage_->RequestMove(7500, 2400);
  EXPECT_EQ(Sent(), (Bodies{move(7312, 2292, 7500, 2400), move(7312, 2292, 7500, 2400),
                            Bytes().u8(155).u8(44).u16(1).s}));
  EXPECT_EQ(qel_Role1->FRaceCheckpoint, 2);

  const int last = RaceRouteLength(1);
  const RaceCheckpoint& finish = RaceCheckpointAt(1, last);
  ASSERT_EQ(finish.Picture, 0);
  qel_Role1->FRaceCheckpoint = static_cast<uint8_t>(last);
  Place(finish.X + 242, finish.Y + 155);  // the finish area's far corner
  qel_Role1->FRaceStarted = 0;  // no run under way: no finish
  qel_NowTime += 700;
  stage_->RequestMove(finish.X, finish.Y);
  EXPECT_EQ(Sent(), Bodies{move(finish.X + 242, finish.Y + 155, finish.X, finish.Y)});
  qel_Role1->FRaceStarted = 1;
  qel_NowTime += 700;
  stage_->RequestMove(finish.X + 1, finish.Y);
  const std::string m = move(finish.X + 242, finish.Y + 155, finish.X + 1, finish.Y);
  EXPECT_EQ(Sent(), (Bodies{m, m, Bytes().u8(155).u8(43).s}));
  EXPECT_EQ(qel_Role1->FRaceStarted, 0);
}

TEST_F(StageRequestsTest, FiveTargetsWithinFiveHundredMsGiveTwoRequests) {
  const int32_t xs[5] = {300, 320, 340, 360, 380};
  const uint32_t ts[5] = {0, 100, 200, 300, 500};
  for (int i = 0; i < 5; ++i) {
    qel_NowTime = kStart + ts[i];
    stage_->RequestMove(xs[i], 250);
    FrameAt(kStart + ts[i] + 20);
  }
  EXPECT_EQ(Sent(), Bodies{Walk(100, 100, 300, 250, 0)});
  FrameAt(kStart + 620);
  EXPECT_EQ(Sent(), Bodies{Walk(100, 100, 380, 250, 0)});  // only the fifth target survives
  FrameAt(kStart + 1400);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StageRequestsTest, ATargetAfterTheSlotWhileOneIsHeldStartsAtTheHeldTarget) {
  stage_->RequestMove(300, 200);
  qel_NowTime = kStart + 100;
  stage_->RequestMove(310, 210);
  EXPECT_EQ(Sent().size(), 1u);
  qel_NowTime = kStart + 700;  // no frame ran in between
  stage_->RequestMove(400, 220);
  EXPECT_EQ(Sent(), Bodies{Walk(310, 210, 400, 220, 0)});
  EXPECT_EQ(stage_->FMovePending, 0);
  EXPECT_EQ(stage_->FMoveHeldX, -1);
  FrameAt(kStart + 700);  // the flush of the same frame finds nothing
  FrameAt(kStart + 1500);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StageRequestsTest, ClearingTheHeldTargetBeforeItsSlotSendsNothing) {
  stage_->RequestMove(300, 200);
  qel_NowTime = kStart + 100;
  stage_->RequestMove(310, 210);
  Sent();
  stage_->ClearPendingMove();
  EXPECT_EQ(stage_->FMovePending, 0);
  EXPECT_EQ(stage_->FMoveHeldX, -1);
  FrameAt(kStart + 700);
  FrameAt(kStart + 1500);
  EXPECT_TRUE(Sent().empty());
  // The next target starts from the own position, not from the dropped one.
  qel_NowTime = kStart + 1600;
  stage_->RequestMove(320, 230);
  EXPECT_EQ(Sent(), Bodies{Walk(100, 100, 320, 230, 0)});
}

TEST_F(StageRequestsTest, TheStandPositionRequestDropsTheHeldTarget) {
  stage_->RequestMove(300, 200);
  qel_NowTime = kStart + 100;
  stage_->RequestMove(310, 210);
  Sent();
  stage_->SendStandPosition(305, 205, 3);
  EXPECT_EQ(Sent(), Bodies{Bytes().u8(7).u8(1).u16(305).u16(205).u8(3).u8(Ck(7, 305 + 205)).s});
  EXPECT_EQ(stage_->FMovePending, 0);
  FrameAt(kStart + 800);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StageRequestsTest, PositionsOutsideSixteenBitsRaiseAndNothingIsSentOrHeld) {
  const std::pair<int32_t, int32_t> outside[] = {{-1, 0}, {0, -1}, {65536, 0}, {0, 65536}};
  for (auto [x, y] : outside) EXPECT_THROW(stage_->RequestMove(x, y), ERangeError) << x << "," << y;
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(stage_->FMovePending, 0);
  EXPECT_EQ(stage_->FLastWalkTime, 0u);

  // The own man outside: nothing leaves, nothing is held.
  Place(70000, 100);
  EXPECT_THROW(stage_->RequestMove(300, 200), ERangeError);
  Place(100, -5);
  EXPECT_THROW(stage_->RequestMove(300, 200), ERangeError);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(stage_->FMovePending, 0);

  // The edges themselves are values of 16 bits.
  Place(65535, 0);
  stage_->RequestMove(0, 65535);
  EXPECT_EQ(Sent(), Bodies{Walk(65535, 0, 0, 65535, 0)});

  // Within the slot: a bad target leaves the held one as it was.
  qel_NowTime = kStart + 100;
  stage_->RequestMove(10, 20);
  EXPECT_THROW(stage_->RequestMove(70000, 20), ERangeError);
  EXPECT_EQ(stage_->FMoveFlushX, 10);
  EXPECT_EQ(stage_->FMoveFlushY, 20);

  // The flush checks the own position before it sends.
  Place(-1, 0);
  qel_NowTime = kStart + 700;
  EXPECT_THROW(stage_->FlushPendingMove(), ERangeError);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(stage_->FMovePending, 1);
  Place(40, 50);
  stage_->FlushPendingMove();
  EXPECT_EQ(Sent(), Bodies{Walk(40, 50, 10, 20, uint32_t(std::sqrt(65495.0 * 65495 + 50 * 50)))});

  EXPECT_THROW(stage_->SendStandPosition(-1, 0, 0), ERangeError);
  EXPECT_THROW(stage_->SendSdChangeScene(12, 0, 65536, 0), ERangeError);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StageRequestsTest, WithoutAnOwnManNothingWalks) {
  qel_Mans = nullptr;
  stage_->RequestMove(300, 200);
  FrameAt(kStart + 1000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(stage_->FMovePending, 0);
}

// --- chat and other requests

TEST_F(StageRequestsTest, RequestBodiesFollowTheCatalogue) {
  LoadItemTableFromData(nullptr, nullptr, nullptr);
  BuildItemCodeIndex();
  Tqel_ControlForm bar;
  Tqel_Editor editor;
  bar.FChatEditor = &editor;
  qel_ControlForm = &bar;
  const std::string l1 = S({0x0C, 0x5A, 1, 2, 3}), l2 = S({0x0D, 0x5A, 4, 5, 6});
  editor.SetText("look " + std::string(1, '\0') + l1 + " and " + std::string(1, '\0') + l2);
  ASSERT_EQ(editor.LinkCount, 2);
  const std::string block = std::string(1, '\x02') + l1 + l2;
  const std::string text = "hi";
  qel_Commute->FUseReconnectSocket = true;  // the scene change's serial is 1

  struct Row {
    const char* name;
    std::function<void()> send;
    std::string body;
  };
  const uint32_t ids[3] = {0x11223344, 0x55667788, 0x01020304};
  const std::vector<Row> rows = {
      {"world", [&] { stage_->SendWorldChat(text); }, Bytes().u8(2).u8(1).raw(block).raw(text).s},
      {"immortal", [&] { stage_->SendImmortalChat(text); },
       Bytes().u8(2).u8(2).raw(block).raw(text).s},
      {"sect", [&] { stage_->SendSectChat(text); }, Bytes().u8(2).u8(4).raw(block).raw(text).s},
      {"org", [&] { stage_->SendOrgChat(text); }, Bytes().u8(2).u8(5).raw(block).raw(text).s},
      {"team", [&] { stage_->SendTeamChat(text); }, Bytes().u8(2).u8(6).raw(block).raw(text).s},
      {"flower", [&] { stage_->SendFlowerChat(text); },
       Bytes().u8(2).u8(11).raw(block).raw(text).s},
      {"lantern", [&] { stage_->SendLanternChat(text); },
       Bytes().u8(2).u8(13).raw(block).raw(text).s},
      {"whisper", [&] { stage_->SendWhisper(0xA1B2C3D4, text); },
       Bytes().u8(3).u32(0xA1B2C3D4).raw(block).raw(text).s},
      {"guest", [&] { stage_->SendGuestChat(text); }, Bytes().u8(199).u8(4).raw(text).s},
      {"nearby 0", [&] { stage_->SendNearbyChat(0, nullptr, text); },
       Bytes().u8(4).u8(0).raw(block).raw(text).s},
      {"nearby 3", [&] { stage_->SendNearbyChat(3, ids, text); },
       Bytes().u8(4).u8(3).u32(0x11223344).u32(0x55667788).u32(0x01020304).raw(block).raw(text).s},
      {"help call", [&] { stage_->SendHelpCall(2, ids); },
       Bytes().u8(109).u8(2).u32(0x11223344).u32(0x55667788).s},
      {"help call 0", [&] { stage_->SendHelpCall(0, nullptr); }, Bytes().u8(109).u8(0).s},
      {"nickname", [&] { stage_->SendNicknameChange("nick"); }, Bytes().u8(19).raw("nick").s},
      {"logout", [&] { stage_->SendLogoutRequest(); }, Bytes().u8(5).s},
      {"stand", [&] { stage_->SendStandPosition(400, 500, 6); },
       Bytes().u8(7).u8(1).u16(400).u16(500).u8(6).u8(Ck(7, 400 + 500)).s},
      {"scene change", [&] { stage_->SendSdChangeScene(1203, 640, 65535, 2); },
       Bytes().u8(8).u32(1).u16(1203).u16(640).u16(65535).u8(2).u8(Ck(8, 640 + 65535 + 1)).s},
  };
  for (const Row& r : rows) {
    r.send();
    EXPECT_EQ(Sent(), Bodies{r.body}) << r.name;
  }
}

TEST_F(StageRequestsTest, ChatWithoutLinksCarriesTheCountZero) {
  // No control bar, then a bar whose editor holds no links.
  stage_->SendNearbyChat(0, nullptr, "yo");
  EXPECT_EQ(Sent(), Bodies{Bytes().u8(4).u8(0).u8(0).raw("yo").s});
  stage_->SendWorldChat("yo");
  EXPECT_EQ(Sent(), Bodies{Bytes().u8(2).u8(1).u8(0).raw("yo").s});
  Tqel_ControlForm bar;
  Tqel_Editor editor;
  editor.SetText("plain");
  bar.FChatEditor = &editor;
  qel_ControlForm = &bar;
  stage_->SendNearbyChat(0, nullptr, "yo");
  EXPECT_EQ(Sent(), Bodies{Bytes().u8(4).u8(0).u8(0).raw("yo").s});
  stage_->SendWhisper(9, "yo");
  EXPECT_EQ(Sent(), Bodies{Bytes().u8(3).u32(9).u8(0).raw("yo").s});
}

// --- name characters

// --- what the link reads of the own man

// Aboard a boat (the sea message that marks the men aboard names the own
// man), the pump lets the whole normal queue go in one frame; ashore, one
// rate-limited request leaves a frame.
TEST_F(StageRequestsTest, AboardABoatTheWholeNormalQueueLeavesInOneFrame) {
  for (int i = 0; i < 3; ++i) qel_MsgSender->SendCode43();
  qel_NowTime = kStart + 20;
  stage_->Tick();
  EXPECT_EQ(qel_Commute->FNormalQueue.size(), 2u);
  stage_->DispatchMessage(186, Bytes().u8(82).u32(7).u8(1).s);
  ASSERT_EQ(qel_Mans->MyRole->FOnBoat, 1);
  for (int i = 0; i < 3; ++i) qel_MsgSender->SendCode43();
  qel_NowTime = kStart + 40;
  stage_->Tick();
  EXPECT_TRUE(qel_Commute->FNormalQueue.empty());
  stage_->DispatchMessage(186, Bytes().u8(82).u32(7).u8(0).s);
  for (int i = 0; i < 2; ++i) qel_MsgSender->SendCode43();
  qel_NowTime = kStart + 60;
  stage_->Tick();
  EXPECT_EQ(qel_Commute->FNormalQueue.size(), 1u);
}

TEST_F(StageRequestsTest, MaskNameChars) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"ab>", "ab>"},
      {"a b", "a$b"},
      {std::string("a\0b", 3), "a!b"},
      {S({0xA4, 0x40, 'x'}), S({0xA4, 0x40, 'x'})},  // a valid Big5 character stays
      {S({0xA1, 0x40}), "!&"},                       // forbidden: lead 161, trail 64
      {S({0xFF, 0xFF}), "}{"},                       // forbidden, both top bands
      {S({0xC6, 0xBF}), "\\?"},                      // forbidden: lead 198, trail 191
      {S({0x81, 0x40}), "$&"},                       // not Big5 (lead below A1)
      {S({0xA4, 0x30, 'z'}), "!%z"},                 // not Big5 (trail 48)
      {S({0xA4, 0x7F}), "!+"},                       // not Big5 (trail 127)
      {S({'a', 'b', 0xA4}), ""},                     // a lone lead byte ends the walk
      {S({0xA4}), ""},
      {S({0xA4, 0x40, 0xA4}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(stage_->MaskNameChars(c.in), c.out) << c.in;
}

TEST_F(StageRequestsTest, IsNameTextAllowed) {
  EXPECT_TRUE(stage_->IsNameTextAllowed(""));
  EXPECT_TRUE(stage_->IsNameTextAllowed("abc"));
  EXPECT_TRUE(stage_->IsNameTextAllowed("a>b"));  // ">" is not among the seventeen
  EXPECT_FALSE(stage_->IsNameTextAllowed("a b"));
  EXPECT_FALSE(stage_->IsNameTextAllowed(std::string("a\0b", 3)));
  for (char c : std::string("!#$%&()+/<=?[\\]{}"))
    EXPECT_FALSE(stage_->IsNameTextAllowed(std::string("a") + c)) << c;
  for (char c : std::string("\"'*,-.:;>@^_`|~\x01\x7F"))
    EXPECT_TRUE(stage_->IsNameTextAllowed(std::string("a") + c)) << int(c);

  struct Pair {
    int lead, trail;
    bool ok;
  } pairs[] = {
      {0xA4, 0x40, true},                        // a plain Big5 character
      {0xC6, 0xBF, false},                       // one of the forbidden name characters
      {0xA3, 0xBC, false},                       // another
      {0x81, 0x40, false},                       // not Big5
      {0xA4, 0x80, false},                       // not Big5
      {0xA1, 0x41, false},                       // lead A1, any trail
      {0xA1, 0xFE, false}, {0xFA, 0x41, false},  // lead FA, any trail
      {0xC7, 0x7E, true},                        // lead C7 below 0x89
      {0xC7, 0xA1, false},                       // lead C7 from 0x89
      {0xC7, 0xFE, false}, {0xC8, 0xA1, false},  // lead C8 inside 2B..D3
      {0xC8, 0xD3, false}, {0xC8, 0xD4, true},   // just past the range
      {0xA2, 0x40, true},  {0xF9, 0xFE, true},
  };
  // The table is the traditional script's; the simplified script takes the
  // C7 and C8 pairs (common characters there) and refuses the rest alike.
  for (uint16_t script : {1, 0}) {
    qel_ChineseType = script;
    for (const Pair& p : pairs) {
      const bool extension = (p.lead == 0xC7 && p.trail >= 0x89) ||
                             (p.lead == 0xC8 && p.trail >= 0x2B && p.trail <= 0xD3);
      EXPECT_EQ(stage_->IsNameTextAllowed(S({'a', p.lead, p.trail, 'b'})),
                p.ok || (script == 0 && extension))
          << std::hex << p.lead << " " << p.trail << " script " << script;
    }
  }
  EXPECT_FALSE(stage_->IsNameTextAllowed(S({'a', 0xA4})));  // a lone lead byte
  EXPECT_FALSE(stage_->IsNameTextAllowed(S({0xA4, 0x40, 0xA4})));
}

}  // namespace
