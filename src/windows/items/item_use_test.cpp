// Right-click item use in the game stage: the gates in their order, the
// stage tables, the consumables' own checks and the client's timed pills,
// on the requests that leave and the notices shown.
#include "windows/items/item_use.h"

#include <map>

#include "scene/scene_ctrl.h"
#include "windows/items/item_use_fixture.h"
#include "windows/items/item_use_actions.h"
#include "net/net_utils.h"
#include "platform/clock.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/panel_lists.h"
#include "world/man/own_role_timers.h"
#include "world/housing_service.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/guardian_gods.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint16_t kUseFood = 31001;    // kind 18, satiety +30
constexpr uint16_t kUseBlade = 11001;   // bag 1, slot 6
constexpr uint16_t kUseManual = 56001;  // a manual of the merchant gate
constexpr uint16_t kUseLoad = 37174;    // needs 10 of free load
constexpr uint16_t kUseLetter = 40386;  // once per 5 s
constexpr uint16_t kUsePill = 28202;    // timed 1200 s
constexpr uint16_t kUseClay = 58610;    // a clay figure
constexpr uint16_t kUseUnbuilt = 33616;  // named by stage E, action not built
constexpr uint16_t kUseBag4 = 34001;    // kind 34, plain use-type
constexpr uint16_t kUseRing = 11002;    // bag 1, no slot, plain use-type
constexpr uint16_t kUseBookA = 35101;   // kind 25
constexpr uint16_t kUseBookB = 35102;   // kind 25

class ItemUseTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    ItemRecord& food = Item(kUseFood, 18);
    food.EffectCode1 = 40;
    food.EffectCode2 = 52;
    food.EffectValue2 = 30;
    Item(kUseBlade, 0, 6);
    Item(kUseManual, 30);
    Item(kUseLoad, 30);
    Item(kUseLetter, 30);
    Item(kUsePill, 20);
    Item(kUseClay, 30);
    Item(kUseUnbuilt, 30);
    ItemRecord& bag4 = Item(kUseBag4, 34);
    bag4.ItemClass = 1;
    Item(kUseRing, 0).ItemClass = 1;
    Item(kUseBookA, 25);
    Item(kUseBookB, 25);
    qel_SceneCtrl->FMapNo = 100;
    qel_Role1->FSatiety = 50;
    qel_Role1->FLoad = 0;
  }
  // Puts one item in an empty role and right-clicks its cell.
  void UseOnly(uint16_t code, uint8_t state = 0) {
    qel_Role1->ClearInventory();
    Give(code, 0, 100, state);
    Use(code);
  }
  void Use(uint16_t code) {
    ShowTab(Tqel_Role::BagOfItem(code));
    Cell(0).RightMouseDown(0, 0, 0);
  }
};

TEST_F(ItemUseTest, GatesRefuseInTheirOrderAndSendNothing) {
  Tqel_Man& own = *OwnMan();
  RunGateCases(
      {
          {"plain food", [] {}, kUseFood, {}, {11}},
          {"special map",
           [] { qel_SceneCtrl->FMapNo = 6457; },
           kUseFood,
           {"特殊场景不能使用此指令"},
           {}},
          {"quiz map",
           [] {
             qel_SceneCtrl->FMapNo = 2800;
             qel_Role1->FQuizActive = 1;
           },
           kUseFood,
           {"「智力大挑战活动尚未结束」"},
           {}},
          {"too full",
           [] { qel_Role1->FSatiety = 71; },
           kUseFood,
           {"饱食度太高，无法食用", "使用条件不符"},
           {}},
          {"prison", [&] { own.NowMap = 1802; }, kUseFood, {"狱中不能使用任何物品"}, {}},
          {"merchant",
           [&] { own.Player()->FFigureKind = 12; },
           kUseManual,
           {"商人,不能使用此指令"},
           {}},
          {"coma", [] { qel_Role1->FStatus[9] = 31; }, kUseFood, {"昏迷状态下无法使用"}, {}},
          {"coma leaves equipping", [] { qel_Role1->FStatus[9] = 31; }, kUseBlade, {}, {21}},
          {"bag 1 without a slot: nothing", [] {}, kUseRing, {}, {}},
      },
      [this](uint16_t item) { UseOnly(item); });
}

TEST_F(ItemUseTest, EntriesInAnyOtherStateAreIgnoredSilently) {
  for (uint8_t state : {kStateUsePending, kStateDropPending, kStateInShortcut}) {
    UseOnly(kUseFood, state);
    EXPECT_TRUE(Codes().empty()) << int(state);
    EXPECT_TRUE(TakeNotices().empty()) << int(state);
  }
  // An armed tool's entry (state 4) is still used.
  UseOnly(kUseFood, kStateToolArmed);
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

TEST_F(ItemUseTest, StagesNameTheirCodesAndUnbuiltActionsStopBeforeTheDefault) {
  struct Row {
    TUseStage stage;
    uint16_t code;
  };
  for (const Row& r : {Row{TUseStage::Pre, 28409}, Row{TUseStage::A, 28283},
                       Row{TUseStage::A, 37254}, Row{TUseStage::B, 37174}, Row{TUseStage::B, 63065},
                       Row{TUseStage::C, 31706}, Row{TUseStage::D, 63593}, Row{TUseStage::E, 40386},
                       Row{TUseStage::E, 58610}, Row{TUseStage::E, 31161}})
    EXPECT_NE(FindUseRow(r.stage, r.code), nullptr) << UseStageName(r.stage) << " " << r.code;
  for (TUseStage s :
       {TUseStage::Pre, TUseStage::A, TUseStage::B, TUseStage::C, TUseStage::D, TUseStage::E})
    EXPECT_EQ(FindUseRow(s, kUseFood), nullptr) << UseStageName(s);
  ASSERT_NE(FindUseRow(TUseStage::E, kUseUnbuilt), nullptr);
  EXPECT_TRUE(IsUnbuiltUseRow(*FindUseRow(TUseStage::E, kUseUnbuilt)));
  // A kind-30 record of its own would reach the plain use by default.
  qel_ItemTable[qel_ItemCodeIndex[kUseUnbuilt]].ItemClass = 1;
  UseOnly(kUseUnbuilt);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(ItemUseTest, ALoadRefusalStopsTheUse) {
  qel_Role1->FArmStrength = 20;
  qel_Role1->FConstitution = 0;
  qel_Role1->SetAttribute53(0);  // as message 189 sub-code 74 stores it
  qel_Role1->ClearInventory();
  const int32_t limit = qel_Role1->GetMaxLoad();
  ASSERT_GT(limit, 10);
  ASSERT_LT(limit, 250);
  ItemRecord& sack = Item(33001, 30);
  sack.Weight = static_cast<uint8_t>(limit - 9);  // free load 9
  Give(33001);
  Give(kUseLoad);
  ShowTab(3);
  Cell(1).RightMouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("空间或负重不足")});
  EXPECT_TRUE(Codes().empty()) << "a refusal stops: the default by kind never runs";
  sack.Weight = static_cast<uint8_t>(limit - 10);
  Cell(1).RightMouseDown(0, 0, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

TEST_F(ItemUseTest, TheWeddingLetterSendsOnceInFiveSeconds) {
  qel_Role1->ClearInventory();
  Give(kUseLetter, 0, 100, 0, 2);
  Use(kUseLetter);
  qel_NowTime += 4999;
  Use(kUseLetter);
  EXPECT_EQ(Codes(), std::vector<int>{138});
  qel_NowTime += 1;
  Use(kUseLetter);
  EXPECT_EQ(Codes(), std::vector<int>{138});
}

// The local clock at 10:00 plus `seconds` (within the day).
void LocalClockAt(int seconds) {
  plat::SetLocalTimeSource([seconds] {
    plat::LocalTimeRec t{2026, 12, 14, 10, 0, 0, 0, 1};
    t.hour += seconds / 3600;
    t.minute = seconds / 60 % 60;
    t.second = seconds % 60;
    return t;
  });
}

// The timed-effect list's pill lines, as the command opening it fills them.
std::vector<std::string> ListedPills() {
  std::vector<std::string> out;
  TMorv_Form list;
  FillTimedEffectList(list, LocalTimeMs64());
  for (const std::string& line : list.FLines) out.push_back(line.substr(0, line.find(' ')));
  return out;
}

TEST_F(ItemUseTest, TheTimedPillRefusesASecondUseUntilItsTimeIsUpAndIsListedMeanwhile) {
  LocalClockAt(0);
  qel_Role1->ClearInventory();
  Give(kUsePill, 0, 100, 0, 3);
  Use(kUsePill);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("「杀气不减丹」药效开始")});
  EXPECT_EQ(Codes(), std::vector<int>{11});
  EXPECT_EQ(ListedPills(), std::vector<std::string>{G("杀气不减丹")});
  LocalClockAt(1200);
  RunOwnRoleTimers(OwnMan()->NowMap);
  EXPECT_TRUE(TakeNotices().empty()) << "1200 s is not more than 1200 s";
  Use(kUsePill);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("「杀气不减丹」药效时间未过，不能使用此物品")});
  EXPECT_TRUE(Codes().empty());
  // The own character's periodic check ends it with its notice, before any
  // further use.
  LocalClockAt(1201);
  RunOwnRoleTimers(OwnMan()->NowMap);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("「杀气不减丹」药效已过")});
  EXPECT_TRUE(ListedPills().empty());
  Use(kUsePill);
  EXPECT_EQ(Codes(), std::vector<int>{11});
  plat::SetLocalTimeSource(nullptr);
}

// The training pills started by item use are the ones the list names and
// the periodic check ends when the player leaves the cave.
TEST_F(ItemUseTest, ATrainingPillLeftInTheCaveEndsItsListedRecord) {
  LocalClockAt(0);
  Item(28204, 20);
  UseOnly(28204);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("「内力练功丹」药效开始")});
  EXPECT_EQ(ListedPills(), std::vector<std::string>{G("内力不减丹")});
  RunOwnRoleTimers(3300);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("离开练功山洞，「内力练功丹」药效结束")});
  EXPECT_TRUE(ListedPills().empty());
  UseOnly(28204);
  EXPECT_EQ(Codes(), (std::vector<int>{11, 11}));
  plat::SetLocalTimeSource(nullptr);
}

TEST_F(ItemUseTest, KindThirtyConditions) {
  // Outside the caps' online time 48044 does nothing; 48079 never works.
  for (uint16_t code : {uint16_t{48044}, uint16_t{48079}}) {
    Item(code, 30);
    UseOnly(code);
    EXPECT_TRUE(Codes().empty()) << code;
    EXPECT_TRUE(TakeNotices().empty()) << code;
  }
  UseOnly(kUseClay);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("非战斗中,无法使用")});
  EXPECT_TRUE(Codes().empty());
  // Always-allowed codes use the entry.
  Item(37420, 30);
  UseOnly(37420);
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

TEST_F(ItemUseTest, TheUseTypeStepUsesTheTabsOwnBag) {
  qel_Role1->ClearInventory();
  Give(kUseFood, 0, 100, 0, 3);  // bag 3 holds other entries at the same index
  Give(kUseBag4, 6, 7);
  Use(kUseBag4);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), std::string("\x0B\xD1\x84\x06\x00\x07", 6));
  EXPECT_EQ(qel_Role1->Bag(4)[0].State & 0x7F, kStateUsePending);
}

TEST_F(ItemUseTest, UseRequirements) {
  ItemRecord& book = Item(37001, 30);
  book.ReqKongfuId = 1001;
  book.ReqKongfuLevel = 10;
  EXPECT_TRUE(CheckUseRequirements(37001)) << "an art not known passes";
  qel_Role1->FKongfu[3].KongfuId = 1001;
  qel_Role1->FKongfu[3].Level = 9;
  EXPECT_FALSE(CheckUseRequirements(37001));
  qel_Role1->FKongfu[3].Level = 10;
  EXPECT_TRUE(CheckUseRequirements(37001));
  book.ReqCode = 8011;  // special skill 1, its level
  book.ReqValue = 5;
  EXPECT_FALSE(CheckUseRequirements(37001));
  qel_Role1->FSpecialSkills[1].Level = 5;
  EXPECT_TRUE(CheckUseRequirements(37001));
  book.ReqSex = 2;
  qel_Role1->FSex = 1;
  EXPECT_FALSE(CheckUseRequirements(37001));
}

// A book is read by its entry's own code: the cell drew another item in
// the last frame, and the bag changed under it since.
TEST_F(ItemUseTest, ABookIsReadByTheEntrysCodeNotTheLastDrawn) {
  qel_Role1->ClearInventory();
  qel_Role1->FShen = 100;
  Give(kUseBookA);
  ShowTab(3);
  Cell(0).Paint();
  ASSERT_EQ(Cell(0).FLastItem, kUseBookA);
  qel_Role1->Bag(3)[0].ItemCode = kUseBookB;
  Cell(0).RightMouseDown(0, 0, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3), std::string("\x60\x1E\x89", 3)) << "request 96 for 35102";
}

// The stage lists of the procedure, whole: each code in its stage. The
// skill-book and crystal-hammer lists (28299..28305, 37136, 37137), which
// the procedure's list names in stage A, are in stage E as their own table
// says; no gate stands between the two for them.
TEST_F(ItemUseTest, EveryStageListIsInItsStageAndACodeInTwoOnlyWhereTheTablesSaySo) {
  struct Range {
    uint16_t first, last;
  };
  const std::vector<std::pair<TUseStage, std::vector<Range>>> lists = {
      {TUseStage::Pre,
       {{28046, 28046},
        {28094, 28095},
        {28143, 28143},
        {28172, 28172},
        {58084, 58085},
        {28285, 28310},
        {40788, 40797},
        {63026, 63027},
        {28409, 28410},
        {33719, 33719},
        {63589, 63589},
        {48013, 48014},
        {58521, 58521},
        {58523, 58523},
        {63032, 63033}}},
      {TUseStage::A,
       {{28280, 28281}, {28283, 28284}, {28289, 28298}, {28306, 28308}, {28310, 28310},
        {28319, 28319}, {28356, 28356}, {31195, 31218}, {37138, 37139}, {37142, 37145},
        {37149, 37155}, {37157, 37158}, {37162, 37163}, {37167, 37168}, {37173, 37173},
        {37183, 37184}, {37186, 37191}, {37193, 37196}, {37198, 37199}, {37201, 37202},
        {37214, 37214}, {37254, 37254}, {37257, 37257}, {37284, 37284}, {37333, 37333},
        {37338, 37338}, {37368, 37368}, {37509, 37509}}},
      {TUseStage::B,
       {{28263, 28263},
        {28274, 28274},
        {37169, 37169},
        {37174, 37176},
        {37182, 37182},
        {37300, 37300},
        {44069, 44069},
        {63062, 63063},
        {63065, 63067},
        {63534, 63534},
        {63537, 63537}}},
      {TUseStage::C, {{31701, 31708}, {29017, 29017}, {40788, 40797}, {63026, 63027}}},
      {TUseStage::D,
       {{37170, 37172},
        {41004, 41004},
        {58521, 58521},
        {58523, 58523},
        {63025, 63025},
        {63056, 63056},
        {63532, 63532},
        {63535, 63535},
        {63537, 63537},
        {63551, 63552},
        {63578, 63578},
        {63586, 63586},
        {63592, 63594},
        {63598, 63598}}},
      {TUseStage::E, {{28299, 28305}, {37136, 37137}}},
  };
  for (const auto& [stage, ranges] : lists)
    for (const Range& r : ranges)
      for (uint32_t c = r.first; c <= r.last; ++c)
        EXPECT_NE(FindUseRow(stage, static_cast<uint16_t>(c)), nullptr)
            << UseStageName(stage) << " " << c;
  // A code two stages name is one whose row in the earlier stage goes on.
  std::map<uint16_t, std::string> named;
  for (TUseStage s :
       {TUseStage::Pre, TUseStage::A, TUseStage::B, TUseStage::C, TUseStage::D, TUseStage::E})
    for (const TUseRow& row : UseStageRows(s))
      for (uint32_t c = row.First; c <= row.Last; ++c)
        if (std::string& in = named[static_cast<uint16_t>(c)];
            in.empty() || in.back() != *UseStageName(s))
          in += UseStageName(s);
  std::map<std::string, std::vector<uint16_t>> twice;
  for (const auto& [code, stages] : named)
    if (stages.size() > 1) twice[stages].push_back(code);
  std::map<std::string, std::vector<uint16_t>> expected;
  const auto add = [&](const char* stages, uint16_t first, uint16_t last) {
    for (uint32_t c = first; c <= last; ++c) expected[stages].push_back(static_cast<uint16_t>(c));
  };
  // Pre-dispatch rows that go on to their stage-A, C, D or E actions.
  add("PA", 28289, 28298);
  add("PA", 28306, 28308);
  add("PA", 28310, 28310);
  add("PC", 40788, 40797);
  add("PC", 63026, 63027);
  add("PD", 58521, 58521);
  add("PD", 58523, 58523);
  add("PE", 28172, 28172);
  add("PE", 28285, 28288);
  add("PE", 28299, 28305);
  add("PE", 28309, 28309);
  add("PE", 48013, 48014);
  add("PE", 63032, 63033);
  // The stage-B checks that go on to stage D (63537) or E (63534).
  add("BD", 63537, 63537);
  add("BE", 63534, 63534);
  EXPECT_EQ(twice, expected);
}

// The map's screen effect (its effect counter 70 and flag) of 58258, the
// code-152 sub-3 items and 58424, with 58424's fireworks at the mouse.
TEST_F(ItemUseTest, ScreenEffectItemsStartTheMapsEffectAndFireworksAtTheMouse) {
  ASSERT_NE(qel_MapCtrl, nullptr);
  Item(58258, 20);
  Item(31062, 30);
  Item(58424, 30);
  for (uint16_t code : {uint16_t{58258}, uint16_t{31062}, uint16_t{58424}}) {
    qel_MapCtrl->FBarrageStep = 0;
    qel_MapCtrl->FFireworksOn = false;
    qel_MapCtrl->FShowAge.fill(0);
    UseOnly(code);
    EXPECT_EQ(qel_MapCtrl->FBarrageStep, 70) << code;
    EXPECT_TRUE(qel_MapCtrl->FFireworksOn) << code;
    EXPECT_EQ(qel_MapCtrl->FShowAge[0], code == 58424 ? 1 : 0) << code << ": a show at the mouse";
    if (code == 58424) {
      EXPECT_EQ(qel_MapCtrl->FShows[0].Kind, 2) << "the fireworks of kind 2";
    }
  }
  EXPECT_EQ(Codes(), (std::vector<int>{11, 152, 11}));
}

// 37111 needs the worn weapon to be one of the own ancient weapons the
// server listed (message 50 sub-code 105: a record of the attribute items'
// table, its identifying value at 0 and its item code at 6).
TEST_F(ItemUseTest, AnAncientWeaponItemNeedsTheWornWeaponInTheServersRecords) {
  Item(37111, 30);
  const auto useWearing = [this](uint16_t value) {
    qel_Role1->ClearInventory();
    qel_Role1->FWorn[6] = WornEntry{15110, value, 100, 0};
    Give(37111);
    Use(37111);
  };
  useWearing(0x1234);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请先装备上古武器")});
  EXPECT_TRUE(Codes().empty());
  std::string record(25, '\0');
  record[0] = 0x34;
  record[1] = 0x12;
  record[6] = static_cast<char>(15110 & 0xFF);
  record[7] = static_cast<char>(15110 >> 8);
  Dispatch(50, std::string(1, char(105)) + record);
  TakeNotices();
  useWearing(0x1234);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Codes(), std::vector<int>{11});
  // Another weapon with the same item code but another value is not it.
  useWearing(0x1235);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请先装备上古武器")});
  EXPECT_TRUE(Codes().empty());
}

TEST_F(ItemUseTest, TheHeadquartersItemWorksOnlyInTheHeadquartersWar) {
  Item(48017, 30);
  UseOnly(48017);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("非战斗中,无法使用")});
  StartBattle(3);
  UseOnly(48017);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("非总坛战,无法使用")});
  StartBattle(5);
  UseOnly(48017);
  EXPECT_TRUE(TakeNotices().empty()) << "battle type 5 goes on to the default by kind";
}

// On the cross-server battle server (activity message 50 sub-code 66)
// putting on a uniform piece first takes off every worn piece that is not
// one; the server's event (169 sub-code 195) leaves it as it is and holds
// back the event weapons.
TEST_F(ItemUseTest, AUniformPieceOnTheCrossServerTakesOffTheOthersFirst) {
  Item(11177, 0, 6);
  Item(12178, 0, 2);
  Item(13001, 0, 3);
  Item(11180, 0, 6);
  // Worn: a uniform piece in slot 2, another in slot 3; the request
  // bodies of a right click on the item.
  const auto putOn = [this](uint16_t code) {
    qel_Role1->ClearInventory();
    qel_Role1->FWorn = {};
    qel_Role1->FWorn[2] = WornEntry{12178, 0, 100, 0};
    qel_Role1->FWorn[3] = WornEntry{13001, 0, 100, 0};
    qel_Role1->FLastEquipTime = 0;
    Give(code);
    Use(code);
    std::vector<int> codes;
    for (const std::string& b : Sent()) codes.push_back(static_cast<uint8_t>(b[0]) * 256 + (b.size() > 1 ? static_cast<uint8_t>(b[1]) : 0));
    return codes;
  };
  constexpr int kEquip6 = 21 * 256 + 6, kOff3 = 22 * 256 + 3;
  EXPECT_EQ(putOn(11177), std::vector<int>{kEquip6}) << "off the cross server: only the equip";
  Dispatch(50, std::string(1, char(66)));
  EXPECT_EQ(putOn(11177), (std::vector<int>{kOff3, kEquip6})) << "slot 3 off, the uniform slot 2 kept";
  EXPECT_EQ(qel_Role1->FWorn[2].ItemCode, 12178);
  EXPECT_EQ(putOn(11180), std::vector<int>{kEquip6}) << "an event weapon outside the event";
  Dispatch(169, std::string(1, char(195)));
  EXPECT_EQ(putOn(11177), std::vector<int>{kEquip6}) << "the event: no uniform mode";
  EXPECT_TRUE(putOn(11180).empty()) << "the event holds the event weapons back";
}

// The online-time items count hours: the game clock's message (51) gives
// the stage's counter in units of 75 s, 48 to the hour.
TEST_F(ItemUseTest, OnlineTimeItemsNeedTheirHoursOfTheStagesCounter) {
  const auto setOnline = [this](int32_t units) {
    std::string body(8, '\0');
    for (int k = 0; k < 4; ++k) body[4 + k] = static_cast<char>((units >> (8 * k)) & 0xFF);
    Dispatch(51, body);
  };
  struct {
    uint16_t code;
    int32_t units;
    bool used;
  } cases[] = {
      {28319, 2500 * 48 - 1, false}, {28319, 2500 * 48, true}, {28356, 2000 * 48 - 1, false},
      {28356, 2000 * 48, true},      {31195, 1500 * 48, true}, {31218, 2500, false},
  };
  for (const auto& c : cases) {
    Item(c.code, 30);
    setOnline(c.units);
    TakeNotices();
    UseOnly(c.code);
    EXPECT_EQ(TakeNotices(), c.used ? std::vector<std::string>{}
                                    : std::vector<std::string>{G("累计在线时间不足！")})
        << c.code << " at " << c.units;
    EXPECT_EQ(Codes(), c.used ? std::vector<int>{11} : std::vector<int>{}) << c.code;
  }
}

// The horse items and the training books ask for the horse that follows
// the own character: the own horse record (172 sub-code 9) puts it under
// him, a stop (sub-code 5) takes it away while the record's kind stays.
TEST_F(ItemUseTest, HorseItemsFollowTheHorseUnderTheOwnCharacter) {
  Item(40825, 30);
  Item(31134, 30);
  std::string record(22, '\0');
  record[1] = 2;   // kind byte: a horse of kind 1
  record[17] = 50;  // its satiety
  Dispatch(172, std::string(1, char(9)) + record);
  ASSERT_NE(OwnMan()->FHorse, nullptr);
  UseOnly(40825);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Codes(), std::vector<int>{11});
  UseOnly(31134);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("骑马无法使用轻盈之烟")});
  EXPECT_TRUE(Codes().empty());
  Item(58901, 30);
  UseOnly(58901);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("骑马中不能使用修练书")});
  const int32_t id = OwnMan()->FRoleID;
  std::string idBytes;
  for (int k = 0; k < 4; ++k) idBytes += static_cast<char>((id >> (8 * k)) & 0xFF);
  // A snowball is refused while he rides (sub-code 3), not for a horse led.
  Item(58107, 30);
  UseOnly(58107);
  EXPECT_TRUE(TakeNotices().empty()) << "a led horse";
  Dispatch(172, std::string(1, char(3)) + idBytes + std::string(1, char(1)));
  ASSERT_TRUE(OwnMan()->FRiding);
  UseOnly(58107);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("骑马不能进行雪球pk")});
  Dispatch(172, std::string(1, char(3)) + idBytes + std::string(1, char(2)));
  std::string stop = std::string(1, char(5)) + idBytes;
  Dispatch(172, stop);
  ASSERT_EQ(OwnMan()->FHorse, nullptr);
  ASSERT_NE(qel_Role1->FHorseKind, 0);
  UseOnly(40825);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无马匹跟随")});
  EXPECT_TRUE(Codes().empty());
  UseOnly(31134);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Codes(), std::vector<int>{11});
  UseOnly(58901);
  for (const std::string& n : TakeNotices()) EXPECT_NE(n, G("骑马中不能使用修练书"));
}

// The cap items 48044..48103 work only once the stage's online counter
// (message 51, units of 75 s) reaches 480000, and only in groups 0..6 of
// five codes; the role's effect counters they are held to have no writer,
// so below that every allowed code is used.
TEST_F(ItemUseTest, TheCapItemsNeedTheOnlineCounterAndTheirFirstSevenGroups) {
  const auto setOnline = [this](int32_t units) {
    std::string body(8, '\0');
    for (int k = 0; k < 4; ++k) body[4 + k] = static_cast<char>((units >> (8 * k)) & 0xFF);
    Dispatch(51, body);
  };
  const struct {
    uint16_t code;
    int32_t units;
    bool used;
  } cases[] = {{48044, 479999, false}, {48044, 480000, true}, {48078, 480000, true},
               {48079, 480000, false}, {48103, 900000, false}};
  for (const auto& c : cases) {
    Item(c.code, 30);
    setOnline(c.units);
    TakeNotices();
    UseOnly(c.code);
    EXPECT_TRUE(TakeNotices().empty()) << c.code;
    EXPECT_EQ(Codes(), c.used ? std::vector<int>{11} : std::vector<int>{}) << c.code << " at " << c.units;
  }
}

// The jade items: the stage's jade effect flag has no writer, so each is
// used with its own notice.
TEST_F(ItemUseTest, TheJadeItemsAreUsedWithTheirOwnNotice) {
  const std::pair<uint16_t, const char*> cases[] = {
      {48034, "使用七彩玄玉"}, {48037, "使用小七彩玄玉"}, {58636, "使用玄玉"}, {63064, "使用精致玄玉"}};
  for (const auto& [code, notice] : cases) {
    Item(code, 30);
    TakeNotices();
    UseOnly(code);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(notice)}) << code;
    EXPECT_EQ(Codes(), std::vector<int>{11}) << code;
  }
}

// The two guardian places come with the competition message (169 sub-code
// 186: two 24-byte god records, the kind first).
TEST_F(ItemUseTest, TheGuardianItemIsRefusedWhileBothPlacesHoldAGod) {
  Item(37162, 30);
  const auto gods = [this](uint8_t first, uint8_t second) {
    std::string body(1 + 48, '\0');
    body[0] = static_cast<char>(186);
    body[1] = static_cast<char>(first);
    body[1 + 24] = static_cast<char>(second);
    Dispatch(169, body);
  };
  gods(2, 5);
  UseOnly(37162);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("守护神数量已达上限")});
  EXPECT_TRUE(Codes().empty());
  gods(2, 0);
  UseOnly(37162);
  EXPECT_EQ(Codes(), (std::vector<int>{11, 49}));
  qel_GuardianGods = TGuardianGods{};
}

// 28263 stops silently while the server's art capacity (message 50
// sub-code 70) is above 49 slots.
TEST_F(ItemUseTest, TheArtSlotItemStopsWhileTheArtCapacityIsAboveFortyNine) {
  Item(28263, 20);
  UseOnly(28263);
  EXPECT_EQ(Codes(), std::vector<int>{11});
  Dispatch(50, std::string("\x46\x32\x00", 3));
  UseOnly(28263);
  EXPECT_TRUE(Codes().empty());
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(50, std::string("\x46\x31\x00", 3));
  UseOnly(28263);
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

// 28315's cap is on the 64-bit combat experience: the stored 32-bit value
// plus 2,000,000,000 for each overflow the server counts (50 sub-code 121).
TEST_F(ItemUseTest, ThePackageCapReadsTheCombatExperienceWithItsOverflow) {
  Item(28315, 30);
  // The package's contents weigh nothing here, whatever item table an
  // earlier test of the process loaded: only the cap is under test.
  for (uint16_t content : {58182, 40270, 28201, 58595}) Item(content, 30);
  qel_Role1->FCombatExp = 100;
  UseOnly(28315);
  EXPECT_EQ(Codes(), std::vector<int>{11});
  Dispatch(50, std::string("\x79\x01", 2));
  UseOnly(28315);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已超过使用之实战上限")});
  EXPECT_TRUE(Codes().empty());
}

TEST_F(ItemUseTest, TheIceTalismanNeedsSectTypeThirtySixAndOneOfItsArtsAtFifty) {
  struct Case {
    uint16_t sect, art, level;
    bool allowed;
  };
  for (const Case& c :
       {Case{36, 3607, 50, true}, Case{36, 3616, 80, true}, Case{36, 3607, 49, false},
        Case{36, 3608, 90, false}, Case{35, 3607, 50, false}}) {
    qel_Role1->SetFactionId(c.sect);
    qel_Role1->FKongfu[4] = KongfuSlot{};
    qel_Role1->FKongfu[4].KongfuId = c.art;
    qel_Role1->FKongfu[4].Level = c.level;
    EXPECT_EQ(IsIceTalismanQualified(), c.allowed) << c.sect << " " << c.art << " " << c.level;
  }
  qel_Role1->FKongfu[4] = KongfuSlot{};
  qel_Role1->SetFactionId(0);
}

}  // namespace
