// Request bodies checked against the catalogue's layouts: code, sub-code,
// field widths, serial and check-byte positions. Expected bytes are spelled
// out here field by field; only the check byte's value comes from the key
// schedule (its place and index fields are what the test fixes).
#include "net/qel_msg_sender.h"

#include <gtest/gtest.h>

#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "net/qel_msg_sender_fixture.h"
#include "tests/support/bytes.h"

using testsupport::Bytes;

TEST_F(SenderFixture, FixedLayouts) {
  const std::string links = "LINK1LINK2";
  const std::vector<TFormationEntry> team = {{0x01020304, 10, 20}, {0x0A0B0C0D, 30, 40}};
  const uint8_t params[5] = {1, 2, 3, 4, 5};
  struct Row {
    const char* name;
    std::function<void()> build;
    std::string expected;
  };
  std::vector<Row> rows = {
      {"with data", [&] { sender->SendCodeWithData(212, "pay"); }, Bytes().u8(212).raw("pay").s},
      {"prebuilt", [&] { sender->SendPrebuilt("\x31\x72xy"); }, "\x31\x72xy"},
      {"2 channel", [&] { sender->SendChannelChat(7, links, "hi"); },
       Bytes().u8(2).u8(7).u8(2).raw(links).raw("hi").s},
      {"3 whisper", [&] { sender->SendWhisper(0x11223344, "", "yo"); },
       Bytes().u8(3).u32(0x11223344).u8(0).raw("yo").s},
      {"4 cart", [&] { sender->SendCartChat(links.substr(0, 5), "near"); },
       Bytes().u8(4).u8(1).raw("LINK1").raw("near").s},
      {"5 logout", [&] { sender->SendLogout(); }, Bytes().u8(5).s},
      {"7/2", [&] { sender->SendCode7Sub2(100, 200, 3, team); },
       Bytes()
           .u8(7)
           .u8(2)
           .u16(100)
           .u16(200)
           .u8(3)
           .u32(0x01020304)
           .u16(10)
           .u16(20)
           .u32(0x0A0B0C0D)
           .u16(30)
           .u16(40)
           .s},
      {"9 store", [&] { sender->SendOpenStore(513); },
       Bytes().u8(9).u16(513).u32(1).u8(Ck(9, 513 + 1)).s},
      {"10", [&] { sender->SendCode10("list"); }, Bytes().u8(10).raw("list").s},
      {"11 use", [&] { sender->SendUseItem(1001, 2, 3, 4, 77); },
       Bytes()
           .u8(11)
           .u16(1001)
           .u16(2)
           .u8(3)
           .u8(4)
           .u32(1)
           .u8(Ck(11, 1001 + 2 + 3 + 4 + 1))
           .u32(77)
           .s},
      {"13 drop", [&] { sender->SendDropItem(1001, 2, 3, 400, 500); },
       Bytes().u8(13).u16(1001).u16(2).u8(3).u16(400).u16(500).s},
      {"13 raw", [&] { sender->SendCode13("hand"); }, Bytes().u8(13).raw("hand").s},
      {"15 pick", [&] { sender->SendPickUp(1001, 2, 3, 400, 500); },
       Bytes()
           .u8(15)
           .u16(1001)
           .u16(2)
           .u8(3)
           .u16(400)
           .u16(500)
           .u8(Ck(15, 1001 + 2 + 3 + 400 + 500))
           .s},
      {"17 emote",
       [&] {
         sender->SendEmote(9, 4, {5, 6});
       },
       Bytes().u8(17).u32(9).u8(4).u32(5).u32(6).s},
      {"18", [&] { sender->SendMotionState(3); }, Bytes().u8(18).u8(3).s},
      {"19", [&] { sender->SendCode19("nick"); }, Bytes().u8(19).raw("nick").s},
      {"20", [&] { sender->SendChangePassword("O ld", "NEW", ""); },
       Bytes().u8(20).u16(3).raw("old").u16(3).raw("new").u16(0).s},
      {"21", [&] { sender->SendEquip(55, 0x1111, 0x2222, 9); },
       Bytes().u8(21).u8(55).u16(0x1111).u16(0x2222).u8(9).s},
      {"22", [&] { sender->SendUnequip(4); }, Bytes().u8(22).u8(4).s},
      {"24", [&] { sender->SendCode24(); },
       Bytes()
           .u8(24)
           .u32(wire::kEntryFixedA)
           .u8(link.KeySchedule().EntryValue() % wire::kEntryDivisor)
           .u32(wire::kEntryFixedB)
           .u32(static_cast<uint32_t>(wire::kNoReconnectToken))
           .s},
      {"25", [&] { sender->SendCode25(2, "name"); }, Bytes().u8(25).u8(2).raw("name").s},
      {"26", [&] { sender->SendCode26(-2); }, Bytes().u8(26).u32(0xFFFFFFFE).s},
      {"27", [&] { sender->SendCode27(300, 1, 2, 3); },
       Bytes().u8(27).u16(300).u32(1).u8(Ck(27, 300 + 1)).u16(1).u16(2).u8(3).s},
      {"28/1/1", [&] { sender->SendCode28Sub1Sub1(0x55667788); },
       Bytes().u8(28).u8(1).u8(1).u32(0x55667788).s},
      {"28/1/2", [&] { sender->SendCode28Sub1Sub2(4); }, Bytes().u8(28).u8(1).u8(2).u8(4).s},
      {"28/1/3", [&] { sender->SendCode28Sub1Sub3(2, 0x1234, 0x5678, 9); },
       Bytes().u8(28).u8(1).u8(3).u8(2).u16(4).u16(0x1234).u16(0x5678).u8(9).u8(1).s},
      {"28/1/4", [&] { sender->SendCode28Sub1Sub4(100000); },
       Bytes().u8(28).u8(1).u8(4).u32(100000).s},
      {"28/1/5", [&] { sender->SendCode28Sub1Sub5(0x01020304); },
       Bytes().u8(28).u8(1).u8(5).u32(0x01020304).s},
      {"28/1/6", [&] { sender->SendCode28Sub1Sub6(70000); },
       Bytes().u8(28).u8(1).u8(6).u32(70000).s},
      {"32", [&] { sender->SendCode32(1, "role"); }, Bytes().u8(32).u8(1).raw("role").s},
      {"33/1", [&] { sender->SendCode33(1, 5000); },
       Bytes().u8(33).u8(1).u32(5000).u32(1).u8(Ck(33, 5000 + 1)).s},
      {"33/2", [&] { sender->SendCode33Sub2(5000, "bob"); },
       Bytes().u8(33).u8(2).u32(5000).u32(1).u8(Ck(33, 5000 + 1)).raw("bob").s},
      {"34/0", [&] { sender->SendStorageTransfer(0, 1001, 5, 2, 7); },
       Bytes()
           .u8(34)
           .u8(0)
           .u16(1001)
           .u16(5)
           .u8(2)
           .u16(7)
           .u32(1)
           .u8(Ck(34, 1001 + 5 + 2 + 7 + 1))
           .s},
      {"35", [&] { sender->SendOpenBank(); }, Bytes().u8(35).s},
      {"36/2", [&] { sender->SendCode36Sub2(); }, Bytes().u8(36).u8(2).s},
      {"36/21", [&] { sender->SendCode36Sub21(); }, Bytes().u8(36).u8(21).s},
      {"36/5", [&] { sender->SendBusyState(2); }, Bytes().u8(36).u8(5).u8(2).s},
      {"36 pairs", [&] { sender->SendPlayerOptions("\x03\x01"); }, Bytes().u8(36).u8(3).u8(1).s},
      {"36 on", [&] { sender->SendPlayerOptionOn(5); }, Bytes().u8(36).u8(5).u8(1).s},
      {"36 off", [&] { sender->SendCode36(5); }, Bytes().u8(36).u8(5).u8(2).s},
      {"36 value", [&] { sender->SendPlayerOption(5, 2); }, Bytes().u8(36).u8(5).u8(2).s},
      {"37", [&] { sender->SendCode37(42); }, Bytes().u8(37).u32(42).s},
      {"38", [&] { sender->SendCode38("team"); }, Bytes().u8(38).raw("team").s},
      {"39", [&] { sender->SendCode39(); }, Bytes().u8(39).s},
      {"40", [&] { sender->SendCode40(43); }, Bytes().u8(40).u32(43).s},
      {"41", [&] { sender->SendLeaveTeam(); }, Bytes().u8(41).s},
      {"42", [&] { sender->SendChannelSwitches(std::string("\x01\x00", 2)); },
       Bytes().u8(42).u8(1).u8(0).s},
      {"43", [&] { sender->SendCode43(); }, Bytes().u8(43).s},
      {"44", [&] { sender->SendCode44(44); }, Bytes().u8(44).u32(44).s},
      {"45", [&] { sender->SendTeamInviteAnswer(1, 45); }, Bytes().u8(45).u8(1).u32(45).s},
      {"46", [&] { sender->SendCode46(team); },
       Bytes().u8(46).u32(0x01020304).u16(10).u16(20).u32(0x0A0B0C0D).u16(30).u16(40).s},
      {"47", [&] { sender->SendCode47(600, 7, {team[0]}); },
       Bytes()
           .u8(47)
           .u32(1)
           .u16(600)
           .u8(7)
           .u8(Ck(47, 600 + 7 + 1))
           .u32(0x01020304)
           .u16(10)
           .u16(20)
           .s},
      {"47B", [&] { sender->SendCode47B(600, 7, {}); },
       Bytes().u8(47).u32(1).u16(600).u8(7).u8(Ck(47, 600 + 7 + 1)).s},
      {"48", [&] { sender->SendBattleRequest(99, params, 2, 10, 11, 0, 13); },
       Bytes()
           .u8(48)
           .u32(99)
           .u8(1)
           .u8(2)
           .u8(3)
           .u8(4)
           .u8(5)
           .u8(2)
           .u32(10)
           .u32(11)
           .u16(0)
           .u16(13)
           .u32(1)
           .u8(Ck(48, 99 + 2 + 1))
           .s},
      {"48 target 0", [&] { sender->SendBattleRequest(99, params, 2, 10, 11, 12, 13); },
       Bytes()
           .u8(48)
           .u32(0)
           .u8(1)
           .u8(2)
           .u8(3)
           .u8(4)
           .u8(5)
           .u8(2)
           .u32(10)
           .u32(11)
           .u16(12)
           .u16(13)
           .u32(1)
           .u8(Ck(48, 0 + 2 + 1))
           .s},
      {"109 help", [&] {
         const uint32_t ids[] = {0x01020304, 7};
         sender->SendCode109(2, ids);
       },
       Bytes().u8(109).u8(2).u32(0x01020304).u32(7).s},
      {"109 nobody", [&] { sender->SendCode109(0, nullptr); }, Bytes().u8(109).u8(0).s},
      {"118", [&] { sender->SendCode118(3); }, Bytes().u8(118).u8(3).s},
      {"199/4", [&] { sender->SendCode199Sub4("hi"); }, Bytes().u8(199).u8(4).raw("hi").s},
      {"8 scene", [&] { sender->SendSdChangeScene(1201, 300, 400, 5); },
       Bytes().u8(8).u32(1).u16(1201).u16(300).u16(400).u8(5).u8(Ck(8, 300 + 400 + 1)).s},
  };
  for (auto& r : rows) {
    r.build();
    EXPECT_EQ(One(), r.expected) << r.name;
  }
}

TEST_F(SenderFixture, Login) {
  LinkServices().AccountPrefix = [] { return std::string("zz"); };
  sender->SendLogin("Ab 12", "Pa ss");
  EXPECT_EQ(
      One(),
      Bytes().u8(1).u8(0).u16(10).raw("ab00000012").u16(4).raw("pass").u16(7).raw("1.0.0.0").s);
}

TEST_F(SenderFixture, FriendChatAndLocalRefusals) {
  sender->SendFriendChat("p:", "hi");  // no marked friend online: nothing
  EXPECT_TRUE(Sent().empty());
  LinkServices().MarkedOnlineFriends = [] { return std::vector<uint32_t>{7, 8}; };
  sender->SendFriendChat("p:", "hi");
  EXPECT_EQ(One(), Bytes().u8(4).u8(255).u8(2).u32(7).u32(8).raw("p:hi").s);

  LinkServices().MoneyLocked = [] { return true; };
  std::string notice;
  LinkServices().AddNotice = [&](const std::string& t, int) { notice = t; };
  sender->SendOpenBank();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(notice.empty());

  LinkServices().OwnRoleId = [] { return 5u; };  // a GM character
  const uint8_t params[5] = {};
  sender->SendCode28Sub1Sub1(9);
  sender->SendBattleRequest(9, params, 2, 0, 0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  sender->SendBattleRequest(9, params, 6, 0, 0, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);

  // Sub-codes outside a builder's set queue nothing.
  sender->SendCode33(2, 1);
  sender->SendStorageTransfer(2, 1, 1, 1, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SenderFixture, WalkAndStand) {
  int32_t px = 100, py = 100;
  LinkServices().OwnPixelX = [&] { return px; };
  LinkServices().OwnPixelY = [&] { return py; };
  sender->ResetLastTarget();
  auto walk = [&](int32_t tx, int32_t ty, uint32_t d, bool extra) {
    Bytes b;
    b.u8(6).u16(px).u16(py).u16(tx).u16(ty).u16(d).u8(Ck(6, uint64_t(tx) + ty));
    if (extra) b.u8(2);
    return b.s;
  };
  sender->SendWalk(px, py, 300, 100);
  EXPECT_EQ(One(), walk(300, 100, 0, false));  // first after the reset: distance 0
  sender->SendWalk(px, py, 300, 100);          // same target: nothing
  EXPECT_TRUE(Sent().empty());
  px = 130;
  py = 140;  // moved 50 pixels
  sender->SendWalk(px, py, 310, 100);
  EXPECT_EQ(One(), walk(310, 100, 50, false));
  sender->SendWalk(px, py, 320, 100);
  EXPECT_EQ(One(), walk(320, 100, 0, false));
  sender->SendWalk(px, py, 330, 100);
  EXPECT_EQ(One(), walk(330, 100, 0, true));  // the fourth carries the extra byte
  px = 70000;                                 // too far to fit
  sender->SendWalk(px, py, 340, 100);
  EXPECT_EQ(One(), walk(340, 100, 20000, false).replace(1, 2, Bytes().u16(70000).s));

  bool dropped = false;
  LinkServices().DropPendingWalk = [&] { dropped = true; };
  sender->SendStandPosition(340, 100, 2);  // equals the last target
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(dropped);
  sender->SendStandPosition(350, 120, 2);
  EXPECT_EQ(One(), Bytes().u8(7).u8(1).u16(350).u16(120).u8(2).u8(Ck(7, 350 + 120)).s);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(sender->FLastPixelX, 350);
}

TEST_F(SenderFixture, RaceMapSendsRaceRequests) {
  LinkServices().MapNumber = [] { return uint16_t{6457}; };
  LinkServices().OwnPixelX = [] { return 7400; };
  LinkServices().OwnPixelY = [] { return 2360; };
  int checkpoint = 1;
  LinkServices().RaceCourse = [] { return 1; };
  LinkServices().RaceCheckpoint = [&] { return checkpoint; };
  LinkServices().SetRaceCheckpoint = [&](int c) { checkpoint = c; };
  LinkServices().RaceRecord = [](int, int, int32_t& x, int32_t& y, uint8_t& kind) {
    x = 7392;
    y = 2352;
    kind = 3;
    return true;
  };
  sender->SendWalk(7400, 2360, 7500, 2400);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], Bytes().u8(155).u8(45).u16(7400).u16(2360).u16(7500).u16(2400).s);
  EXPECT_EQ(sent[1], Bytes().u8(155).u8(45).u16(7400).u16(2360).u16(7500).u16(2400).s);
  EXPECT_EQ(sent[2], Bytes().u8(155).u8(44).u16(1).s);
  EXPECT_EQ(checkpoint, 2);
}

TEST_F(SenderFixture, SerialsAndSceneTrailer) {
  link.FUseReconnectSocket = false;
  wire::RandSeed = 12345;
  int32_t last = 0;
  for (int i = 0; i < 50; ++i) {
    const int32_t s = sender->NextSerial();
    EXPECT_GE(s - last, 1);
    EXPECT_LE(s - last, 5);
    last = s;
  }
  link.FUseReconnectSocket = true;
  EXPECT_EQ(sender->NextSerial(), 1);

  now += 31 * 60000;  // 31 minutes after creation: the trailing byte
  sender->SendSdChangeScene(1, 2, 3, 4);
  EXPECT_EQ(One().back(), 1);
  now += 60000;  // a minute later: none
  sender->SendSdChangeScene(1, 2, 3, 4);
  EXPECT_EQ(One().size(), 1u + 4 + 2 + 2 + 2 + 1 + 1);
}

TEST_F(SenderFixture, ServerAddressReport) {
  sender->SendCode2Sub255();  // not connected: empty address
  EXPECT_EQ(One(), std::string("\x02\xFF", 2));
}
