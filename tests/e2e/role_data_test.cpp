// The own role from the test server over loopback: after login the server
// sends the sample role's enter-world message; the test takes it off the
// link's queue, hands it to its handler and checks the role field by field
// against the sample.
#include <gtest/gtest.h>

#include <memory>

#include "app/stage_ctrl.h"
#include "net/link_services.h"
#include "platform/codepage.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "testserver/accounts.h"
#include "testserver/role_data.h"
#include "testserver/self_made_arts.h"
#include "testserver/testserver.h"
#include "tests/support/link_driver.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"
#include "tests/support/sample_item_table.h"

namespace {

using testsupport::LinkDriver;

// The world of the game stage as far as the role data needs it.
struct GameStage {
  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_SceneCtrl scene;
  Tqel_StageCtrl stage;
  Tqel_NoteForm notes;
  explicit GameStage(int32_t roleId) {
    testsupport::LoadSampleItemKinds();
    qel_Players = &players;
    mans = std::make_unique<Tqel_ManManager>(roleId);
    qel_Mans = mans.get();
    qel_SceneCtrl = &scene;
    qel_StageCtrl = &stage;
    qel_NoteForm = &notes;
    scene.CreateOwnRole(roleId);
  }
  ~GameStage() {
    scene.FreeOwnRole();
    qel_NoteForm = nullptr;
    qel_StageCtrl = nullptr;
    qel_SceneCtrl = nullptr;
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
  }
};

int BagOf(uint16_t code) {
  return Tqel_Role::BagOfItem(code);
}

}  // namespace

TEST(RoleDataE2E, EnterWorldFromTheTestServerFillsTheOwnRoleExactly) {
  ResetLinkServices();
  testserver::TestServer server(testserver::Scenario::LoginWithRole);
  ASSERT_TRUE(server.Start(0));
  Tqel_Commute link;
  LinkDriver d{server, link};
  LinkServices().NowTime = [&] { return d.now; };
  Tqel_MsgSender sender(link);
  link.Connect("127.0.0.1", server.Port());
  link.SetOnConnect([&] {
    link.FConnected = true;
    sender.SendLogin("Player 7", "Secret Word");
  });
  ASSERT_TRUE(d.RunUntil([&] { return link.ReceivedCount() > 0; }));
  int code = 0;
  std::string body;
  ASSERT_TRUE(link.TakeMessage(code, body));
  ASSERT_EQ(code, 1);
  link.Rekey(body.substr(1, 4));
  link.Send(std::string(1, static_cast<char>(170)));  // the first request under the new keys
  ASSERT_TRUE(d.RunUntil([&] { return link.ReceivedCount() > 0; }));
  ASSERT_TRUE(link.TakeMessage(code, body));
  ASSERT_EQ(code, 30);

  const testserver::SampleRole sample =
      testserver::MakeSampleRole(static_cast<int32_t>(server.RoleId));
  GameStage game(static_cast<int32_t>(server.RoleId));
  HandleEnterWorldMessage(body);
  const Tqel_Role& r = *qel_Role1;

  // Bags: the listed items in list order per bag, the worn weapon taken out,
  // the kind-48 item skipped, no gaps.
  std::vector<testserver::RoleItem> expected[6];
  bool wornTaken = false;
  for (const auto& it : sample.Items) {
    if (!wornTaken && it.Code == sample.Worn[5].Code && it.Value == sample.Worn[5].Value &&
        it.Grade == sample.Worn[5].Grade) {
      wornTaken = true;
      continue;
    }
    const int bag = BagOf(it.Code);
    if (bag != 0) expected[bag].push_back(it);
  }
  ASSERT_TRUE(wornTaken);
  int total = 0;
  for (int b = 1; b <= 5; ++b) {
    ASSERT_EQ(r.FBagLength[b], static_cast<int>(expected[b].size())) << "bag " << b;
    EXPECT_EQ(r.FBagItemCount[b], r.FBagLength[b]);
    for (size_t i = 0; i < expected[b].size(); ++i) {
      const BagEntry& e = r.Bag(b)[i];
      EXPECT_EQ(e.ItemCode, expected[b][i].Code) << b << ":" << i;
      EXPECT_EQ(e.Value, expected[b][i].Value) << b << ":" << i;
      EXPECT_EQ(e.Grade, expected[b][i].Grade) << b << ":" << i;
      EXPECT_EQ(e.Loaded, 1);
      EXPECT_EQ(e.State, 0);
    }
    total += r.FBagLength[b];
  }
  EXPECT_EQ(r.FItemTotal, total);
  EXPECT_GT(expected[5].size(), 0u);
  for (int s = 1; s <= 9; ++s) {
    EXPECT_EQ(r.FWorn[s].ItemCode, sample.Worn[s - 1].Code) << s;
    EXPECT_EQ(r.FWorn[s].Value, sample.Worn[s - 1].Value) << s;
    EXPECT_EQ(r.FWorn[s].Grade, sample.Worn[s - 1].Grade) << s;
  }

  // Attributes, field by field.
  const testserver::RoleAttributes& a = sample.Attributes;
  EXPECT_EQ(r.FJingMax, a.JingMax);
  EXPECT_EQ(r.FJing, a.Jing);
  EXPECT_EQ(r.FQiMax, a.QiMax);
  EXPECT_EQ(r.FQi, a.Qi);
  EXPECT_EQ(r.FShenMax, a.ShenMax);
  EXPECT_EQ(r.FShen, a.Shen);
  EXPECT_EQ(r.FInnerPower, a.InnerPower);
  EXPECT_EQ(r.FInnerPowerMax, a.InnerPowerMax);
  const uint8_t base[8] = {r.FArmStrength, r.FCourage, r.FComprehension, r.FLuck,
                           r.FComposure,   r.FAgility, r.FConstitution,  r.FCastrated};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(base[i], a.Base[i]) << i;
  EXPECT_EQ(r.FLearnPoints, a.LearnPoints);
  EXPECT_EQ(r.FAttack, a.Attack);
  EXPECT_EQ(r.FDefense, a.Defense);
  EXPECT_EQ(r.FCombatExp, a.CombatExp);
  EXPECT_EQ(r.FMartialAttack, a.MartialAttack);
  EXPECT_EQ(r.FHiddenAttack, a.HiddenAttack);
  EXPECT_EQ(r.FMedicinePower, a.MedicinePower);
  EXPECT_EQ(r.FWeaponStrength, a.WeaponStrength);
  EXPECT_EQ(r.FArmourStrength, a.ArmourStrength);
  EXPECT_EQ(r.FLoad, a.Load);
  EXPECT_EQ(r.FMedicineDose, a.MedicineDose);
  EXPECT_EQ(r.FSatiety, a.Satiety);
  EXPECT_EQ(r.FWater, a.Water);
  EXPECT_EQ(r.FKillingAura, a.KillingAura);
  EXPECT_EQ(r.FPKValue, a.PKValue);
  EXPECT_EQ(r.FEntryPoint, a.EntryPoint);
  EXPECT_EQ(r.FBounty, a.Bounty);
  EXPECT_EQ(r.FMoney, a.Money);
  EXPECT_EQ(r.FFame, a.Fame);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(r.FStatus[i], a.Status[i]) << i;
  EXPECT_EQ(r.FBirthday[0], a.Birthday[0]);
  EXPECT_EQ(r.FBirthday[1], a.Birthday[1]);
  // Bytes 4 and 5 of the birth record are the month and the day, which the
  // status window shows as "6月1日".
  EXPECT_EQ(r.FBirthday[1] & 0xFF, 6u);
  EXPECT_EQ(r.FBirthday[1] >> 8 & 0xFF, 1u);
  EXPECT_EQ(r.FSex, a.Sex);
  EXPECT_EQ(r.GetFactionId(), a.SectId);
  EXPECT_EQ(r.FMasterId, a.MasterId);
  EXPECT_EQ(r.FSpouseId, a.SpouseId);
  EXPECT_EQ(r.FJianghuExp, a.JianghuExp);
  EXPECT_EQ(r.FGoodEvil, a.GoodEvil);
  EXPECT_EQ(r.GetOrgId(), a.OrgId);
  EXPECT_EQ(r.GetPartyId(), a.PartyId);
  EXPECT_EQ(r.FSectSkillLevel, a.SectSkillLevel);
  EXPECT_EQ(r.FSectSkillExp, a.SectSkillExp);
  EXPECT_EQ(r.FMartialTendency, a.MartialTendency);
  EXPECT_EQ(r.FPartner1Id, a.Partner1Id);
  EXPECT_EQ(r.FPartner1Affinity, a.Partner1Affinity);
  EXPECT_EQ(r.FPartner2Id, a.Partner2Id);
  EXPECT_EQ(r.FPartner2Affinity, a.Partner2Affinity);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(r.FEquippedKongfu[i], a.EquippedKongfu[i]) << i;
    EXPECT_EQ(r.FSpecialSkills[i].Level, a.Skills[i].Level) << i;
    EXPECT_EQ(r.FSpecialSkills[i].Exp, a.Skills[i].Exp) << i;
  }
  EXPECT_EQ(r.FReadingLevel, a.ReadingLevel);
  EXPECT_EQ(r.FReadingExp, a.ReadingExp);
  EXPECT_EQ(r.FTradeLevel, a.TradeLevel);
  EXPECT_EQ(r.FTradeExp, a.TradeExp);
  EXPECT_EQ(r.FInnerPowerRatio, a.InnerPowerRatio);
  EXPECT_EQ(r.FKongfuCount, a.KongfuCount);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(r.FKongfu[i].Flag, a.Kongfu[i].Flag) << i;
    EXPECT_EQ(r.FKongfu[i].Level, a.Kongfu[i].Level) << i;
    EXPECT_EQ(r.FKongfu[i].Proficiency, a.Kongfu[i].Proficiency) << i;
    EXPECT_EQ(r.FKongfu[i].KongfuId, a.Kongfu[i].Id) << i;
  }
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(r.FLifeSkills[i].Level, a.LifeSkills[i].Level) << i;
    EXPECT_EQ(r.FLifeSkills[i].Exp, a.LifeSkills[i].Exp) << i;
  }
  EXPECT_EQ(r.FFigureKind, a.FigureKind);
  EXPECT_EQ(r.FBodyFigure, a.BodyFigure);
  EXPECT_EQ(r.FRecommendValue, a.RecommendValue);
  EXPECT_EQ(r.FRecommendDone, a.RecommendDone);
  EXPECT_EQ(r.FAttr252, a.Attr252);
  EXPECT_EQ(r.FAttr253, a.Attr253);
  EXPECT_EQ(r.FAttr254, a.Attr254);
  EXPECT_EQ(r.FAttr255, a.Attr255);
  EXPECT_EQ(r.FAttr247, a.Attr247);
  EXPECT_EQ(r.FAttr248, a.Attr248);
  EXPECT_EQ(r.FAttr249, a.Attr249);
  EXPECT_EQ(r.FAttr238, a.Attr238);
  EXPECT_EQ(r.FAttr239, a.Attr239);
  EXPECT_EQ(r.FAttr245, a.Attr245);
  EXPECT_EQ(r.FMentorVotes, a.MentorVotes);
  EXPECT_EQ(r.FLotteryValue, a.LotteryValue);

  // Tail, own man and scene.
  EXPECT_EQ(qel_OrgFightDayOpen, sample.Tail.OrgFightDayOpen);
  EXPECT_EQ(qel_CommandPanelVariant, sample.Tail.CommandPanelVariant);
  EXPECT_EQ(r.FDayFlag, sample.Tail.DayFlag);
  EXPECT_DOUBLE_EQ(r.FLastSyncTime, sample.Tail.LastSyncTime);
  EXPECT_EQ(qel_AssistantEnabled, sample.Tail.AssistantEnabled);
  EXPECT_EQ(game.stage.FEnterValue, sample.Tail.StageValue);
  EXPECT_EQ(game.stage.FEnterSwitch, sample.Tail.StageSwitch);
  EXPECT_EQ(game.stage.FEnterByte, sample.Tail.GmFlag);
  EXPECT_EQ(r.FGmFlag, 0) << "a sample role is no game master";
  Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_EQ(own.GetName(), sample.Name);
  EXPECT_EQ(own.NowMap, sample.Map);
  EXPECT_EQ(own.FX, sample.X);
  EXPECT_EQ(own.FY, sample.Y);
  EXPECT_EQ(game.scene.FMapNo, sample.Map);
  EXPECT_EQ(qel_GameClockCount, static_cast<uint32_t>(sample.GameTime) & ~3u);
  EXPECT_EQ(own.FQi, a.Qi);
  EXPECT_EQ(own.FGoodEvil, a.GoodEvil);
  EXPECT_EQ(own.FBadge, 1);  // item 50060 in bag 5
  EXPECT_EQ(own.Player()->FFigureKind, a.FigureKind);
  EXPECT_EQ(own.FEffectSlots[3].Code, sample.Worn[5].Code);

  // A second delivery replaces the bags; nothing is listed twice.
  HandleEnterWorldMessage(body);
  EXPECT_EQ(qel_Role1->FItemTotal, total);
  ResetLinkServices();
}

// A role created at the start of play, then the record a server cue resends
// (the role grown for the first self-created art set): the bags and values
// are the cue's, but the player keeps his own figure.
TEST(RoleDataE2E, ACuesRecordKeepsTheCreatedRolesFigure) {
  testserver::CreateBody made;
  made.Name = plat::Utf8ToGbk("林间客");
  for (uint8_t& v : made.Attributes) v = 30;
  made.Figure = 7;  // not the sample role's figure
  made.Month = 3;
  made.Day = 9;
  constexpr int32_t kId = 10001;
  const testserver::SampleRole created = testserver::MakeCreatedRole(kId, made);
  const testserver::SampleRole sample = testserver::MakeSampleRole(kId);
  ASSERT_NE(created.Attributes.BodyFigure, sample.Attributes.BodyFigure);
  GameStage game(kId);
  HandleEnterWorldMessage(testserver::BuildEnterWorldBody(created));
  HandleRoleDataMessage(testserver::SetOneRoleBody(testserver::SampleRecordOf(created)));

  const Tqel_Role& r = *qel_Role1;
  EXPECT_EQ(r.FBodyFigure, created.Attributes.BodyFigure);
  EXPECT_EQ(r.FFigureKind, created.Attributes.FigureKind);
  EXPECT_EQ(r.FComprehension, 45) << "the cue's grown comprehension";
  const int cueItems = r.FItemTotal;
  HandleRoleDataMessage(testserver::BuildRoleDataBody(sample));
  EXPECT_EQ(cueItems, qel_Role1->FItemTotal) << "the sample's bags";
  ResetLinkServices();
}
