// The chat line and list messages through the stage's dispatcher on a game
// stage; bodies laid out by hand.
#include "handlers/social/chat_messages.h"

#include "windows/panels/guide_forms.h"

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/events/war_roster.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/text/common_ini.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_label.h"
#include "handlers/game_stage_fixture.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/panels/guide_forms.h"
#include "windows/chat/talker_pop.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string Cg(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr int32_t kAnn = 5000;

class ChatMessagesTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    AddPlayer(kAnn, "Ann");
    qel_Mans->MyRole->SetName("Own");
    ClearSectWarRoster();
  }
  void TearDown() override {
    ClearSectWarRoster();
    GameStageFixture::TearDown();
  }
  // Message 4 without item links.
  static std::string Chat(uint8_t kind, int32_t sender, const std::string& text) {
    return Bytes().u8(kind).u32(static_cast<uint32_t>(sender)).u8(0).raw(text).s;
  }
  static std::string Wish(uint8_t kind, int32_t sender, int32_t target, const std::string& text) {
    return Bytes()
        .u8(kind)
        .u32(static_cast<uint32_t>(sender))
        .u8(0)
        .u32(static_cast<uint32_t>(target))
        .raw(text)
        .s;
  }
  // The line a chat message added, or "-" when it added none.
  std::string LineOf(const std::string& body) {
    const size_t mark = MessageMark();
    Dispatch(4, body);
    const auto added = MessagesSince(mark);
    return added.empty() ? "-" : added.back();
  }
};

TEST_F(ChatMessagesTest, EachChannelHasItsTagAndLineKind) {
  struct Case {
    uint8_t kind;
    const char* line;
    uint8_t lineKind;
  } cases[] = {
      {1, "<全>Ann: hi", 1}, {2, "<仙>Ann: hi", 2}, {3, "<密>Ann: hi", 3},
      {4, "<门>Ann: hi", 4}, {5, "<组>Ann: hi", 5}, {6, "<队>Ann: hi", 6},
      {7, "<轻>Ann: hi", 7}, {8, "<卖>Ann: hi", 8}, {9, "<谣>Ann: hi", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(LineOf(Chat(c.kind, kAnn, "hi")), Cg(c.line));
    EXPECT_EQ(LastLineKind(), c.lineKind);
  }
  // An unlisted kind adds an empty line.
  const size_t mark = MessageMark();
  Dispatch(4, Chat(10, kAnn, "hi"));
  EXPECT_EQ(MessagesSince(mark), std::vector<std::string>{""});
  // The whisperer becomes a recent partner.
  ASSERT_NE(qel_TalkerPop, nullptr);
  ASSERT_EQ(qel_TalkerPop->FTalkerCount, 1);
  EXPECT_EQ(qel_TalkerPop->FTalkerIds[0], kAnn);
  EXPECT_EQ(qel_TalkerPop->FTalkerNames[0], "Ann");
}

TEST_F(ChatMessagesTest, WhoMaySpeakAndHowHisNameShows) {
  // A sender who is not online speaks only on the immortal channel, nameless.
  EXPECT_EQ(LineOf(Chat(1, 6000, "x")), "-");
  EXPECT_EQ(LineOf(Chat(2, 6000, "x")), Cg("<仙>: x"));
  // The block list drops a player's lines; a GM id is never blocked.
  qel_GameSet->FIgnoreList = {"5000", "150"};
  EXPECT_EQ(LineOf(Chat(1, kAnn, "x")), "-");
  EXPECT_EQ(LineOf(Chat(1, 150, "x")), Cg("<全>GM150: x"));
  qel_GameSet->FIgnoreList.clear();
  // Friends' lines only with special option 27 on, shown as kind 13.
  qel_GameSet->Option(88) = 0;
  EXPECT_EQ(LineOf(Chat(12, kAnn, "x")), "-");
  qel_GameSet->Option(88) = 1;
  EXPECT_EQ(LineOf(Chat(12, kAnn, "x")), Cg("<友>Ann: x"));
  EXPECT_EQ(LastLineKind(), 13);
  // A staff role with the GM flag sees every speaker's id.
  qel_Role1->FGmFlag = 1;
  EXPECT_EQ(LineOf(Chat(1, kAnn, "x")), Cg("<全>5000 Ann: x"));
  stage_->FOwnRoleId = 1101;
  EXPECT_EQ(LineOf(Chat(1, kAnn, "x")), Cg("<全>Ann: x"));
  // Rumours hide their speaker from roles above 1099.
  stage_->FOwnRoleId = 1100;
  EXPECT_EQ(LineOf(Chat(9, kAnn, "x")), Cg("<谣>: x"));
  qel_Role1->FGmFlag = 0;
  stage_->FOwnRoleId = 1099;
  EXPECT_EQ(LineOf(Chat(9, kAnn, "x")), Cg("<谣>Ann: x"));
}

TEST_F(ChatMessagesTest, FlowersAndLanternsNameTheirTarget) {
  AddPlayer(5001, "Bo");
  struct Case {
    uint8_t kind;
    int32_t target;
    const char* text;
    const char* line;  // nullptr: dropped
  } cases[] = {
      {11, kOwnId, "", "<情>Ann: Own, "},
      {11, kOwnId, "hi", "<情>Ann: Own, hi"},
      {11, 5001, "hi", "<情>Ann封Bo说: hi"},
      {11, 5001, "  ", "<情>Ann送花给Bo"},
      {11, 6000, "hi", nullptr},
      {13, kOwnId, "", "<愿>Ann默然不语地送了一个天灯给你"},
      {13, kOwnId, "hi", "<愿>Ann: Own,hi"},
      {13, 5001, "hi", "<愿>Ann为Bo许愿: hi"},
      {13, 5001, "", "<愿>Ann默然不语地送了一个天灯给Bo"},
      {13, 6000, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "dropped");
    EXPECT_EQ(LineOf(Wish(c.kind, kAnn, c.target, c.text)), c.line ? Cg(c.line) : "-");
    if (c.line) {
      EXPECT_EQ(LastLineKind(), 14);
    }
  }
}

TEST_F(ChatMessagesTest, OnlyTheServersOwnWhisperProbeIsAnswered) {
  EXPECT_EQ(LineOf(Chat(3, wire::kServerRoleId, "").substr(0, 5) + wire::ChatProbeText()), "-");
  EXPECT_EQ(Sent(), std::vector<std::string>{wire::ChatProbeReply()});
  // The same text from a player is not answered. As a whisper its first
  // byte is the link count, 127 links the text cannot hold, so the message
  // is abandoned and shows nothing.
  const size_t mark = MessageMark();
  EXPECT_ANY_THROW(Dispatch(4, Chat(3, kAnn, "").substr(0, 5) + wire::ChatProbeText()));
  EXPECT_EQ(MessageMark(), mark);
  EXPECT_TRUE(Sent().empty());
  // With an empty link block in front it is a plain whisper.
  EXPECT_NE(LineOf(Chat(3, kAnn, "").substr(0, 5) + '\0' + wire::ChatProbeText()), "-");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChatMessagesTest, BattleMapsChangeTeamAndNearbyLines) {
  qel_Players->FServerName = "S1";
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kAnn))->FServerName = "S1";
  AddPlayer(5001, "Bo")->FServerName = "S2";
  qel_Mans->MyRole->SetMap(17335);
  EXPECT_EQ(LineOf(Chat(6, kAnn, "x")), Cg("<伺服器>Ann: x"));
  EXPECT_EQ(LineOf(Chat(6, 5001, "x")), "-");
  EXPECT_EQ(LineOf(Chat(7, kAnn, "x")), Cg("<轻>蒙面人: x"));
  // The sect war names its fighters by the roster, as team lines.
  qel_Mans->MyRole->SetMap(17050);
  SectWarRoster[3] = {kAnn, 2};
  EXPECT_EQ(LineOf(Chat(1, kAnn, "x")), Cg("<少林寺> : x"));
  EXPECT_EQ(LastLineKind(), 6);
  EXPECT_EQ(LineOf(Chat(1, 5001, "x")), Cg("<全>Bo: x"));
}

// On the hero battle's maps the panel's listed players speak as team lines
// under their battle units' names; on the camp maps only the own camp.
TEST_F(ChatMessagesTest, ListedHeroBattlePlayersSpeakUnderTheirUnitsNames) {
  AddPlayer(5001, "Bo");
  AddPlayer(5002, "Cy");
  AddPlayer(5003, "Di");
  Dispatch(8, Bytes().u16(17001).u16(320).u16(240).u8(2).s);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  StartBattle(19);
  ASSERT_NE(ZarnFight, nullptr);
  // Ann and Bo are listed and fight on either side, Cy is listed without a
  // unit, Di fights unlisted.
  for (const int32_t id : {kAnn, 5001, 5002}) {
    const size_t k = static_cast<size_t>(id == kAnn ? 0 : id - 5000);
    dosk_Warkind_19_Form1->FTeamMarkers[k].FPlayerId = id;
  }
  const struct {
    int32_t id;
    uint8_t side;
    const char* name;
  } units[] = {{kOwnId, 1, "Own"}, {kAnn, 1, "Hero"}, {5001, 2, "Foe"}, {5003, 1, "Ally"}};
  TZarn_Fight& f = *ZarnFight;
  for (size_t i = 0; i < std::size(units); ++i) {
    f.FAllUnits[i] = Human{};
    f.FAllUnits[i].Active = 1;
    f.FAllUnits[i].ID = units[i].id;
    f.FAllUnits[i].Side = units[i].side;
    f.FAllUnits[i].ShortName.Assign(units[i].name);
  }
  f.FUnitCount = static_cast<uint8_t>(std::size(units));
  const struct {
    uint16_t map;
    uint8_t ownSide;
    int32_t sender;
    const char* line;
    uint8_t kind;
  } cases[] = {
      {17001, 1, kAnn, "<雁门关> Hero: x", 6},
      {17004, 1, 5001, "<雁门关> Foe: x", 6},  // no camp test on these maps
      {17001, 1, 5002, "<全>Cy: x", 1},        // listed, but no unit
      {17001, 1, 5003, "<全>Di: x", 1},        // a unit, but not listed
      {17005, 1, kAnn, "<全>Ann: x", 1},       // a battle map of neither rule
      {17164, 1, kAnn, "<日月神教> Hero: x", 6},
      {17316, 1, 5001, "<全>Bo: x", 1},  // the other camp
      {17333, 2, 5001, "<五岳剑派> Foe: x", 6},
      {17128, 2, kAnn, "<全>Ann: x", 1},
  };
  for (const auto& c : cases) {
    qel_Mans->MyRole->SetMap(c.map);
    f.FAllUnits[0].Side = c.ownSide;
    EXPECT_EQ(LineOf(Chat(1, c.sender, "x")), Cg(c.line)) << c.map << " " << c.sender;
    EXPECT_EQ(LastLineKind(), c.kind) << c.map << " " << c.sender;
  }
  // Without the panel every line is the plain one.
  FreeWarkind19Panel();
  qel_Mans->MyRole->SetMap(17001);
  EXPECT_EQ(LineOf(Chat(1, kAnn, "x")), Cg("<全>Ann: x"));
  FreeBattleState();
  Zarn().FBattleKind = 0;
}

TEST_F(ChatMessagesTest, ShortChatBodiesRaiseAndShowNothing) {
  for (const std::string& body : {std::string(), Bytes().u8(1).s, Bytes().u8(1).u16(0).s,
                                  Bytes().u8(11).u32(kAnn).u8(0).u16(7).s}) {
    const size_t mark = MessageMark();
    EXPECT_THROW(Dispatch(4, body), ERangeError);
    EXPECT_EQ(MessageMark(), mark);
  }
}

// Player record: name, nickname, figure, body figure, sect, organisation,
// party.
std::string PlayerRecord(const std::string& name, uint16_t party) {
  return Bytes().str8(name).str8("nick").u8(1).u8(2).u16(10).u16(0).u16(party).s;
}

TEST_F(ChatMessagesTest, PlayerValuesAndRecordsKeepWhatCameBeforeACut) {
  Dispatch(64,
           Bytes().u32(6001).raw(PlayerRecord("Cy", 3)).u32(kAnn).raw(PlayerRecord("An2", 0)).s);
  ASSERT_GE(qel_Players->IndexOfPlayer(6001), 0);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(6001))->GetName(), "Cy");
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(6001))->FPartyId, 3);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kAnn))->GetName(), "An2");
  // A record cut inside its name: the entry before stays.
  const std::string cut = Bytes().u32(6002).raw(PlayerRecord("Di", 0)).u32(6003).u8(5).raw("Ev").s;
  EXPECT_THROW(Dispatch(96, cut), ERangeError);
  EXPECT_GE(qel_Players->IndexOfPlayer(6002), 0);

  Tqel_Player* ann = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kAnn));
  Dispatch(150, Bytes().u32(kAnn).u16(321).s);
  EXPECT_EQ(ann->FPlayerValue, 321);
  Dispatch(150, Bytes().u32(6999).u16(9).s);  // not online: ignored
  EXPECT_THROW(Dispatch(138, Bytes().u8(3).u32(kAnn).u32(900).u32(6999).u32(5).u32(kAnn).s),
               ERangeError);
  EXPECT_EQ(ann->FQiMax, 900);

  Dispatch(21, Bytes().u32(kAnn).raw("Sharp").s);
  EXPECT_EQ(ann->FNickname.Text(), "Sharp");
  EXPECT_TRUE(Notices().empty());
  Dispatch(21, Bytes().u32(kOwnId).raw("Me").s);
  EXPECT_EQ(Notices(), std::vector<std::string>{Cg("外号更改为 Me")});

  Dispatch(41, Bytes().u32(kAnn).u8(1).s);
  Dispatch(41, Bytes().u32(kAnn).u8(2).s);
  Dispatch(41, Bytes().u32(6999).u8(1).s);
  ASSERT_EQ(Notices().size(), 3u);
  EXPECT_EQ(Notices()[1], Cg("An2授权你捡取他尸体上的物品"));
  EXPECT_EQ(Notices()[2], Cg("An2取消授权你捡取他尸体上的物品"));

  Dispatch(169, Bytes().u8(2).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, Cg("报名失败！"));
  // A short sign-up body gives shorter texts.
  SharedMessageForm().Clear();
  Dispatch(169, Bytes().u8(1).raw("0123456789").raw("pw").s);
  ASSERT_NE(qel_JoinRaceForm, nullptr);
  EXPECT_EQ(qel_JoinRaceForm->FAccount->Caption, "0123456789");
  EXPECT_EQ(qel_JoinRaceForm->FPassword->Caption, "pw");
}

TEST_F(ChatMessagesTest, SectAndOrganisationRecords) {
  std::string faction = Bytes().u32(kAnn).u16(44).str8("Sword").raw(std::string(3, '\0')).s;
  for (int i = 0; i < 8; ++i) faction += Bytes().u32(100 + static_cast<uint32_t>(i)).s;
  ASSERT_EQ(faction.size(), Tqel_FactionManager::kRecordSize);
  Dispatch(67, Bytes().u16(1).raw(faction).s);
  ASSERT_GE(qel_Factions->IndexOfFaction(44), 0);
  const Tqel_Faction& f = *qel_Factions->FFactions[qel_Factions->IndexOfFaction(44)];
  EXPECT_EQ(f.FName.Text(), "Sword");
  EXPECT_EQ(f.FLeader, kAnn);
  EXPECT_EQ(f.FOfficers[7], 107);
  EXPECT_THROW(Dispatch(67, Bytes().u16(2).raw(faction).s), ERangeError);

  // Organisation 9 named with the carrying sign; the man of a member shows
  // the name. The simplified script reads it as "hundred", the traditional
  // one keeps it.
  Tqel_Man* ann = AddMan(kAnn, "Ann");
  ann->Player()->FOrgId = 9;
  const auto org = [](const std::string& name) {
    Bytes b;
    b.u16(9);
    for (int i = 0; i < 15; ++i) b.u32(0);
    return b.str8(name).s;
  };
  const int32_t savedType = ChineseType;
  ChineseType = 0;
  Dispatch(68, org(Cg("大扛帮")));
  EXPECT_EQ(qel_Orgs->OrgName(9), Cg("大百帮"));
  EXPECT_EQ(ann->Player()->FOrgName.Text(), Cg("大百帮"));
  ChineseType = 1;
  Dispatch(68, org(Cg("大扛帮")));
  EXPECT_EQ(qel_Orgs->OrgName(9), Cg("大扛帮"));
  ChineseType = savedType;
  EXPECT_THROW(Dispatch(68, org("x").substr(0, 30)), ERangeError);
}

TEST_F(ChatMessagesTest, PartyRecordsRebuildTheMapTeamsEvenAfterABadRecord) {
  Tqel_Man* ann = AddMan(kAnn, "Ann");
  Tqel_Man* bo = AddMan(5001, "Bo");
  ann->Player()->FPartyId = 4;
  bo->Player()->FPartyId = 4;
  const auto record = [](int16_t party, int32_t role, const std::string& name) {
    return Bytes().u16(static_cast<uint16_t>(party)).u32(static_cast<uint32_t>(role)).str8(name).s;
  };
  // The party's record, then a negative role id ends the list.
  EXPECT_THROW(Dispatch(69, record(4, kAnn, "Team") + record(5, -3, "Bad") + record(6, kAnn, "x")),
               ERangeError);
  ASSERT_GE(qel_Parties->IndexOfParty(4), 0);
  EXPECT_EQ(qel_Parties->GetParty(qel_Parties->IndexOfParty(4))->FName.Text(), "Team");
  EXPECT_LT(qel_Parties->IndexOfParty(5), 0);
  EXPECT_LT(qel_Parties->IndexOfParty(6), 0);
  Tqel_Group* team = qel_Groups->FindGroup(kAnn);
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(ann->FIsLeader);
  EXPECT_EQ(bo->FGroup, team);
  // A record of fewer than 7 bytes ends the list too.
  EXPECT_THROW(Dispatch(69, Bytes().u16(8).u32(kAnn).s), ERangeError);
}

}  // namespace

namespace {

TEST_F(ChatMessagesTest, TheServersRecoveryStepRunsOneRecoveryTick) {
  Tqel_Role& role = *qel_Role1;
  role.FCombatExp = 101;
  role.FSatiety = 50;
  role.FWater = 50;
  role.FQiMax = 1000;
  role.FQi = 0;
  role.FMedicineDose = 9;
  Dispatch(138, Bytes().u8(2).s);
  EXPECT_EQ(role.FSatiety, 46);
  EXPECT_EQ(role.FWater, 46);
  EXPECT_EQ(role.FMedicineDose, 0);
  EXPECT_EQ(role.FQi, 300) << "one tick regains three tenths of qi";
  Dispatch(138, Bytes().u8(2).s);
  EXPECT_EQ(role.FSatiety, 42) << "each message is one tick";
}

// A chat log full of lines with more distinct characters than the glyph
// slots hold (40 small full-width slots here): every frame the slots go
// round, and still an idle frame lays out no line again (no more texts
// than an idle frame before the lines came) and draws what the frame before
// drew.
TEST_F(ChatMessagesTest, AnIdleFrameLaysOutNoLineAgainWhenTheGlyphSlotsGoRound) {
  const int32_t savedSlots = qel_GlyphSlotCount[3];
  qel_GlyphSlotCount[3] = 40;
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  const auto frame = [&] {
    back.Fill(0);
    qel_MenuHandler->PaintAll();
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < back.Height(); ++y)
      for (int32_t x = 0; x < back.Width(); ++x) pixels.push_back(back.PixelAt(x, y));
    return pixels;
  };
  const auto idleLayouts = [&] {
    const uint64_t before = fonts.R().Layouts();
    frame();
    return fonts.R().Layouts() - before;
  };
  frame();
  frame();
  const uint64_t quiet = idleLayouts();
  // Forty lines of sixty characters each, no character twice.
  uint8_t lead = 0xB0, trail = 0xA1;
  for (int line = 0; line < 40; ++line) {
    std::string text;
    for (int c = 0; c < 60; ++c) {
      text += static_cast<char>(lead);
      text += static_cast<char>(trail);
      if (++trail == 0xFF) {
        trail = 0xA1;
        ++lead;
      }
    }
    Dispatch(4, Chat(1, kAnn, text));
  }
  frame();
  const std::vector<uint16_t> first = frame();
  const int32_t cursor = fonts.R().Cursor(3);
  const uint64_t layouts = fonts.R().Layouts();
  EXPECT_EQ(frame(), first);
  EXPECT_NE(fonts.R().Cursor(3), cursor) << "the lines' glyphs did not go round the slots";
  EXPECT_EQ(fonts.R().Layouts() - layouts, quiet);
  qel_BackSurface = nullptr;
  qel_GlyphSlotCount[3] = savedSlots;
}

}  // namespace
