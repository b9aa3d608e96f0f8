// The role data messages, with bodies laid out by hand at the offsets of the
// wire tables (not by the test server's builder).
#include "world/role/role_data_messages.h"

#include <cstring>

#include "app/stage_ctrl.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role_test_support.h"

namespace {

void Put(std::string& s, size_t at, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// An attribute block with a distinct value in a selection of fields, placed
// by their wire offsets.
std::string Block() {
  std::string b(879, '\0');
  Put(b, 0, 500, 2);              // jing max
  Put(b, 2, 480, 2);              // jing
  Put(b, 4, 9000, 4);             // qi max
  Put(b, 8, 8000, 4);             // qi
  Put(b, 12, 300, 2);             // shen max
  Put(b, 20, 700, 4);             // inner power max
  Put(b, 24, 20, 1);              // arm strength
  Put(b, 30, 10, 1);              // constitution
  Put(b, 42, 3000000000u, 4);     // combat experience (unsigned)
  Put(b, 70, 77, 1);              // satiety
  Put(b, 71, 999, 2);             // the server's limit: dropped
  Put(b, 73, 66, 1);              // water
  Put(b, 78, 5, 1);               // PK
  Put(b, 87, 123456, 4);          // money
  Put(b, 95 + 2 * 7, 3, 2);       // status 7
  Put(b, 137, 20240101, 4);       // birthday, first half
  Put(b, 145, 1, 1);              // sex
  Put(b, 146, 15, 2);             // sect id
  Put(b, 160, 1990, 2);           // good-evil -10
  Put(b, 162, 44, 2);             // organisation id
  Put(b, 164, 55, 2);             // party id
  Put(b, 171, 2100, 2);           // martial tendency +100
  Put(b, 183 + 2 * 14, 4321, 2);  // equipped kongfu 14
  Put(b, 213 + 6 * 8, 61, 2);     // basic skill 8 level
  Put(b, 213 + 6 * 8 + 2, 6100, 4);
  Put(b, 316, 17, 1);             // kongfu count
  Put(b, 317 + 9 * 2 + 0, 1, 1);  // kongfu 2: flag, level, proficiency, id
  Put(b, 317 + 9 * 2 + 1, 12, 2);
  Put(b, 317 + 9 * 2 + 3, 3456, 4);
  Put(b, 317 + 9 * 2 + 7, 1906, 2);
  Put(b, 461 + 5 * 2, 40, 1);  // life skill 2 level 40
  Put(b, 461 + 5 * 7, 40, 1);  // life skill 7 level 40
  Put(b, 461 + 5 * 7 + 1, 777, 4);
  Put(b, 516, 3, 1);                                  // figure kind
  Put(b, 517, 130, 1);                                // body figure
  Put(b, 544, 249, 4);                                // attribute 249
  Put(b, 550, 245, 1);                                // attribute 245
  Put(b, 555, 2147483647, 4);                         // lottery value, the largest allowed
  Put(b, 559 + 9 * 33 + 7, 4999, 2);                  // kongfu 49 id
  Put(b, 865 + 2 * 6, static_cast<uint16_t>(-9), 2);  // status 27
  return b;
}

std::string ItemList(std::initializer_list<std::array<int, 3>> items) {
  std::string s(2 + 5 * items.size(), '\0');
  Put(s, 0, items.size(), 2);
  size_t at = 2;
  for (const auto& it : items) {
    Put(s, at, it[0], 2);
    Put(s, at + 2, it[1], 2);
    Put(s, at + 4, it[2], 1);
    at += 5;
  }
  return s;
}

std::string EnterRecord(uint16_t map) {
  std::string e(50, '\0');
  Put(e, 0, 10001, 4);
  e[4] = 4;
  std::memcpy(&e[5], "Hero", 4);
  e[21] = 3;
  std::memcpy(&e[22], "Ace", 3);
  Put(e, 38, map, 2);
  Put(e, 42, 640, 2);
  Put(e, 46, 480, 2);
  return e;
}

std::string Tail() {
  std::string t(22, '\0');
  t[0] = 1;
  t[1] = 1;
  t[2] = 7;
  const double when = 45000.5;
  uint64_t bits;
  std::memcpy(&bits, &when, 8);
  Put(t, 3, bits, 8);
  Put(t, 11, 1, 4);
  Put(t, 15, 99, 4);
  Put(t, 19, 0xBEEF, 2);
  t[21] = 9;
  return t;
}

std::string Worn() {
  std::string w(45, '\0');
  Put(w, 5 * 5, 1001, 2);  // slot 6: the weapon, also listed among the items
  Put(w, 5 * 5 + 2, 2, 2);
  Put(w, 5 * 5 + 4, 80, 1);
  return w;
}

std::string Message30(const std::string& items) {
  std::string body(4, '\0');
  Put(body, 0, 123, 4);
  return body + items + Worn() + EnterRecord(2000) + Block() + Tail();
}

class RoleData : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    Item(1001, 3);
    Item(2001, 12);
    Item(3001, 20);
    Item(4001, 45);
    Item(5001, 50);
    Item(4801, 48);
    Item(kWarningLetterA, 20);
    Item(kWarningLetterB, 20);
    Item(47040, 20);
    Item(52003, 40);
    Item(50060, 42);
    scene = std::make_unique<Tqel_SceneCtrl>();
    qel_SceneCtrl = scene.get();
    stage = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage.get();
  }
  void TearDown() override {
    qel_SceneCtrl = nullptr;
    qel_StageCtrl = nullptr;
    RoleFixture::TearDown();
  }
  std::unique_ptr<Tqel_SceneCtrl> scene;
  std::unique_ptr<Tqel_StageCtrl> stage;
};

TEST_F(RoleData, EnterWorldFillsBagsWornSlotsAttributesAndTheOwnMan) {
  const std::string items = ItemList({{1001, 2, 80},
                                      {2001, 3, 4},
                                      {4801, 1, 1},  // no bag: skipped
                                      {3001, 5, 6},
                                      {4001, 7, 8},
                                      {5001, 9, 10},
                                      {50060, 1, 1},
                                      {47040, 0, 5}});
  HandleEnterWorldMessage(Message30(items));
  Tqel_Role& r = *role;
  // The worn weapon left bag 1; the others sit at the front of their bags.
  EXPECT_EQ(r.FBagItemCount[1], 0);
  EXPECT_EQ(r.FBagLength[1], 0);
  EXPECT_EQ(r.FWorn[6].ItemCode, 1001);
  EXPECT_EQ(r.FWorn[6].Value, 2);
  EXPECT_EQ(r.FWorn[6].Grade, 80);
  EXPECT_EQ(r.Bag(2)[0].ItemCode, 2001);
  EXPECT_EQ(r.Bag(3)[0].ItemCode, 3001);
  EXPECT_EQ(r.Bag(3)[0].Value, 5);
  EXPECT_EQ(r.Bag(3)[0].Grade, 6);
  EXPECT_EQ(r.Bag(3)[0].Loaded, 1);
  EXPECT_EQ(r.Bag(4)[0].ItemCode, 4001);
  EXPECT_EQ(r.Bag(5)[0].ItemCode, 5001);
  EXPECT_EQ(r.FItemTotal, 6);
  // Attribute block.
  EXPECT_EQ(r.FJingMax, 500);
  EXPECT_EQ(r.FJing, 480);
  EXPECT_EQ(r.FQiMax, 9000);
  EXPECT_EQ(r.FQi, 8000);
  EXPECT_EQ(r.FShenMax, 300);
  EXPECT_EQ(r.FInnerPowerMax, 700);
  EXPECT_EQ(r.FArmStrength, 20);
  EXPECT_EQ(r.FConstitution, 10);
  EXPECT_EQ(r.FCombatExp, 3000000000u);
  EXPECT_EQ(r.FSatiety, 77);
  EXPECT_EQ(r.FWater, 66);
  EXPECT_EQ(r.FPKValue, 5);
  EXPECT_EQ(r.FMoney, 123456u);
  EXPECT_EQ(r.FStatus[7], 3);
  EXPECT_EQ(r.FBirthday[0], 20240101u);
  EXPECT_EQ(r.FSex, 1);
  EXPECT_EQ(r.GetFactionId(), 15);
  EXPECT_EQ(r.GetOrgId(), 44);
  EXPECT_EQ(r.GetPartyId(), 55);
  EXPECT_EQ(r.FGoodEvil, -10);
  EXPECT_EQ(r.FMartialTendency, 100);
  EXPECT_EQ(r.FEquippedKongfu[14], 4321);
  EXPECT_EQ(r.FSpecialSkills[8].Level, 61);
  EXPECT_EQ(r.FSpecialSkills[8].Exp, 6100);
  EXPECT_EQ(r.FKongfuCount, 17);
  EXPECT_EQ(r.FKongfu[2].Flag, 1);
  EXPECT_EQ(r.FKongfu[2].Level, 12);
  EXPECT_EQ(r.FKongfu[2].Proficiency, 3456);
  EXPECT_EQ(r.FKongfu[2].KongfuId, 1906);
  EXPECT_EQ(r.FLifeSkills[7].Exp, 777);
  EXPECT_EQ(r.FAttr249, 249u);
  EXPECT_EQ(r.FAttr245, 245);
  EXPECT_EQ(r.FLotteryValue, 2147483647u);
  EXPECT_EQ(r.FKongfu[49].KongfuId, 4999);
  EXPECT_EQ(r.FStatus[27], -9);
  // Tail.
  EXPECT_EQ(qel_OrgFightDayOpen, 1);
  EXPECT_EQ(qel_CommandPanelVariant, 1);
  EXPECT_EQ(r.FDayFlag, 7);
  EXPECT_DOUBLE_EQ(r.FLastSyncTime, 45000.5);
  EXPECT_EQ(qel_AssistantEnabled, 1);
  EXPECT_EQ(stage->FEnterValue, 99);
  EXPECT_EQ(stage->FEnterSwitch, 0xBEEF);
  EXPECT_EQ(stage->FEnterByte, 9);
  EXPECT_EQ(r.FGmFlag, 9) << "the stage's byte is the game-master flag";
  EXPECT_TRUE(PrivilegedView()) << "and with it windows show internal numbers";
  EXPECT_EQ(stage->FBirthdayHead, 20240101u);
  // The own man and the scene.
  EXPECT_EQ(Own().GetName(), "Hero");
  EXPECT_EQ(Own().FX, 640);
  EXPECT_EQ(Own().NowMap, 2000);
  EXPECT_EQ(scene->FMapNo, 2000);
  // The clock count 123 less its three phases already passed.
  EXPECT_EQ(qel_GameClockCount, 120u);
  EXPECT_EQ(scene->FPhase, 3);
  qel_GameClockCount = 0;
  EXPECT_EQ(Own().Player()->FFigureKind, 3);
  EXPECT_EQ(Own().Player()->FBodyFigure, 130);
  EXPECT_EQ(Own().FGoodEvil, -10);
  EXPECT_EQ(Own().FQi, 8000);
  EXPECT_EQ(Own().FBadge, 1);
  EXPECT_EQ(Own().FTitle, 24);  // level 40 at index 2 wins the tie
  EXPECT_EQ(Own().FStatus & 4, 4);       // status 7
  EXPECT_EQ(Own().FEffectSlots[3].Code, 1001);
  EXPECT_EQ(Own().FEscort->FKind, 47040);
}

TEST_F(RoleData, ASecondEnterMessageReplacesTheBags) {
  const std::string items = ItemList({{3001, 5, 6}, {2001, 1, 1}});
  HandleEnterWorldMessage(Message30(items));
  HandleEnterWorldMessage(Message30(items));
  EXPECT_EQ(role->FItemTotal, 2);
  EXPECT_EQ(role->FBagLength[3], 1);
  EXPECT_EQ(role->FBagItemCount[2], 1);
}

TEST_F(RoleData, WarningLettersShowOneNoticePerKind) {
  HandleEnterWorldMessage(Message30(ItemList({{kWarningLetterA, 0, 1},
                                              {kWarningLetterB, 0, 1},
                                              {kWarningLetterA, 0, 1},
                                              {kWarningLetterA, 0, 1}})));
  ASSERT_EQ(notes->FNotices.size(), 2u);
  EXPECT_EQ(notes->FNotices[0].first,
            plat::Utf8ToGbk("目前身上有3封警告函，超过三封就被开除，慎思..."));
  EXPECT_EQ(notes->FNotices[1].first,
            plat::Utf8ToGbk("目前身上有1封警告函，超过三封就被开除，慎思..."));
}

TEST_F(RoleData, AnItemCountBeyondTheBagsEndsTheHandlerBeforeTheBagsChange) {
  role->AddItem(3001, 1, 1, 0);
  std::string items(2, '\0');
  Put(items, 0, 516, 2);
  items += std::string(5 * 516, '\0');
  EXPECT_THROW(HandleEnterWorldMessage(Message30(items)), ERangeError);
  EXPECT_EQ(role->FItemTotal, 1);
  EXPECT_EQ(role->Bag(3)[0].ItemCode, 3001);
  // A count the body does not hold is refused the same way.
  std::string body(4, '\0');
  body += std::string("\x03\x00", 2) + std::string(10, '\0');
  EXPECT_THROW(HandleEnterWorldMessage(body), ERangeError);
  EXPECT_EQ(role->FItemTotal, 1);
}

TEST_F(RoleData, A515ItemListFillsTheBagsToTheLimit) {
  std::string items(2, '\0');
  Put(items, 0, 515, 2);
  for (int i = 0; i < 515; ++i) {
    std::string rec(5, '\0');
    Put(rec, 0, i % 2 ? 3001 : 5001, 2);
    Put(rec, 2, static_cast<uint16_t>(i), 2);
    items += rec;
  }
  HandleEnterWorldMessage(Message30(items));
  EXPECT_EQ(role->FItemTotal, 515);
  EXPECT_EQ(role->FBagLength[3] + role->FBagLength[5], 515);
  EXPECT_FALSE(role->AddItem(2001, 0, 0, 0));
}

TEST_F(RoleData, ShortBodiesStopAtTheFirstMissingField) {
  const std::string full = Message30(ItemList({{3001, 5, 6}}));
  const size_t blockStart = 4 + 7 + 45 + 50;
  // Cut inside the lottery value at block offset 555: what came before stays,
  // the later kongfu slots and the derived updates do not happen.
  role->FKongfu[49].KongfuId = 1;
  EXPECT_THROW(HandleEnterWorldMessage(full.substr(0, blockStart + 557)), ERangeError);
  EXPECT_EQ(role->FAttr245, 245);
  EXPECT_EQ(role->FLotteryValue, 0u);
  EXPECT_EQ(role->FKongfu[49].KongfuId, 1);
  EXPECT_EQ(Own().FQi, 0);
  EXPECT_EQ(role->Bag(3)[0].ItemCode, 3001);
  // Every shorter cut ends with the range error and never crashes.
  for (size_t n = 0; n < full.size(); n += 37)
    EXPECT_THROW(HandleEnterWorldMessage(full.substr(0, n)), ERangeError) << n;
  // The whole tail is needed too.
  EXPECT_THROW(HandleEnterWorldMessage(full.substr(0, full.size() - 1)), ERangeError);
  EXPECT_NO_THROW(HandleEnterWorldMessage(full));
}

TEST_F(RoleData, OutOfRangeWordsAndLotteryStopTheDecoder) {
  std::string block = Block();
  Put(block, 160, 34768, 2);
  std::string body = EnterRecord(1000) + block;
  EXPECT_THROW(HandleRoleRefreshMessage(body), ERangeError);
  EXPECT_EQ(role->FSex, 1);       // read before the word
  EXPECT_EQ(role->FGoodEvil, 0);  // not stored
  block = Block();
  Put(block, 555, 0x80000000u, 4);
  body = EnterRecord(1000) + block;
  EXPECT_THROW(HandleRoleRefreshMessage(body), ERangeError);
  EXPECT_EQ(role->FLotteryValue, 0u);
}

TEST_F(RoleData, RefreshWith559ByteBlockKeepsKongfuTailAndSkipsDerivedUpdates) {
  role->FKongfu[49].KongfuId = 77;
  EXPECT_THROW(HandleRoleRefreshMessage(EnterRecord(1000) + Block().substr(0, 559)), ERangeError);
  EXPECT_EQ(role->FLotteryValue, 2147483647u);
  EXPECT_EQ(role->FKongfu[49].KongfuId, 77);
  EXPECT_EQ(Own().FQi, 0);
}

TEST_F(RoleData, RoleDataMessageRefillsTheOwnRoleOnly) {
  role->AddItem(2001, 1, 1, 0);
  role->FWorn[6] = WornEntry{1001, 2, 3, 0};
  std::string body(12, '\0');
  Put(body, 0, 10001, 4);
  // Code 0 is an empty entry, never an item: skipped like the kind-48 item.
  body += ItemList({{3001, 5, 6}, {4801, 0, 0}, {0, 1, 1}, {5001, 1, 1}}) + std::string(50, 'n') +
          Block();
  HandleRoleDataMessage(body);
  EXPECT_EQ(role->FItemTotal, 2);  // emptied first; the kind-48 item skipped
  EXPECT_EQ(role->FBagItemCount[2], 0);
  EXPECT_EQ(role->Bag(5)[0].ItemCode, 5001);
  EXPECT_EQ(role->FWorn[6].ItemCode, 0);
  EXPECT_EQ(role->FJingMax, 500);
  EXPECT_EQ(Own().FQi, 0);  // message 29 does not copy qi
  EXPECT_EQ(Own().FGoodEvil, -10);
  // Another player's data leaves the own role alone.
  Put(body, 0, 777, 4);
  role->FJingMax = 1;
  HandleRoleDataMessage(body);
  EXPECT_EQ(role->FJingMax, 1);
}

TEST_F(RoleData, LookupsOfCarriedThings) {
  Item(43005, 20);
  Item(51019, 40);
  role->AddItem(47040, 0, 0, 0);  // escort good of grade 0 first
  role->AddItem(47040, 0, 5, 0);
  EXPECT_EQ(role->GetEscortGoods(), 0);
  role->ClearInventory();
  role->AddItem(51019, 0, 2, 0);
  EXPECT_EQ(role->GetEscortGoods(), 51019);
  role->AddItem(43005, 0, 1, 0);
  EXPECT_EQ(role->GetMercenaryContract(), 43005);
  role->AddItem(52003, 0, 1, 0);
  EXPECT_EQ(role->GetPetItem(), 52003);
  role->FLifeSkills[4].Level = 120;
  EXPECT_EQ(role->GetLifeSkillTitle(), 50);
}

}  // namespace
