// The NPC services on the sample town, one row of the service table at a
// time: a qualified role (rich, experienced, 25 hours online, alone) is
// changed by the row's setup, an effect of type 19 runs on the next frame,
// and what left the client (request bytes, a notice with its kind, or the
// window asked for) is compared with the row's figures. Every row runs again
// for a staff character and for a merchant figure: the two guards drop the
// services they do not keep, silently.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "gui/cursor/qel_cursor.h"
#include "handlers/hosts/npc_service_answers.h"
#include "scene/effects/npc_services.h"
#include "scene/effects/npc_service_world.h"
#include "scene/events/event_test_fixture.h"
#include "tests/support/gbk.h"
#include "world/lists/group_list.h"

namespace {

using eventtest::EventFixture;
using testsupport::Gbk;

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

// What a row leaves behind.
struct TOut {
  enum Kind { Nothing, Sent, SentPrefix, Notice, Window, Battle } kind = Nothing;
  std::string bytes;       // Sent, SentPrefix
  std::string text;        // Notice (UTF-8), Window
  uint8_t noticeKind = 0;  // Notice
  std::vector<int32_t> values;
  uint32_t battle = 0, seedLimit = 0;
  uint8_t battleKind = 0;
};
TOut Sends(std::initializer_list<int> b) {
  TOut o;
  o.kind = TOut::Sent;
  o.bytes = Bytes(b);
  return o;
}
TOut Starts(std::initializer_list<int> b) {
  TOut o = Sends(b);
  o.kind = TOut::SentPrefix;
  return o;
}
TOut Says(const char* utf8, uint8_t kind = 0) {
  TOut o;
  o.kind = TOut::Notice;
  o.text = utf8;
  o.noticeKind = kind;
  return o;
}
TOut Opens(const char* window, std::vector<int32_t> values = {}) {
  TOut o;
  o.kind = TOut::Window;
  o.text = window;
  o.values = std::move(values);
  return o;
}
TOut Fights(uint32_t battle, uint8_t kind, uint32_t seedLimit = 113465536) {
  TOut o;
  o.kind = TOut::Battle;
  o.battle = battle;
  o.battleKind = kind;
  o.seedLimit = seedLimit;
  return o;
}
const TOut kNothing{};

class ServiceFixture;
using TSetup = std::function<void(ServiceFixture&)>;

struct TRow {
  int service;
  TSetup setup;
  TOut out;
};

class ServiceFixture : public EventFixture {
 public:
  void SetUp() override {
    EventFixture::SetUp();
    savedWorld = NpcServiceWorld();
    NpcServiceWorld() = TNpcServiceWorld{};
    NpcServiceWorld().Value = [this](TServiceValue v) {
      const auto it = values.find(v);
      return it == values.end() ? int64_t{0} : it->second;
    };
    savedChineseType = ChineseType;
    // The standard windows' cursor, which the target picks arm.
    savedCursor = qel_Cursor;
    qel_Cursor = &cursor;
    savedIndex = qel_ItemCodeIndex;
    savedCount = qel_ItemCount;
    StandAt(10, 10);
  }
  void TearDown() override {
    Own().FGroup = nullptr;
    group.reset();
    qel_ItemCodeIndex = savedIndex;
    qel_ItemCount = savedCount;
    NpcServiceWorld() = savedWorld;
    ChineseType = savedChineseType;
    qel_Cursor = savedCursor;
    EventFixture::TearDown();
  }

  // The qualified role every row starts from.
  void Qualified() {
    Tqel_Role& r = *qel_Role1;
    r.FMoney = 100000000;
    r.FCombatExp = 60000000;
    r.FFame = 100000;
    r.FJianghuExp = 100000;
    r.FJing = r.FJingMax = 100;
    r.FQi = r.FQiMax = 100;
    r.FShen = r.FShenMax = 100;
    stage->FOnlineTime = 1200;
    ChineseType = 1;
    values = {{TServiceValue::LevelValue, 100},     {TServiceValue::Reputation, 5},
              {TServiceValue::BasicArtLevel1, 200}, {TServiceValue::BasicArtLevel2, 200},
              {TServiceValue::BasicArtLevel3, 200}, {TServiceValue::BasicArtLevel4, 200},
              {TServiceValue::HasShark, 1},         {TServiceValue::SharkSatiety, 50},
              {TServiceValue::OrgOwnsSeaHq, 1},     {TServiceValue::GuardianKept, 1}};
  }

  // --- the row setups
  void Give(uint16_t code, int n = 1, uint8_t itemKind = 20) {
    if (qel_ItemCodeIndex[code] == 0) {
      const int index = ++qel_ItemCount;
      ItemRecord& rec = qel_ItemTable[index];
      rec = ItemRecord{};
      rec.Code = code;
      rec.Kind = itemKind;
      rec.Weight = 0;
      qel_ItemCodeIndex[code] = static_cast<uint16_t>(index);
    }
    for (int i = 0; i < n; ++i) qel_Role1->AddItem(code, 0, itemKind >= 40 ? grade5 : 100, 0);
  }
  void Give5(uint16_t code, uint8_t grade) {
    grade5 = grade;
    Give(code, 1, 40);
  }
  void Party(bool leader, uint8_t members = 1) {
    group = std::make_unique<Tqel_Group>(leader ? Own().FRoleID : 99999, "t");
    group->FMemberCount = members;
    Own().FGroup = group.get();
    Own().FIsLeader = leader;
  }
  void Pet(uint8_t state = 2) {
    qel_Role1->FPetIndex = 1;
    PetRecord& p = qel_Role1->FPets[1];
    p.Kind = 52001;
    p.State = state;
    p.Growth = 40000;
    p.MoodValue = 80;
    p.Fatigue = 10;
  }
  void Head(int32_t kind, int32_t word = -1, uint8_t byte = 0) {
    head = std::make_unique<TPelk_Object>();
    head->FId = kind;
    head->FWord2 = word;
    head->FByte3 = byte;
  }
  void Map(uint16_t map) { Own().NowMap = map; }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Logged([&] { scene->Tick(); });
  }
  // Runs one service on the next frame and says what left the client.
  void RunService(int service) {
    TPelk_Effect& e = scene->AddEffect(head.get());
    e.FType = 19;
    e.FValueA = service;
    Logged([&] { scene->Tick(); });
  }

  // Runs a row: the qualified role, the setup, the service; checks TOut.
  void Check(const TRow& row, const TOut& expected, const std::string& label) {
    SCOPED_TRACE(label + " service " + std::to_string(row.service));
    notices.lines.clear();
    notices.kinds.clear();
    NpcServiceWorld().Unbuilt.clear();
    Sent();
    if (row.setup) row.setup(*this);
    RunService(row.service);
    const std::vector<std::string> sent = Sent();
    const auto& asked = NpcServiceWorld().Unbuilt;
    switch (expected.kind) {
      case TOut::Nothing:
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(notices.lines.empty());
        EXPECT_TRUE(asked.empty()) << asked.front().Window;
        break;
      case TOut::Sent:
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], expected.bytes);
        EXPECT_TRUE(notices.lines.empty());
        break;
      case TOut::SentPrefix:
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].substr(0, expected.bytes.size()), expected.bytes);
        EXPECT_TRUE(notices.lines.empty());
        break;
      case TOut::Notice:
        EXPECT_TRUE(sent.empty());
        ASSERT_EQ(notices.lines.size(), 1u);
        EXPECT_EQ(notices.lines[0], Gbk(expected.text.c_str()));
        EXPECT_EQ(notices.kinds[0], expected.noticeKind);
        break;
      case TOut::Window:
        EXPECT_TRUE(notices.lines.empty());
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().Window, expected.text);
        if (!expected.values.empty()) {
          EXPECT_EQ(asked.back().Values, expected.values);
        }
        break;
      case TOut::Battle: {
        ASSERT_EQ(sent.size(), 1u);
        const std::string& b = sent[0];
        ASSERT_EQ(b.size(), 28u);
        auto u32 = [&](size_t at) {
          return static_cast<uint32_t>(
              static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
              static_cast<uint8_t>(b[at + 2]) << 16 |
              static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
        };
        EXPECT_EQ(b[0], 48);
        EXPECT_EQ(u32(1), 0u);  // no target
        EXPECT_EQ(b.substr(5, 6), Bytes({1, 0, 1, expected.battleKind, 0, 0}));
        EXPECT_EQ(u32(11), expected.battle);
        EXPECT_LT(u32(15), expected.seedLimit);
        EXPECT_EQ(b.substr(19, 4), Bytes({0, 0, 0, 0}));
        break;
      }
    }
    // A row that does not wait leaves the queue free.
    if (row.service != 0 && expected.kind != TOut::Window) {
      EXPECT_FALSE(scene->FEffectBusy);
    }
    Own().FGroup = nullptr;
    group.reset();
  }

  std::map<TServiceValue, int64_t> values;
  std::unique_ptr<Tqel_Group> group;
  std::unique_ptr<TPelk_Object> head;
  uint8_t grade5 = 1;
  TNpcServiceWorld savedWorld;
  std::vector<uint16_t> savedIndex;
  uint16_t savedCount = 0;
  int32_t savedChineseType = 0;
  Tqel_Cursor cursor;
  Tqel_Cursor* savedCursor = nullptr;

  // Back to the role of the fixture before the next row's setup.
  void Reset() {
    qel_ItemCodeIndex = savedIndex;
    qel_ItemCount = savedCount;
    qel_Role1->ClearInventory();
    for (PetRecord& p : qel_Role1->FPets) p = PetRecord{};
    qel_Role1->FPetIndex = 0;
    qel_Role1->FMercenaryIndex = 0;
    qel_Role1->FSpouseName.Assign("");
    qel_Role1->SetFactionId(0);
    qel_Role1->SetOrgId(0);
    qel_Role1->FPKValue = 0;
    NpcServiceWorld().WeaponPlace = nullptr;
    head.reset();
    Map(3300);
  }
};

using F = ServiceFixture;
using SV = TServiceValue;

TSetup Val(SV v, int64_t n) {
  return [v, n](F& f) { f.values[v] = n; };
}
TSetup Money(uint32_t m) {
  return [m](F&) { qel_Role1->FMoney = m; };
}
TSetup Online(int32_t units) {
  return [units](F& f) { f.stage->FOnlineTime = units; };
}
TSetup Items(std::initializer_list<std::pair<uint16_t, int>> items) {
  std::vector<std::pair<uint16_t, int>> list(items);
  return [list](F& f) {
    for (const auto& [code, n] : list) f.Give(code, n);
  };
}
TSetup Bag5(uint16_t code, uint8_t grade) {
  return [code, grade](F& f) { f.Give5(code, grade); };
}
TSetup Leader(uint8_t members = 1) {
  return [members](F& f) { f.Party(true, members); };
}
TSetup Member() {
  return [](F& f) { f.Party(false); };
}
TSetup Head(int32_t kind, int32_t word = -1, uint8_t byte = 0) {
  return [=](F& f) { f.Head(kind, word, byte); };
}
TSetup All(std::initializer_list<TSetup> steps) {
  std::vector<TSetup> list(steps);
  return [list](F& f) {
    for (const TSetup& s : list)
      if (s) s(f);
  };
}
// The simplified script (the competitions of the traditional one only).
TSetup Simplified() {
  return [](F&) { ChineseType = 0; };
}
TSetup Pet(uint8_t state = 2) {
  return [state](F& f) { f.Pet(state); };
}
TSetup Role(std::function<void(Tqel_Role&)> change) {
  return [change](F&) { change(*qel_Role1); };
}
TSetup Map(uint16_t map) {
  return [map](F& f) { f.Map(map); };
}
TSetup Weapon(uint16_t code, uint16_t serial) {
  return [=](F&) {
    qel_Role1->FWorn[6].ItemCode = code;
    qel_Role1->FWorn[6].Value = serial;
  };
}
TSetup Places(int table, std::vector<std::pair<uint16_t, uint16_t>> places) {
  return [=](F&) {
    NpcServiceWorld().WeaponPlace = [=](int t, int place, uint16_t& weapon, uint16_t& serial) {
      weapon = serial = 0;
      if (t == table && place >= 1 && place <= static_cast<int>(places.size())) {
        weapon = places[place - 1].first;
        serial = places[place - 1].second;
      }
    };
  };
}

const char* const k25Hours = "上线时数,需大于25小时才能开启此战役";
const char* const kNoPet = "目前无Q宝跟随,无法使用此指令";
const char* const kPetGrowth = "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行";
const char* const kRest3h =
    "休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！";

// One row per service with its main path; refusals follow their row.
std::vector<TRow> ServiceRows() {
  return {
      {1, nullptr, Sends({86, 1})},
      {3, nullptr, Opens("TLorn_PostOfficeHandle", {3})},
      {4, nullptr, Opens("TLorn_BodyGaurdHandle", {1})},
      {5, nullptr, Opens("TLorn_BodyGaurdHandle", {2})},
      {6, nullptr, Opens("TLorn_BodyGaurdHandle", {3})},
      {7, nullptr, Opens("TLorn_BankHandle.Deposit")},
      {8, nullptr, Sends({35})},
      {9, nullptr, Opens("TLorn_BankItemForm")},
      {10, nullptr, Sends({35})},
      {11, nullptr, Opens("TLorn_BodyGaurdHandle", {4})},
      {12, nullptr, Opens("TLorn_PostOfficeHandle")},
      {13, nullptr, Sends({86, 9})},
      {14, nullptr, Opens("TMorv_billboard", {1})},
      {14, Val(SV::RankingsOpen, 1), kNothing},
      {15, nullptr, Opens("TLorn_PrizeHunterHandle", {1})},
      {16, nullptr, Opens("TLorn_PrizeHunterHandle", {2})},
      {16, Role([](Tqel_Role& r) { r.FPKValue = 3; }), Says("您的PK值需为零")},
      {16, Items({{40147, 1}}), Says("您身上已经有赏金猎人执照了")},
      {17, nullptr, Opens("TLorn_DelSKillForm")},
      {18, nullptr, Opens("TMorv_billboard", {2})},
      {19, nullptr, Opens("TMorv_billboard", {3})},
      {20, nullptr, Says("请慎重点选你的结婚对象")},
      {20, Val(SV::Married, 1), Says("你已婚")},
      {20, Role([](Tqel_Role& r) { r.FSpouseName.Assign("x"); }), Says("你已婚")},
      {20, Role([](Tqel_Role& r) { r.SetFactionId(10); }), Says("俗家弟子才能结婚")},
      {20, All({Role([](Tqel_Role& r) { r.SetFactionId(10); }), Items({{50060, 1}})}),
       Says("请慎重点选你的结婚对象")},
      {20, All({Role([](Tqel_Role& r) { r.SetFactionId(19); }), Items({{50521, 2}})}),
       Says("俗家弟子才能结婚")},
      {20, Role([](Tqel_Role& r) { r.SetFactionId(23); }), Opens("Tqel_OKCancelForm", {1})},
      {21, nullptr, Says("你不是已婚者")},
      {21, Val(SV::Married, 1), Says("你不是已婚者")},
      {21, All({Val(SV::Married, 1), Role([](Tqel_Role& r) { r.FSpouseName.Assign("x"); })}),
       Opens("Tqel_OKCancelForm")},
      {23, nullptr, Says("目前无佣兵跟随,无法使用此指令")},
      {23, Role([](Tqel_Role& r) {
         r.FMercenaryIndex = 1;
         r.FMercenaries[1].Kind = 7;
       }),
       Sends({151, 2})},
      {24, nullptr, Sends({151, 3})},
      {25, nullptr, Says("您的身上没有字花")},
      {25, Items({{40322, 1}}), Sends({133})},
      {26, nullptr, Opens("TLorn_BodyGaurdHandle", {3, 1})},
      {26, Role([](Tqel_Role& r) { r.FCombatExp = 99999; }),
       Says("实战经验不足100000,无法运送贵重镖")},
      {26, Role([](Tqel_Role& r) { r.FFame = 99; }), Says("名声不足100,无法运送贵重镖")},
      {26, Role([](Tqel_Role& r) { r.FJianghuExp = 99; }), Says("江湖历练不足100,无法运送贵重镖")},
      {27, nullptr, Opens("TLorn_LotteryHandle")},
      {28, nullptr, Sends({138, 1})},
      {28, Money(1999), Says("钱不够")},
      {28, Val(SV::Married, 1), Says("已婚者不能预约婚礼")},
      {28, Role([](Tqel_Role& r) { r.SetFactionId(10); }), Says("俗家弟子才能结婚")},
      {28, Role([](Tqel_Role& r) { r.SetFactionId(23); }), Opens("Tqel_OKCancelForm", {0})},
      {29, nullptr, Sends({138, 9})},
      {32, Head(40001, -1, 3), Opens("Tzuvy_PureListForm", {0, 3})},
      {34, nullptr, Opens("Tzuvy_PureListForm", {2, -1})},
      {35, Role([](Tqel_Role& r) {
         r.FFigureKind = 2;
         r.FBodyFigure = 5;
       }),
       Opens("Tzuvy_FaceOffForm", {2, 5})},
      {36, nullptr, kNothing},
      {37, nullptr, Opens("TPelk_ZoneStoreResForm")},
      {38, nullptr, Opens("Tzuvy_PetStoreForm")},
      {38, Pet(), Says("身上已有一只Q宝,无法再购买,请先寄养")},
      {38, Role([](Tqel_Role& r) {
         for (int p = 1; p <= 5; ++p) r.FPets[p].State = 1;
       }),
       Says("你目前拥有的Q宝已达最大数量,无法再雇用!")},
      {39, nullptr, Sends({138, 13})},
      {40, nullptr, Opens("TLorn_BankHandle.Transfer")},
      {42, Pet(), Sends({151, 10})},
      {42, nullptr, Says(kNoPet)},
      {42, All({Pet(), Role([](Tqel_Role& r) { r.FPets[1].Money = 5; })}),
       Says("目前Q宝还有金钱或物品,无法寄养")},
      {42, All({Pet(), Val(SV::PetOut, 1)}), Says("目前Q宝外出,无法寄放Q宝")},
      {42, All({Pet(), Money(999)}), Says("银两不足,无法使用此功能")},
      {43, nullptr, Says("目前无Q宝可供领取")},
      {43, Role([](Tqel_Role& r) { r.FPets[2].State = 1; }), Sends({151, 9})},
      {43, All({Pet(), Role([](Tqel_Role& r) { r.FPets[2].State = 1; })}),
       Says("身上已有一只Q宝,无法再领取,请先寄养")},
      {44, nullptr, Starts({151, 7})},
      {44, Pet(), Says("身上已有一只Q宝,无法再购买,请先寄养")},
      {45, All({Pet(), Money(500)}), Sends({151, 19})},
      {45, All({Pet(), Money(499)}), Says("银两不足,无法使用此功能")},
      {45, All({Pet(), Val(SV::PetOut, 1)}), Says("目前Q宝外出,无法治疗")},
      {45, Pet(1), Says(kNoPet)},
      {46, All({Pet(), Money(100)}), Sends({151, 20})},
      {46, All({Pet(), Money(99)}), Says("银两不足,无法使用此功能")},
      {46, All({Pet(), Val(SV::PetOut, 1)}), Says("目前Q宝外出,无法休息")},
      {47, All({Val(SV::SiegeMode, 1), Head(30001)}), Opens("TMorv_NpcTalk", {3, 30001})},
      {47, Head(30001), Opens("TMorv_NpcTalk", {4, 30001})},
      {47, Items({{53071, 1}}), Opens("EnterPracticeBattle")},
      {47, Val(SV::SiegeMode, 2), kNothing},
      {47, Val(SV::HqTalkOpen, 1), kNothing},
      {48, nullptr, Sends({148, 8})},
      {49, nullptr, Sends({155, 1, 1})},
      {50, nullptr, Sends({155, 2, 1})},
      {51, nullptr, Opens("Tdosk_Pop_5", {3, 1})},
      {52, nullptr, Opens("Tdosk_Pop_5", {3, 0})},
      {53, nullptr, Opens("Tdosk_Pop_5", {3, 2})},
      {57, nullptr, Says("身上无武功手札")},
      {57, All({Items({{40787, 1}}), Val(SV::RecordFee, 25)}), Opens("Tqel_OKCancelForm", {0})},
      {57, All({Items({{40787, 1}}), Val(SV::RecordFee, 25), Money(24999)}),
       Says("钱不够，纪录费用：25000")},
      {57, All({Items({{40787, 1}}), Money(49999)}), Says("钱不够，纪录费用：50000")},
      // A fee value past the table takes its last entry.
      {57, All({Items({{40787, 1}}), Val(SV::RecordFee, 500), Money(4999)}),
       Says("钱不够，纪录费用：5000")},
      {57, Items({{40787, 2}}), Says("身上无武功手札")},
      {58, Leader(), kNothing},
      {59, nullptr, Sends({156, 50, 1})},
      {59, Val(SV::ShipState, 7), kNothing},
      {60, nullptr, Sends({156, 50, 2})},
      {61, nullptr, Sends({156, 50, 3})},
      {61, Val(SV::ShipSearching, 1), kNothing},
      {62, nullptr, Opens("TMorv_CtrlBoat.Steer")},
      {62, Val(SV::SailFlag, 1), kNothing},
      {62, All({Map(9857), Val(SV::SeaZoneFlag, 1)}), kNothing},
      {63, nullptr, Opens("TMorv_MainSelForm", {1, 2})},
      {63, Val(SV::InCasino, 1), Says("请先离开娱乐场")},
      {63, Leader(), kNothing},
      {64, nullptr, Opens("TMorv_MainSelForm", {2, 3})},
      {64, Map(66), Opens("TMorv_MainSelForm", {2, 5})},
      {64, Val(SV::InCasino, 1), Says("请先离开娱乐场")},
      {67, nullptr, Sends({159, 3})},
      {67, Val(SV::HorseFollows, 1), Says("已有马匹跟随")},
      {68, nullptr, Says("无马匹跟随")},
      {68, Val(SV::HorseFollows, 1), Sends({159, 4})},
      {69, nullptr, Opens("TMorv_MainSelForm", {2, 4})},
      {69, Val(SV::ShipMenuOpen, 1), kNothing},
      {78, nullptr, Opens("Tqel_TextInputForm", {78})},
      {79, Pet(), Starts({151, 27})},
      {79, nullptr, Says(kNoPet)},
      {79, All({Pet(), Val(SV::PetOut, 1)}), Says("Q宝外出或修行去,无法使用此指令")},
      {79, Pet(1), Says(kNoPet)},
      {79, All({Pet(), Role([](Tqel_Role& r) { r.FPets[1].Kind = 52009; })}),
       Says("猫头鹰和蝙蝠不能开发职业技能")},
      {79, All({Pet(), Role([](Tqel_Role& r) { r.FPets[1].SkillValues[1] = 1; })}),
       Says("你的Q宝已开发过职业技能")},
      {79, All({Pet(), Money(29999)}), Says(kPetGrowth)},
      {79, All({Pet(), Role([](Tqel_Role& r) { r.FPets[1].Fatigue = 200; })}), Says(kPetGrowth)},
      {80, Pet(), Opens("Tquov_SelSkillForm")},
      {80, All({Pet(), Role([](Tqel_Role& r) { r.FPets[1].Growth = 4999; })}), Says(kPetGrowth)},
      {81, nullptr, Sends({151, 33})},
      {83, nullptr, Opens("Tqel_OKCancelForm", {static_cast<int>(TServicePick::PaidDivorce)})},
      {83, Money(2999999), Says("身上钱不够")},
      {84, nullptr, Says("你不是组织成员")},
      {84, Role([](Tqel_Role& r) { r.SetOrgId(12); }), Sends({152, 94})},
      {85, nullptr, Sends({152, 92})},
      {86, Leader(), Sends({155, 11})},
      {86, nullptr, Says("你尚未组队无法报名")},
      {86, Member(), Says("你不是队长")},
      {86, All({Simplified(), Leader()}), kNothing},
      {88, Simplified(), kNothing},
      {90, All({Simplified(), Leader()}), kNothing},
      {87, Leader(), Sends({155, 12})},
      {87, nullptr, Says("你尚未组队无法取消报名")},
      {88, nullptr, Opens("Tdosk_NpcRaceForm")},
      {89, nullptr, kNothing},
      {90, Leader(), Sends({155, 16})},
      {90, Member(), Says("你不是队长")},
      {99, nullptr, Opens("TLottoTicketForm")},
      {100, nullptr, Opens("TLottoPrizeForm")},
      {101, nullptr, Says("身上无拉霸卷")},
      {101, Items({{58216, 1}}), Opens("TMorv_Laba", {1})},
      {102, nullptr, Opens("Tqel_DeleteRoleForm", {6})},
      {104, Items({{58240, 1}}), Opens("TMorv_Laba", {2})},
      {104, nullptr, Says("身上无拉霸卷")},
      {110, nullptr, Sends({152, 177})},
      {112, nullptr, Sends({49, 8})},
      {112, Leader(), Says("组队状况下,不能使用此指令")},
      {112, Money(999), Says("金钱不足")},
      {114, nullptr, Says("不是商人 无法购买枭")},
      {115, nullptr, Sends({155, 16, 1})},
      {117, nullptr, Sends({49, 21})},
      {118, nullptr, Sends({158, 56})},
      {118, Val(SV::VeinSoothing, 1), Says("你已经是舒精活脉状态 还来找我做什么")},
      {118, Role([](Tqel_Role& r) { r.FCombatExp = 19999999; }), Says("实战经验不足 无法舒精活脉")},
      {118, Role([](Tqel_Role& r) { r.FFame = 499; }), Says("名声不足 无法舒精活脉")},
      {118, Role([](Tqel_Role& r) { r.FJianghuExp = 499; }), Says("江湖历练不足 无法舒精活脉")},
      {118, Val(SV::BasicArtLevel1, 119), Says("基本内功等级不足 无法舒精活脉")},
      {118, Val(SV::BasicArtLevel2, 119), Says("基本身法等级不足 无法舒精活脉")},
      {118, Val(SV::BasicArtLevel4, 119), Says("基本内功等级不足 无法舒精活脉")},
      {118, Val(SV::ActiveInnerArt, 4030), Says("勾选影响精气神的内功,无法舒精活脉")},
      {121, nullptr, Sends({155, 8, 101, 0, 0, 0})},
      {121, Role([](Tqel_Role& r) { r.SetFactionId(0x1234); }), Sends({155, 8, 0x34, 0x12, 0, 0})},
      {122, nullptr, Opens("Tqel_FactionRaceForm", {101})},
      {123, nullptr, Opens("TEminentFight_SelectNpc", {22, 2, 1})},
      {123, Leader(), Says("请解散队伍")},
      {124, nullptr, Fights(819100, 14)},
      {124, Bag5(51869, 3), Says("已开启过此战役,尚需等待 15分,方可在启动", 2)},
      {124, Online(1199), Says(k25Hours)},
      {125, nullptr, Fights(999911, 15)},
      {125, Online(1199), Says(k25Hours)},
      {126, Head(59009), Sends({49, 12, 2})},
      {126, Head(59013), Sends({49, 12, 4})},
      {126, Head(59006), kNothing},
      {127, nullptr, Sends({155, 41})},
      {127, Online(1199), Says(k25Hours)},
      {127, Money(299), Says("玩家身上无足够金额！")},
      {128, Head(59024), Fights(57021, 3, 99999)},
      {128, Head(59005), kNothing},
      {129, nullptr, Sends({152, 179})},
      {130, nullptr, Opens("Tdosk_ExchangePoint")},
      {130, Val(SV::SpecialPointsSpent, 210), Says("无剩余绝技点数")},
      {130, All({Val(SV::SpecialPointsSpent, 210), Val(SV::Reborn, 1)}),
       Opens("Tdosk_ExchangePoint")},
      {131, Head(56662, -1, 7), Sends({49, 13, 7})},
      {131, Head(56662, -1, 0), kNothing},
      {132, nullptr, Opens("TMorv_Form:sea-headquarters", {280, 140, 326, 295, 2, 0, 0})},
      {132, Val(SV::SeaZoneFlag, 1), Says("你码帮帮忙!外面打得火热,您跑来里面乘凉...")},
      {132, Val(SV::OrgOwnsSeaHq, 0), Says("你不是海上总坛组织人员")},
      {133, nullptr, Opens("Tqel_OKCancelForm", {static_cast<int>(TServicePick::FireShip)})},
      {134, nullptr, Fights(380200, 14)},
      {134, Bag5(51934, 2), Says("已开启过此战役,尚需等待 10分,方可在启动", 2)},
      {135, nullptr, Fights(127505, 14)},
      {136, nullptr, Sends({49, 88})},
      {136, Val(SV::EventSwitches, 1), Says("此功能暂不开放")},
      {137, nullptr, kNothing},
      {140, nullptr, Sends({49, 48})},
      {140, Online(1199), Says("『参赛资格不符』")},
      {140, Money(99999), Says("玩家身上无足够金额！")},
      {141, nullptr, Sends({49, 49})},
      {142, Items({{44025, 2}, {44015, 3}, {44170, 5}}), Opens("FillChoiceListByPrompt", {0, 5})},
      {142, Items({{44025, 2}, {44015, 3}, {44170, 4}}), Says("所需原料不足")},
      {142, Online(1199), Says("上线时数不足")},
      {142, Val(SV::WeaponGrowthFull, 1), Says("养成武器数量上限已满")},
      {143,
       All({Weapon(15903, 0x0456), Items({{44015, 1}}),
            Places(kWeaponGrowthTable, {{15901, 0x0111}, {15903, 0x0456}})}),
       Sends({49, 57, 0x56, 0x04})},
      {143, Weapon(15907, 1), Says("请先装备属性武器")},
      {143, All({Weapon(15903, 1), Money(299999)}), Says("金钱不足")},
      {143, Weapon(15903, 1), Says("所需原料不足")},
      {144, All({Weapon(15901, 9), Places(kWeaponGrowthTable, {{15901, 9}})}),
       Sends({49, 58, 9, 0})},
      {144, All({Weapon(15901, 9), Role([](Tqel_Role& r) { r.FShen = 33; })}), Says("精气神不足")},
      {145, nullptr, Sends({158, 86})},
      {146, Val(SV::HasShark, 0), Sends({159, 8})},
      {146, nullptr, Says("你已经有鲨鱼了！")},
      {146, Money(9999), Says("金钱不足！")},
      {147, nullptr, Opens("THobb_SharkMenu")},
      {147, Val(SV::HasShark, 0), Says("你没有鲨鱼了！")},
      {148, Val(SV::SharkSatiety, 10), Says("饱食度不足，无法参与比赛...")},
      {149, nullptr, Opens("THobb_store")},
      {150, nullptr, Opens("THobb_Inlay", {1})},
      {152, nullptr, Opens("Tquov_ApplyStrongBox", {3})},
      {153, nullptr, Fights(491300, 14)},
      {153, Bag5(64012, 1), kNothing},
      {154, nullptr, Sends({209, 1, 1})},
      {154, Online(1199), Says(k25Hours)},
      {155, nullptr, Says("身上无游乐卷")},
      {155, Items({{63055, 1}}), Opens("TMorv_Laba", {3})},
      {156, nullptr, kNothing},
      {156, Map(17011), Opens("TDosk_DotaStore", {0})},
      {157, nullptr, Sends({209, 15})},
      {158, nullptr, Sends({209, 1, 2})},
      {159, nullptr, kNothing},
      {160, nullptr, Opens("TDosk_Laba_Select2")},
      {160, Val(SV::MainWindowFlags, 1), kNothing},
      {160, Online(1199), Says(k25Hours)},
      {165, nullptr, kNothing},
      {173, nullptr, kNothing},
      {173, Val(SV::MainWindowFlag3, 1), Sends({49, 68})},
      {174, nullptr, Fights(211200, 14)},
      {175, nullptr, Fights(1713100, 14)},
      {175, Bag5(64111, 4), Says("已开启过此战役,尚需等待 20分,方可在启动", 2)},
      {176, nullptr, Sends({49, 95})},
      {176, Leader(), Says("不可组队")},
      {176, Role([](Tqel_Role& r) { r.FCombatExp = 4999998; }), Says("实战不足500万")},
      {176, Role([](Tqel_Role& r) { r.FFame = 49998; }), Says("名声不足5万")},
      {176, Role([](Tqel_Role& r) { r.FJianghuExp = 49998; }), Says("江湖历练不足5万")},
      {176, Money(249998), Says("苍澜币不足25万")},
      {176, Online(1199), Says("上线时间不足25小时")},
      {177, nullptr, Sends({209, 1, 3})},
      {177, Bag5(64481, 1), Says("已开启过此战役,尚需等待 5分,方可在启动", 2)},
      {177, Online(1199), Says(k25Hours)},
      {178, nullptr, Sends({49, 96})},
      {179, nullptr, Sends({49, 97})},
      {180, nullptr, Fights(251200, 14)},
      {181, nullptr, Sends({49, 101})},
      {182, nullptr, Sends({49, 107})},
      {183, All({Weapon(30500, 0x0203), Places(kAncientWeaponTable, {{1, 1}, {30500, 0x0203}})}),
       Sends({49, 117, 3, 2})},
      {183, All({Weapon(30500, 7), Places(kAncientWeaponTable, {{30500, 8}})}),
       Says("请先装备上古武器")},
      {192, nullptr, Sends({209, 1, 4})},
      {192, Online(1199), Says(k25Hours)},
      {193, nullptr, Sends({49, 98})},
      {194, nullptr, Sends({49, 134})},
      {195, nullptr, Sends({49, 135})},
      {196, nullptr, Opens("TMorv_Laba", {4})},
      {196, Money(59999), Says("钱不够")},
      {197, nullptr, Sends({49, 137})},
      {197, Leader(), Says("请解散队伍")},
      {197, Money(6665), Says("钱不够")},
      {198, All({Head(60918, 2), Map(15940)}), Sends({49, 180, 3, 2})},
      {198, Head(60918, 1), Sends({49, 138, 1})},
      {198, Head(60918, 3), kNothing},
      {199, Map(15933), Sends({49, 139})},
      {199, Map(15949), Sends({49, 180, 4})},
      {199, nullptr, kNothing},
      {200, nullptr, Sends({49, 99})},
      {201, Items({{44091, 10}, {37185, 3}}), Opens("FillChoiceListByPrompt", {0, 34})},
      {201, Items({{44091, 9}, {37185, 3}}), Says("条件不足")},
      {202, nullptr, Opens("FillChoiceListByPrompt", {0, 35})},
      {202, Val(SV::GuardianKept, 0), Says("没有寄祀的守护神")},
      {203, nullptr, Sends({49, 150})},
      {203, Val(SV::Reputation, 1), Says("声望值太低..")},
      {204, nullptr, Sends({49, 165})},
      {205, nullptr, Sends({49, 166})},
      {206, nullptr, Opens("THobb_LogoutStudy")},
      {209, nullptr, Opens("Tquov_Game_BoardForm")},
      {210, nullptr, Fights(1736404, 14)},
      {210, Items({{64598, 1}}), Says("玩家条件不符。")},
      {210, Online(1199), Says(k25Hours)},
      {211, nullptr, Says("身上无拉霸卷")},
      {211, Items({{37287, 1}}), Opens("TMorv_Laba", {6})},
      {212, nullptr, Sends({49, 173})},
      {212, Leader(), Says("组队不能报名。")},
      {212, Money(4999), Says("报名费不足。")},
      {212, Items({{64609, 1}}), Says("您已经报名过了。")},
      {213, nullptr, Says("身上无天神币")},
      {213, Items({{37293, 1}}), Opens("TMorv_Laba", {7})},
      {214, nullptr, Opens("TMorv_Form:heaven-weapon", {302, 228, 144, 196, 1, 30, 50})},
      {215, nullptr, Opens("TMorv_Form:five-element-pill", {280, 120, 210, 238, 1, 30, 50})},
      {216, nullptr, Opens("TMorv_Form:pill-conversion")},
      {216, Val(SV::EffectSlotsActive, 1), Says("请先卸劲")},
      {217, All({Leader(6), Items({{58943, 1}})}), Sends({49, 176})},
      {217, All({Leader(6), Online(575)}), Says("上线时数不足")},
      {217, nullptr, Says("你尚未组队无法报名")},
      {217, Member(), Says("你不是队长")},
      {217, Leader(5), Says("组队人数未满七人")},
      {217, Leader(6), Says("你身上没有此活动物品")},
      {218, nullptr, Sends({49, 178})},
      {218, Leader(), Says("组队不能进入")},
      {219, nullptr, kNothing},
      {219, Online(1199), Says("上线时数不足")},
      {219, Money(9998), Says("钱不够")},
      {220, nullptr, Sends({49, 180, 1})},
      {221, nullptr, Sends({49, 180, 2})},
      {221, Leader(), Says("请解散队伍")},
      {222, nullptr, Sends({49, 182, 1})},
      {222, All({Bag5(64637, 1), Leader(), Online(0)}), Sends({49, 182, 1})},
      {222, Leader(), Says("不可组队")},
      {222, Role([](Tqel_Role& r) { r.FCombatExp = 4999999; }), Says("实战不足500万")},
      {222, Money(49999), Says("钱不够")},
      {222, Online(1199), Says("上线时间不足25小时")},
      {223, nullptr, kNothing},
      {224, Items({{44015, 3}}), Opens("TMorv_Form.ShowWeaponChoice", {1})},
      {224, Money(499999), Says("钱不够")},
      {224, Items({{44015, 2}}), Says("条件不足")},
      {225, nullptr, Sends({49, 188})},
      {226, nullptr, Fights(1739700, 14)},
      {226, Items({{64644, 1}}), Says("玩家条件不符。")},
      {226, Money(9999), Says("钱不够")},
      {227, nullptr, Opens("TMorv_Form:token-query", {280, 140, 326, 295, 2, 0, 0})},
      {228, nullptr, Sends({49, 190})},
      {228, Online(1199), Says(k25Hours)},
      {228, Money(99999), Says("钱不够")},
      {229, nullptr, Sends({49, 194, 1})},
      {230, nullptr, Sends({49, 194, 2})},
      {231, Role([](Tqel_Role& r) { r.SetOrgId(4); }), Sends({49, 200})},
      {232, nullptr, Says("没有组织不能使用")},
      {232, Role([](Tqel_Role& r) { r.FCombatExp = 49999999; }), Says("实战经验不足")},
      {233, nullptr, Sends({49, 201})},
      {234, nullptr, Sends({148, 21})},
      {235, nullptr, Sends({49, 202})},
      {236, nullptr, Sends({49, 204})},
      {237, nullptr, kNothing},
      {-1, nullptr, kNothing},
  };
}

// Services that a merchant figure keeps or is refused, and what a
// merchant-only service (114) answers the merchant.
TEST_F(ServiceFixture, EveryServiceRowAndBothGuards) {
  const int32_t ownId = qel_Role1->FRoleId;
  for (const TRow& row : ServiceRows()) {
    Qualified();
    Check(row, row.out, "player");
    // A staff character keeps a short list.
    Qualified();
    head.reset();
    qel_Role1->FRoleId = 500;
    Check(row, npcsvc::StaffMayUse(row.service) ? row.out : kNothing, "staff");
    qel_Role1->FRoleId = ownId;
    // A merchant figure is refused five services.
    Qualified();
    head.reset();
    Own().SetBodyFigure(12);
    if (npcsvc::MerchantRefused(row.service) || row.service == 210 || row.service == 226 ||
        row.service == 228)
      Check(row, kNothing, "merchant");
    Own().SetBodyFigure(0);
    Reset();
  }
}

TEST_F(ServiceFixture, MerchantOnlyServicesAskTheirOwnRules) {
  Qualified();
  Own().SetBodyFigure(12);
  Check({114, nullptr, {}}, Sends({158, 50}), "merchant owl");
  Check({114, Items({{58384, 1}}), {}}, Says("已经有一支枭了"), "owl held");
  Reset();
  Check({114, Val(SV::LevelValue, 75), {}}, Says("等级过低 无法购买枭"), "low level");
  Check({142, Items({{44025, 2}, {44015, 3}, {44170, 5}}), {}}, Says("商人不能拥有此武器"),
        "merchant weapon");
}

TEST_F(ServiceFixture, TheRestNoticeNamesTheOwnCharacter) {
  Qualified();
  Give5(64019, 1);
  RunService(154);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], qel_Role1->GetName() + " " + Gbk(kRest3h));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ServiceFixture, TheSlotEventRoundLetsItsMachinePullAgain) {
  Qualified();
  qel_Role1->FSlotEventPlayed = 1;
  RunService(207);
  EXPECT_EQ(qel_Role1->FSlotEventPlayed, 0);
  const std::string round{49, static_cast<char>(169)};
  EXPECT_EQ(Sent(), std::vector<std::string>(1, round));
}

TEST_F(ServiceFixture, WaitingServicesHoldTheQueueUntilTheirFinisher) {
  Qualified();
  // The event accept waits on the server with the verdict flag up.
  RunService(0);
  EXPECT_EQ(SentCodes(), std::vector<int>{87});
  EXPECT_TRUE(scene->FEffectBusy);
  EXPECT_TRUE(Pack().FWaitVerdict);
  // The server's word that it is done with the offer (the competition
  // family's sub-code 113) ends the wait.
  stage->DispatchMessage(169, std::string(1, '\x71'));
  EXPECT_FALSE(Pack().FWaitVerdict);
  EXPECT_FALSE(scene->FEffectBusy);
  EXPECT_EQ(scene->FEffectCount, 0);
  // A lotto form that an owner opens keeps the head until it closes with
  // the token it was given; one that no owner builds leaves the queue free.
  uint32_t token = 0;
  NpcServiceWorld().OpenWindow = [&](const TServiceWindowAsk& ask) {
    if (ask.Window != "TLottoTicketForm") return false;
    token = static_cast<uint32_t>(ask.Values.at(0));
    return true;
  };
  RunService(99);
  EXPECT_TRUE(scene->FEffectBusy);
  EXPECT_TRUE(scene->DropWaitingEffect(token));
  RunService(100);
  EXPECT_FALSE(scene->FEffectBusy);
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(ServiceFixture, QuestionsSendOnlyWhenConfirmed) {
  Qualified();
  std::function<void(bool, int32_t)> answer;
  std::string asked;
  NpcServiceWorld().Ask = [&](const std::string& q, int32_t, std::function<void(bool, int32_t)> a) {
    asked = q;
    answer = std::move(a);
  };
  // The record question's answer is the command panel's.
  std::vector<std::pair<TServicePick, bool>> panel;
  NpcServiceWorld().PanelAnswer = [&](TServicePick pick, bool ok, int32_t) {
    panel.emplace_back(pick, ok);
  };
  Give(40787, 1);
  values[SV::RecordFee] = 25;
  RunService(57);
  EXPECT_EQ(asked, Gbk("记录武功要花银两25000，要记录吗？"));
  answer(false, 0);
  answer(true, 0);
  EXPECT_EQ(panel, (std::vector<std::pair<TServicePick, bool>>{{TServicePick::RecordArts, false},
                                                               {TServicePick::RecordArts, true}}));
  EXPECT_TRUE(Sent().empty());
  // The wedding booking's sect warning: a confirmed tag 0 books.
  qel_Role1->SetFactionId(23);
  RunService(28);
  EXPECT_EQ(asked, Gbk("贵门派结婚会触发叛派，确定要结婚吗？"));
  answer(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes({138, 1})});
  // The ship's name goes as typed.
  std::function<void(bool, const std::string&)> named;
  NpcServiceWorld().AskText = [&](const std::string& p, auto a) {
    asked = p;
    named = std::move(a);
  };
  RunService(78);
  EXPECT_EQ(asked, Gbk("请输入船名"));
  named(true, "boat");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes({152, 12}) + "boat"});
}

TEST_F(ServiceFixture, ThePickedRivalGoesWithItsRoleIdAndNeverTheOwnMan) {
  Qualified();
  int32_t hovered = 0;
  NpcServiceWorld().HoveredManId = [&] { return hovered; };
  RunService(219);
  ASSERT_TRUE(qel_Cursor);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  ASSERT_TRUE(qel_Cursor->PickCallback);
  hovered = Own().FRoleID;
  qel_Cursor->PickCallback();
  EXPECT_TRUE(Sent().empty());
  hovered = 0x01020304;
  qel_Cursor->PickCallback();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes({49, 179, 1, 4, 3, 2, 1})});
}

}  // namespace

namespace {

// The sample town's ranking board runs its service for a man standing on
// it, once until he steps off.
TEST_F(ServiceFixture, TheTownsRankingBoardAsksForTheRankings) {
  Qualified();
  using S = sampledata::SampleTownServiceSpots;
  StandAt(S::kRankBoardX + 10, S::kRankBoardY + 10);
  for (int frame = 0; frame < 4; ++frame) RunFrames(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes({86, 9})});
}

}  // namespace

namespace {

// The divorce service asks only a married role: the married flag is the
// spouse id the server's attribute list (message 123, code 67) keeps, as
// the handlers' answers read it.
TEST_F(ServiceFixture, DivorceIsForARoleWithASpouseId) {
  Qualified();
  const auto spouse = [&](uint32_t id) {
    stage->DispatchMessage(
        123, Bytes({67, 1, static_cast<int>(id & 0xFF), static_cast<int>((id >> 8) & 0xFF), 0, 0}));
  };
  spouse(0);  // the program's registry is built by the first message
  InstallNpcServiceAnswers();
  std::vector<std::string> asked;
  NpcServiceWorld().Ask = [&](const std::string& q, int32_t, std::function<void(bool, int32_t)>) {
    asked.push_back(q);
  };
  // The spouse's name comes with the wedding messages, not registered yet.
  qel_Role1->FSpouseName.Assign("x");
  const struct {
    uint32_t spouseId;
    bool asks;
  } cases[] = {{0, false}, {30002, true}, {0, false}};
  for (const auto& c : cases) {
    spouse(c.spouseId);
    notices.lines.clear();
    asked.clear();
    RunService(21);
    EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.spouseId;
    EXPECT_EQ(notices.lines.empty(), c.asks) << c.spouseId;
  }
}

// Leaving a house: the home handler names the exit, the busy state goes
// out and the change to the exit's map waits for the scene.
TEST_F(ServiceFixture, LeavingAHouseGoesToTheHomeHandlersExit) {
  Qualified();
  NpcServiceWorld().HouseExit = [](uint16_t, uint16_t& map, int32_t& x, int32_t& y, uint8_t& dir) {
    map = 3000;
    x = 480;
    y = 960;
    dir = 2;
    return true;
  };
  RunService(58);
  // The busy state first, then the stopped man's stand.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes({36, 5, 2}));
  EXPECT_EQ(sent[1][0], 7);
  EXPECT_TRUE(scene->FSceneChangePending);
  EXPECT_FALSE(scene->FEffectBusy);
}

// Any service number, on a role with nothing, ends without a fault and
// leaves the queue free unless its row waits on the server.
TEST_F(ServiceFixture, EveryNumberOnAnEmptyRoleEndsCleanly) {
  for (int service = -3; service <= 300; ++service) {
    SCOPED_TRACE(service);
    RunService(service);
    if (service == 0) {
      EXPECT_TRUE(scene->FEffectBusy);
      scene->DropCurrentEffect();
    }
    EXPECT_FALSE(scene->FEffectBusy);
    EXPECT_EQ(scene->FEffectCount, 0);
    Sent();
  }
}

}  // namespace
