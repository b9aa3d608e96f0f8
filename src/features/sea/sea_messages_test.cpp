// Message 186 as the server sends it: the boats around with their damage
// pictures, the moves, the wrecks, the NPC boats and their home points,
// boarding, and every list with a short record at its end, which is dropped
// while the whole records before it count.
#include <gtest/gtest.h>

#include "features/sea/sea_fixture.h"
#include "gui/client_registry.h"
#include "windows/dialogs/morv_form.h"
#include "windows/hud/control_form.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "features/sea/sea_chat.h"
#include "scene/effects/npc_services.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/sea_service.h"

namespace {

class SeaMessages : public SeaFixture {};

TEST_F(SeaMessages, BoatListMakesTheManagerAndPicksThePictureByHitPoints) {
  Tqel_Man* bob = AddMan(20, "bob");
  Sea(Bytes()
          .u8(60)
          .raw(BoatRecord(20, 1, "intact", 100, 30, 2000, 3000))
          .raw(BoatRecord(21, 1, "burning", 100, 29, 2100, 3000))
          .raw(BoatRecord(22, 5, "tower", 0, 0, 2200, 3000))
          .s);
  ASSERT_NE(qel_BoatManager, nullptr);
  TMorv_Boat* a = Boats().BoatById(20);
  TMorv_Boat* b = Boats().BoatById(21);
  ASSERT_TRUE(a && b && Boats().BoatById(22));
  EXPECT_EQ(a->FPicture, 20601);
  EXPECT_EQ(b->FPicture, 20609);
  // A maximum of 0 leaves the kind's own picture.
  EXPECT_EQ(Boats().BoatById(22)->FPicture, 20605);
  EXPECT_EQ(a->FName, "intact");
  EXPECT_EQ(bob->FBoatID, 20);
  EXPECT_EQ(Boats().FBoatHighWater, 3);
  // The panel is made with the list, hidden on the world map.
  ASSERT_NE(qel_CtrlBoat, nullptr);
  EXPECT_FALSE(qel_CtrlBoat->Visible);
  // Sent again from elsewhere and damaged: only the picture follows.
  Sea(Bytes().u8(60).raw(BoatRecord(20, 1, "renamed", 100, 10, 5000, 5000)).s);
  EXPECT_EQ(a->FX, 2000);
  EXPECT_EQ(a->FName, "intact");
  EXPECT_EQ(a->FPicture, 20609);
}

TEST_F(SeaMessages, ShortRecordsAndBadKindsAreDropped) {
  const std::string whole = BoatRecord(30, 2, "one", 100, 100, 100, 100);
  const std::string cut = BoatRecord(31, 2, "two", 100, 100, 100, 100);
  Sea(Bytes().u8(60).raw(whole).raw(cut.substr(0, cut.size() - 1)).s);
  ASSERT_NE(qel_BoatManager, nullptr);
  EXPECT_NE(Boats().BoatById(30), nullptr);
  EXPECT_EQ(Boats().BoatById(31), nullptr);
  // A name length that runs past the body.
  Sea(Bytes().u8(60).u32(32).u8(1).u8(200).raw("abc").s);
  EXPECT_EQ(Boats().BoatById(32), nullptr);
  // Kinds 0 and 9 make no boat.
  Sea(Bytes().u8(60).raw(BoatRecord(33, 0, "x", 1, 1, 1, 1)).raw(BoatRecord(34, 9, "y", 1, 1, 1, 1)).s);
  EXPECT_EQ(Boats().BoatById(33), nullptr);
  EXPECT_EQ(Boats().BoatById(34), nullptr);
  EXPECT_EQ(Boats().FBoatHighWater, 1);
}

TEST_F(SeaMessages, HarbourDisplayBoatIsSkipped) {
  Map(9853);
  Sea(Bytes().u8(60).raw(BoatRecord(40, 1, "a", 10, 10, 980, 1127)).raw(BoatRecord(41, 1, "b", 10, 10, 981, 1127)).s);
  EXPECT_EQ(Boats().BoatById(40), nullptr);
  EXPECT_NE(Boats().BoatById(41), nullptr);
  Map(9855);
  Sea(Bytes().u8(60).raw(BoatRecord(42, 1, "c", 10, 10, 1056, 1104)).s);
  EXPECT_EQ(Boats().BoatById(42), nullptr);
}

TEST_F(SeaMessages, MovesSetCourseAndHeadingAndSunkBoatsStayPut) {
  Sea(Bytes().u8(60).raw(BoatRecord(50, 3, "m", 100, 100, 1000, 1000)).s);
  Sea(Move(50, 40, -20, 1100, 1200, 1500, 1200, 6));
  TMorv_Boat* b = Boats().BoatById(50);
  EXPECT_EQ(b->FX, 1100);
  EXPECT_EQ(b->FDestY, 1200);
  EXPECT_EQ(b->FVelocityX, 40);
  EXPECT_EQ(b->FVelocityY, -20);
  EXPECT_EQ(b->FMotion, kBoatMoving);
  EXPECT_EQ(b->FFacing, 6);
  EXPECT_EQ(b->FHeading, 90);
  // A move cut short changes nothing; an unknown id neither.
  EXPECT_THROW(Sea(Move(50, 1, 1, 1, 1, 1, 1, 1).substr(0, 19)), ERangeError);
  Sea(Move(59, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(b->FX, 1100);
  // Docking (sub-code 77) sinks it 70 pixels lower with the wreck picture.
  Sea(Bytes().u8(77).u32(50).u8(0).str8("m").u16(1300).u16(1400).u8(0).s);
  EXPECT_EQ(b->FMotion, kBoatSunk);
  EXPECT_EQ(b->FY, 1470);
  EXPECT_EQ(b->FPicture, 41095);
  Sea(Move(50, 5, 5, 1, 1, 1, 1, 1));
  EXPECT_EQ(b->FX, 1300);
  // The wreck keeps its picture whatever its hit points say.
  Sea(Bytes().u8(53).u32(50).u16(100).s);
  EXPECT_EQ(b->FPicture, 41095);
}

TEST_F(SeaMessages, NpcBoatsByIdKindAndHomePoint) {
  Sea(Bytes()
          .u8(100)
          .u32(100000012).u16(300).u16(12100).u16(5100).u32(0)
          .u32(100000010).u16(300).u16(1).u16(1).u32(0)   // kind 0: none
          .u32(100000027).u16(300).u16(1).u16(1).u32(0)   // kind 7: none
          .u32(100000044).u16(500).u16(4000).u16(4000).u32(20)
          .u32(100000055).u16(1)  // short
          .s);
  ASSERT_NE(qel_BoatManager, nullptr);
  EXPECT_EQ(Boats().FNpcHighWater, 2);
  const TMorv_NpcBoat* two = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000012));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->FMaxHp, 1000);
  EXPECT_EQ(two->FSizeClass, 1);
  EXPECT_EQ(plat::GbkToUtf8(two->FName), "npc-two");
  // The home point at x 12000 gives a zone ending at 12750.
  EXPECT_EQ(two->FZoneRect.Right, 12750);
  EXPECT_EQ(two->FZoneRect.Left, 11150);
  EXPECT_EQ(two->FNearRect.Right, 12350);
  const TMorv_NpcBoat* three = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000044));
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->FTargetId, 20);
  EXPECT_EQ(three->FMotion, 1);
  EXPECT_EQ(three->FSizeClass, 2);
  // 500 of 2000 is damaged.
  EXPECT_EQ(three->FPicture, 20608);
  // By id alone, at the server ship's home, at full strength.
  Sea(Bytes().u8(101).u32(100000031).u32(100000042).u16(1).s);
  const TMorv_NpcBoat* one = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000031));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->FX, 3000);
  EXPECT_EQ(one->FHp, 500);
  const TMorv_NpcBoat* stray = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000042));
  ASSERT_NE(stray, nullptr);
  EXPECT_EQ(stray->FX, 0);
  EXPECT_EQ(Boats().FNpcHighWater, 4);
  // Removing a middle one keeps the high-water; removing the last two
  // lowers it past the gap.
  Sea(Bytes().u8(62).u32(100000044).s);
  EXPECT_EQ(Boats().FNpcHighWater, 4);
  Sea(Bytes().u8(62).u32(100000042).s);
  EXPECT_EQ(Boats().FNpcHighWater, 3);
  Sea(Bytes().u8(62).u32(100000012).s);
  Sea(Bytes().u8(62).u32(100000031).s);
  EXPECT_EQ(Boats().FNpcHighWater, 0);
  // A target for a sunk NPC boat is ignored.
  Sea(Bytes().u8(100).u32(100000012).u16(300).u16(10).u16(10).u32(0).s);
  Sea(Bytes().u8(77).u32(100000012).u8(0).str8("").u16(10).u16(10).u8(0).s);
  Sea(Bytes().u8(102).u32(100000012).u32(44).s);
  EXPECT_EQ(Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000012))->FTargetId, 0);
}

TEST_F(SeaMessages, OwnBoatIsNeitherRemovedNorStoppedByOthersMessages) {
  Map(66);
  BoardOwnShip();
  ASSERT_NE(Boats().FOwnBoat, nullptr);
  Sea(Bytes().u8(62).u32(kOwnId).s);
  Sea(Bytes().u8(75).u32(kOwnId).u8(0).s);
  ASSERT_NE(Boats().BoatById(kOwnId), nullptr);
  EXPECT_EQ(qel_Role1->FBoatId, kOwnId);
  // Its sinking clears the role's boat id; the manager keeps its own id.
  Sea(Bytes().u8(77).u32(kOwnId).u8(0).str8("flag").u16(100).u16(100).u8(0).s);
  EXPECT_EQ(qel_Role1->FBoatId, 0);
  EXPECT_EQ(Boats().FOwnBoatId, kOwnId);
}

TEST_F(SeaMessages, CaptainBoardsAtThePickedSeaPoint) {
  Map(66);
  qel_Cursor->CommandArg1 = 1318;
  qel_Cursor->CommandArg2 = 4869;
  BoardOwnShip();
  ASSERT_NE(qel_BoatManager, nullptr);
  const TMorv_Boat* own = Boats().FOwnBoat;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->FX, 1318);
  EXPECT_EQ(own->FY, 4869);
  EXPECT_EQ(qel_Role1->FBoatId, kOwnId);
  ASSERT_NE(qel_CtrlBoat, nullptr);
  EXPECT_FALSE(qel_CtrlBoat->Visible);
  EXPECT_EQ(qel_CtrlBoat->FShipKind, 1);
  EXPECT_EQ(qel_CtrlBoat->FMaxDurability, 250);
  EXPECT_EQ(own->FMaxHp, 250);
  EXPECT_FALSE(Boats().FSailing);
}

TEST_F(SeaMessages, MoneyNoticesAndTheirShortBodies) {
  qel_Role1->SetAttribute(60, 1000000);
  Sea(Bytes().u8(42).u32(940000).s);
  EXPECT_EQ(LastNotice(), "整艘船已修复好60000");
  EXPECT_EQ(qel_Role1->FMoney, 940000u);
  // The money of sub-code 46 stays when the result byte is missing.
  const size_t before = Notices().size();
  EXPECT_THROW(Sea(Bytes().u8(46).u32(500).s), ERangeError);
  EXPECT_EQ(qel_Role1->FMoney, 500u);
  EXPECT_EQ(Notices().size(), before);
  Sea(Bytes().u8(46).u32(600).u8(1).s);
  EXPECT_EQ(LastNotice(), "补给成功");
  Sea(Bytes().u8(103).u8(2).s);
  EXPECT_EQ(LastNotice(), "寄卖失败");
}

// While the sailing panel stands in the control bar's place, a player
// picked as whisper partner (a name in the chat log) becomes the panel's
// partner and the panel turns to whispering.
TEST_F(SeaMessages, TheShownSailingPanelTakesTheWhisperPartner) {
  AddPlayer(30, "cap");
  Sea(Bytes().u8(30).u32(30).u8(1).str8("junk").s);  // aboard another's ship
  ASSERT_NE(qel_CtrlBoat, nullptr);
  ASSERT_TRUE(qel_CtrlBoat->Visible);
  ASSERT_NE(qel_CtrlBoat->FChannelButton, nullptr);
  qel_CtrlBoat->SelectChannel(0);
  qel_ControlForm->SetWhisperTarget(30);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 30);
  EXPECT_EQ(qel_CtrlBoat->FChannelButton->FChannel, 1);
  // A player not online changes nothing.
  qel_CtrlBoat->SelectChannel(0);
  qel_ControlForm->SetWhisperTarget(31);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 30);
  EXPECT_EQ(qel_CtrlBoat->FChannelButton->FChannel, 0);
}

TEST_F(SeaMessages, InvitationDuringNoBattleAsksAndTheAnswerIsSent) {
  AddPlayer(30, "cap");
  Sea(Bytes().u8(17).u32(30).raw("junk").s);
  ASSERT_TRUE(qel_OKCancelForm->Visible);
  EXPECT_NE(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text).find("邀请你上「junk」号"), std::string::npos);
  Sent();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 0E 1E 00 00 00 01"});
}

// The shipyard's check (108) is answered at once with request 102 and
// its fixed 32-bit value, with or without a boat manager.
TEST_F(SeaMessages, TheShipyardCheckIsAnsweredAtOnceWithRequest102) {
  ASSERT_EQ(qel_BoatManager, nullptr);
  Sent();
  Sea(Bytes().u8(108).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x66\x00\x00\x00\x00", 5)});
  Sea(Bytes().u8(60).raw(BoatRecord(20, 1, "a", 10, 10, 100, 100)).s);
  Sent();
  Sea(Bytes().u8(108).u8(9).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x66\x00\x00\x00\x00", 5)});
}

// Boarding another captain's ship names the captain only when the online
// list knows him; an unlisted one keeps the name heard before.
TEST_F(SeaMessages, TheCaptainIsNamedOnlyWhenListed) {
  AddPlayer(30, "cap");
  Sea(Bytes().u8(30).u32(30).u8(1).str8("junk").s);
  ASSERT_NE(qel_BoatManager, nullptr);
  EXPECT_EQ(Boats().FCaptainName, "cap");
  Sea(Bytes().u8(30).u32(31).u8(1).str8("other").s);
  EXPECT_EQ(Boats().FCaptainName, "cap");
}

// Every sub-code of the family but the equipment list reaches the one sea
// handler; the equipment list has its own route.
TEST(SeaRoutes, EverySubCodeButTheEquipmentListReachesTheSeaHandler) {
  for (int sub = 1; sub <= 108; ++sub) {
    std::vector<std::string> names;
    for (const TSubRoute& r : ClientRegistry().SubRoutes())
      if (r.Code == 186 && sub >= r.First && sub <= r.Last) names.push_back(r.Name);
    ASSERT_EQ(names.size(), 1u) << sub;
    if (sub != 107) {
      EXPECT_EQ(names[0], "HandleSeaMessage") << sub;
    }
  }
}

// During a battle the invitation is refused at once, without asking.
TEST_F(SeaMessages, AnInvitationDuringABattleIsRefusedWithoutAsking) {
  AddPlayer(30, "cap");
  StartBattle(1);
  ASSERT_TRUE(stage_->InBattle());
  Sent();
  Sea(Bytes().u8(17).u32(30).raw("junk").s);
  EXPECT_FALSE(qel_OKCancelForm->Visible);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 0E 1E 00 00 00 02"});
}

TEST_F(SeaMessages, LeavingTheSeaRangeFreesTheManagerAndThePanel) {
  Sea(Bytes().u8(60).raw(BoatRecord(20, 1, "a", 10, 10, 100, 100)).s);
  Sea(Bytes().u8(100).u32(100000012).u16(300).u16(12100).u16(5100).u32(0).s);
  ASSERT_NE(qel_SeaService, nullptr);
  // Within the sea range only the boats of the old view go.
  Dispatch(8, Bytes().u16(9805).u16(500).u16(500).u8(4).s);
  ASSERT_NE(qel_BoatManager, nullptr);
  EXPECT_EQ(Boats().BoatById(20), nullptr);
  EXPECT_EQ(Boats().FNpcHighWater, 0);
  Dispatch(8, Bytes().u16(66).u16(500).u16(500).u8(4).s);
  EXPECT_EQ(qel_BoatManager, nullptr);
  EXPECT_EQ(qel_CtrlBoat, nullptr);
}

// The harbour NPC's set-sail service (62) asks the server to steer once:
// the panel's steer request waits until the ship sets out, and without a
// panel there is no ship to steer.
TEST_F(SeaMessages, TheSetSailServiceAsksOnceUntilTheShipSetsOut) {
  Sent();
  npcsvc::RunService0To99({62});
  EXPECT_TRUE(ShipRequests().empty()) << "no sailing panel";
  Sea(Bytes().u8(30).u32(kOwnId).u8(1).str8("flag").s);
  ASSERT_NE(qel_CtrlBoat, nullptr);
  Sent();
  npcsvc::RunService0To99({62});
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 13"});
  EXPECT_TRUE(qel_CtrlBoat->FSteerRequestPending);
  npcsvc::RunService0To99({62});
  EXPECT_TRUE(ShipRequests().empty());
  // The captain's ship sets out: the request is answered.
  Sea(Bytes().u8(25).u8(1).s);
  ASSERT_NE(qel_CtrlBoat, nullptr);
  EXPECT_FALSE(qel_CtrlBoat->FSteerRequestPending);
  Sent();
  npcsvc::RunService0To99({62});
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 13"});
}

TEST_F(SeaMessages, MenAboardAreMarkedAndAShortRecordIsDropped) {
  Tqel_Man* bob = AddMan(20, "bob");
  Tqel_Man* carl = AddMan(21, "carl");
  carl->FOnBoat = 1;
  // Bob boards, carl lands, and a cut record for bob (id only) changes
  // nothing; an id not in view is passed over.
  Sea(Bytes().u8(82).u32(20).u8(1).u32(99).u8(1).u32(21).u8(0).u32(20).s);
  EXPECT_EQ(bob->FOnBoat, 1);
  EXPECT_EQ(carl->FOnBoat, 0);
  Sea(Bytes().u8(82).u32(20).u8(2).s);
  EXPECT_EQ(bob->FOnBoat, 0) << "only 1 means aboard";
}

}  // namespace

TEST_F(SeaMessages, AShipsDetailsNameItsPartsAfterTheFirstRecordOfTheirCode) {
  const auto named = [](uint8_t code, const std::string& name) {
    std::string r = Part(code, 0, 0);
    r[1] = static_cast<char>(name.size());
    r.replace(2, name.size(), name);
    return r;
  };
  const std::string mast = plat::Utf8ToGbk("主桅"), spare = plat::Utf8ToGbk("备桅");
  plat::WriteWholeFile(qel_SharePath + "dat/ShipItem.dat",
                       Bytes().u32(2).raw(named(12, mast)).raw(named(12, spare)).s);
  const std::string shipName = "blue";
  Sea(Bytes().u8(107).u8(3).u8(static_cast<uint32_t>(shipName.size())).raw(shipName)
          .u8(0).u8(12).u8(90).u8(0).u8(77).u8(5).s);
  ASSERT_NE(qel_MorvForm, nullptr);
  EXPECT_EQ(qel_MorvForm->FLines,
            (std::vector<std::string>{mast + std::string(25 - mast.size(), ' ') + "  90",
                                      std::string(25, ' ') + "   5"}));
  qel_MorvForm->CloseForm();
}
