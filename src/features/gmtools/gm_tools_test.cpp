// The GM tools: the lock lists of messages 156 and 154/4, the attribute
// sheet of 172/1 and 140/5, the command window opened with F9, its
// commands' requests and refusals, and the picker of the sheet.
#include <fstream>

#include "features/gmtools/gm_form.h"
#include "features/gmtools/gm_list_form.h"
#include "features/gmtools/gm_messages.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "tests/support/gbk.h"
#include "world/man/man.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr uint16_t kVkF9 = 120;

std::vector<std::string> G(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* t : utf8) out.push_back(Gbk(t));
  return out;
}

// A player record of 5678 bytes, fields put by offset.
struct TRecord {
  std::string b = std::string(kPlayerDumpSize, '\0');
  TRecord& u8(size_t at, uint8_t v) {
    b[at] = static_cast<char>(v);
    return *this;
  }
  TRecord& u16(size_t at, uint16_t v) { return u8(at, v & 0xFF).u8(at + 1, v >> 8); }
  TRecord& u32(size_t at, uint32_t v) { return u16(at, v & 0xFFFF).u16(at + 2, v >> 16); }
  TRecord& name(const std::string& n) {
    u8(4, static_cast<uint8_t>(n.size()));
    b.replace(5, n.size(), n);
    return *this;
  }
};

class GmTools : public GameStageFixture {
 protected:
  void TearDown() override {
    // The registry's game-stage ends free the windows with the stage.
    GameStageFixture::TearDown();
  }
  std::vector<std::string> LockRows() const {
    return Lorn_LockForm ? Lorn_LockForm->FRows : std::vector<std::string>{};
  }
  // The own role made a GM of the given id, as the role data says.
  void BecomeGm(int32_t id) {
    stage_->FOwnRoleId = id;
    qel_Role1->SetRoleId(id);
    qel_Role1->FGmFlag = 1;
    if (qel_Mans && qel_Mans->MyRole) qel_Mans->MyRole->FRoleID = id;
  }
  void PressF9() {
    uint16_t key = kVkF9;
    qel_MenuHandler->KeyDown(key, 0);
  }
  void ClickRow(TLorn_GMListForm& w, int32_t r) {
    w.MouseDown(0, w.Left + 100, w.Top + TLorn_GMListForm::kRowTop + TLorn_GMListForm::kRowStep * r + 5);
  }
  // Clicks position p (1..22) of the GM window, scrolling it into view.
  void ClickPosition(int32_t p) {
    ASSERT_NE(Lorn_GMForm, nullptr);
    TLorn_GMForm& w = *Lorn_GMForm;
    while (p - 1 < w.FFirstRow) w.ScrollUp();
    while (p - 1 >= w.FFirstRow + TLorn_GMListForm::kRows) w.ScrollDown();
    ClickRow(w, p - 1 - w.FFirstRow);
  }
  bool Asking() const { return qel_TextInputForm && qel_TextInputForm->FAsking; }
  std::string Prompt() const { return qel_TextInputForm->FPrompt.Text; }
  void Answer(const std::string& typed) {
    ASSERT_TRUE(Asking());
    qel_TextInputForm->FEditor->SetText(typed);
    qel_TextInputForm->OkClick();
  }
  static std::string Gm(uint32_t id, uint8_t code, const std::string& tail = "") {
    return Bytes().u8(115).u32(id).u8(code).raw(tail).s;
  }
};

// The GM requests (115) the link queued since the last call.
std::vector<std::string> GmOnly(const std::vector<std::string>& sent) {
  std::vector<std::string> out;
  for (const std::string& b : sent)
    if (!b.empty() && static_cast<uint8_t>(b[0]) == 115) out.push_back(b);
  return out;
}

// ------------------------------------------------------------ lock lists

TEST_F(GmTools, LockedPlayersListEachRecordWithItsKnownReason) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> rows;
  } cases[] = {
      {"empty message", "", {}},
      {"two records",
       Bytes().u32(1001).u8(1).u16(30).u32(1002).u8(12).u16(0).s,
       {"1001    " + Gbk("没有login") + "   30", "1002    " + Gbk("吃公家饭") + "   0"}},
      // An unknown reason shows no text (it does not repeat the one before).
      {"reason 13 after a known one",
       Bytes().u32(5).u8(10).u16(7).u32(6).u8(13).u16(8).s,
       {"5    " + Gbk("Local 鎖") + "   7", "6       8"}},
      {"a cut record is dropped", Bytes().u32(9).u8(2).u16(1).u8(1).u8(2).s,
       {"9    " + Gbk("太多命令") + "   1"}},
  };
  for (const Case& c : cases) {
    Dispatch(156, c.body);
    ASSERT_NE(Lorn_LockForm, nullptr) << c.what;
    EXPECT_EQ(LockRows(), c.rows) << c.what;
    EXPECT_EQ(Lorn_LockForm->FRowCount, static_cast<int32_t>(c.rows.size())) << c.what;
    EXPECT_TRUE(Lorn_LockForm->Visible) << c.what;
    EXPECT_EQ(qel_MenuHandler->ModalWindow, Lorn_LockForm) << c.what;
  }
  // The thumb step: 222 up to twelve rows, else 222 div the rows past them.
  for (const auto& [records, step] : {std::pair{12, 222}, std::pair{14, 111}, std::pair{30, 12}}) {
    Bytes b;
    for (int k = 0; k < records; ++k) b.u32(static_cast<uint32_t>(k)).u8(1).u16(0);
    Dispatch(156, b.s);
    EXPECT_EQ(Lorn_LockForm->FThumbStep, step) << records;
  }
}

TEST_F(GmTools, LockedPlayersWithServerTextsStopAtTheFirstBadRecord) {
  const auto rec = [](Bytes& b, int32_t id, uint8_t reason, uint16_t left) -> Bytes& {
    return b.u32(static_cast<uint32_t>(id)).u8(reason).u16(left).u16(0xFFFF);
  };
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> rows;
    bool shown = false;  // a stopped list keeps its count and is not shown
  } cases[] = {
      {"no texts, no records", Bytes().u8(4).u8(0).s, {}, true},
      {"two texts, each record with its text",
       [&] {
         Bytes b;
         b.u8(4).u8(2).str8("AA").str8("BB");
         rec(b, 10, 2, 5);
         rec(b, 12, 1, 7);
         return b.s;
       }(),
       {"10 BB 5", "12 AA 7"},
       true},
      {"n = 2 and an index of 3 ends the list at that record",
       [&] {
         Bytes b;
         b.u8(4).u8(2).str8("AA").str8("BB");
         rec(b, 10, 2, 5);
         rec(b, 11, 3, 6);
         rec(b, 12, 1, 7);
         return b.s;
       }(),
       {"10 BB 5"}},
      {"a number outside 1..41 ends the list",
       [&] {
         Bytes b;
         b.u8(4).u8(1).str8("AA");
         rec(b, 10, 1, 5);
         rec(b, 11, 42, 6);
         rec(b, 12, 1, 7);
         return b.s;
       }(),
       {"10 AA 5"}},
      {"a negative id ends the list",
       [&] {
         Bytes b;
         b.u8(4).u8(1).str8("AA");
         rec(b, -1, 1, 5);
         rec(b, 12, 1, 7);
         return b.s;
       }(),
       {}},
      {"a cut record keeps the rows before",
       [&] {
         Bytes b;
         b.u8(4).u8(1).str8("AA");
         rec(b, 10, 1, 5);
         b.u32(11).u8(1);
         return b.s;
       }(),
       {"10 AA 5"}},
      {"a cut text stops before any row", Bytes().u8(4).u8(3).str8("AA").u8(9).raw("B").s, {}},
  };
  for (const Case& c : cases) {
    // Each case on a fresh list: the one before is closed.
    if (Lorn_LockForm) Lorn_LockForm->FCloseButton->OnPress();
    ASSERT_EQ(Lorn_LockForm, nullptr);
    Dispatch(154, c.body);
    ASSERT_NE(Lorn_LockForm, nullptr) << c.what;
    EXPECT_EQ(LockRows(), c.rows) << c.what;
    EXPECT_EQ(Lorn_LockForm->Visible, c.shown) << c.what;
    EXPECT_EQ(Lorn_LockForm->FRowCount, c.shown ? static_cast<int32_t>(c.rows.size()) : 0)
        << c.what;
  }
}

TEST_F(GmTools, TheLockListClosesThroughTheFreeQueueAndANewMessageMakesANewOne) {
  Dispatch(156, Bytes().u32(1).u8(1).u16(2).s);
  TLorn_LockForm* first = Lorn_LockForm;
  ASSERT_NE(first, nullptr);
  first->FCloseButton->OnPress();
  EXPECT_EQ(Lorn_LockForm, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  Dispatch(156, Bytes().u32(3).u8(1).u16(4).s);
  ASSERT_NE(Lorn_LockForm, nullptr);
  EXPECT_EQ(LockRows().size(), 1u);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(Lorn_LockForm));
}

// ------------------------------------------------------------ the sheet

TEST_F(GmTools, TheAttributeDumpListsTheLabelledFields) {
  TRecord r;
  r.u32(0, 4321).name("ABCDEFGHIJKLMNOPQRS").u32(38, 101).u32(42, 55).u32(46, 66);
  r.u8(74, 11).u8(79, 16).u8(80, 17).u16(82, 9).u32(92, 0xFFFFFFF0u).u16(116, 40).u16(121, 400);
  r.u32(124, static_cast<uint32_t>(-3)).u32(137, 123456).u32(187, 12).u32(206, 77);
  r.u16(353, 4).u16(359, 5).u8(216, 6).u8(511, 21).u8(561, 31).u16(263, 8).u16(263 + 6 * 14, 9);
  // A day permit of woodcutting, level 6, 500 experience: 50%.
  r.u8(3712, 1).u8(3713, 1).u16(3714, 6).u32(3716, 500);
  // The first art table is empty, the second holds two arts.
  r.u16(4647, 3).u16(4647 + 6, 1001).u16(4647 + 9 * 5, 4).u16(4647 + 9 * 5 + 6, 1002);
  r.u16(645, 0).u16(650, 33090).u8(654, 88);
  r.u16(4446, 1802).u32(4448, 10).u32(4452, 20).u32(4456, 30);
  Dispatch(172, "\x01" + r.b);
  ASSERT_NE(Lorn_ShowAtrForm, nullptr);
  const std::vector<std::string>& rows = Lorn_ShowAtrForm->FRows;
  ASSERT_GT(rows.size(), 60u);
  EXPECT_EQ(rows[0], Gbk("玩家姓名:") + "ABCDEFGHIJKLMNOP") << "the name is cut to 16 bytes";
  const std::vector<std::string> head = {
      Gbk("玩家ID:4321"),      Gbk("所在场景编号:101"), Gbk("玩家 X 座标:55"),
      Gbk("玩家 Y 座标:66"),   Gbk("实战经验:4294967280"), Gbk("累计上线时间:900"),
      Gbk("臂力:11"),          Gbk("胆识:0"),            Gbk("悟性:0"),
      Gbk("福缘:0"),           Gbk("定力:0"),            Gbk("机敏:16"),
      Gbk("根骨:17"),          Gbk("学习点数:9"),        Gbk("负重:40"),
      Gbk("最大负重:400"),     Gbk("饮水:0"),            Gbk("杀气:-3"),
      Gbk("PK值:0"),           Gbk("悬赏累积金额:0"),    Gbk("錢:123456"),
      Gbk("名声:0"),           Gbk("性别:0"),            Gbk("门派:0"),
      Gbk("师承:0"),           Gbk("江湖历练:77")};
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.begin() + 1 + head.size()), head);
  // No pregnancy date: the reading level follows the jianghu experience.
  EXPECT_EQ(rows[27], Gbk("读书识字等级:4"));
  EXPECT_EQ(rows[28], Gbk("交易之道等级:5"));
  EXPECT_EQ(rows[29], Gbk("门派技能等级:6"));
  EXPECT_EQ(rows[30], Gbk("伐木等级:21"));
  EXPECT_EQ(rows[40], Gbk("厨师等级:31"));
  EXPECT_EQ(rows[41], Gbk("(日)_伐木 等级:6/50%"));
  EXPECT_EQ(rows[42], Gbk("基本刀法等级:8"));
  EXPECT_EQ(rows[56], Gbk("基本暗器等级:9"));
  EXPECT_EQ(rows[57], Gbk("要去监狱前的场景:1802"));
  EXPECT_EQ(rows[60], Gbk("要去监狱前的队长:30"));
  EXPECT_EQ(rows[61], Gbk("----- 武功 -----"));
  EXPECT_EQ(rows[62].rfind(Gbk("特殊武功1:1001 "), 0), 0u) << rows[62];
  EXPECT_EQ(rows[63], Gbk("特殊武功1等级:3"));
  EXPECT_EQ(rows[64].rfind(Gbk("特殊武功2:1002 "), 0), 0u);
  EXPECT_EQ(rows[65], Gbk("特殊武功2等级:4"));
  EXPECT_EQ(rows[66], Gbk("=== 拥有武功数量累计:2"));
  EXPECT_EQ(rows[67], Gbk("----- 物品 -----"));
  ASSERT_EQ(rows.size(), 69u) << "one row per item entry with a code";
  EXPECT_NE(rows[68].find(":33090" + Gbk("   保存度:") + "88"), std::string::npos);
  EXPECT_EQ(Lorn_ShowAtrForm->FRowCount, 69);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Lorn_ShowAtrForm);
}

TEST_F(GmTools, ADumpWithAPregnancyDateAndAHugeOnlineTimeShowsEveryRow) {
  TRecord r;
  // 2 January 2020, noon, as days since 30 December 1899.
  const double date = 43832.5;
  uint64_t bits = 0;
  std::memcpy(&bits, &date, sizeof bits);
  for (int k = 0; k < 8; ++k) r.u8(3840 + static_cast<size_t>(k), static_cast<uint8_t>(bits >> (8 * k)));
  // The time product no longer fits in 32 bits; the rows after it stay.
  r.u32(187, 0x10000000u);
  Dispatch(172, "\x01" + r.b);
  ASSERT_NE(Lorn_ShowAtrForm, nullptr);
  const std::vector<std::string>& rows = Lorn_ShowAtrForm->FRows;
  EXPECT_EQ(rows[6], Gbk("累计上线时间:") + std::to_string(uint64_t{0x10000000u} * 900 / 12));
  EXPECT_EQ(rows[27], Gbk("可怀孕时间:") + "2020-01-02 12:00:00");
  EXPECT_EQ(rows[28], Gbk("读书识字等级:0"));
}

TEST_F(GmTools, ACutDumpRaisesAndOtherHorseSubCodesLeaveTheSheetAlone) {
  EXPECT_ANY_THROW(Dispatch(172, "\x01" + std::string(100, '\0')));
  EXPECT_EQ(Lorn_ShowAtrForm, nullptr);
  try {
    Dispatch(172, Bytes().u8(2).u32(0).s);
  } catch (...) {
  }
  EXPECT_EQ(Lorn_ShowAtrForm, nullptr);
}

TEST_F(GmTools, TheCombatExpSummaryShowsSixRowsAndTheTotal) {
  Dispatch(140, Bytes().u8(5).s);
  EXPECT_EQ(Lorn_ShowAtrForm, nullptr) << "no entries: no window";
  Dispatch(140, Bytes().u8(5).u16(100).u8(3).u16(250).u8(7).s);
  ASSERT_NE(Lorn_ShowAtrForm, nullptr);
  const std::vector<std::string> zero = G({"获得实战:0 场次0"});
  std::vector<std::string> want = G({"获得实战:100 场次3", "获得实战:250 场次7"});
  for (int k = 0; k < 4; ++k) want.push_back(zero[0]);
  want.push_back("");
  want.push_back(Gbk("获得总实战:350"));
  EXPECT_EQ(Lorn_ShowAtrForm->FRows, want);
  EXPECT_EQ(Lorn_ShowAtrForm->FRowCount, 8);
  // The chat bans of the same code still reach their handler.
  Dispatch(140, Bytes().u8(1).s);
  EXPECT_EQ(Notices().back(), Gbk("您已经被禁言了"));
}

TEST_F(GmTools, WorkPermitLines) {
  struct Case {
    uint8_t kind, skill;
    uint16_t level;
    uint32_t exp;
    const char* text;
  } cases[] = {{0, 0, 5, 10, ""},
               {5, 2, 6, 500, "_木匠 等级:6/50%"},
               {3, 11, 0, 160, "(星)_厨师 等级:0/100%"},
               {2, 12, 1, 0, "(月) 等级:1/0%"}};
  for (const Case& c : cases)
    EXPECT_EQ(FormatWorkPermit(c.kind, c.skill, c.level, c.exp), Gbk(c.text)) << c.text;
}

// ------------------------------------------------------------ the window

TEST_F(GmTools, F9OpensTheWindowWithTheLabelsOfTheGmsGroup) {
  BecomeGm(45);
  PressF9();
  ASSERT_NE(Lorn_GMForm, nullptr);
  EXPECT_TRUE(Lorn_GMForm->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Lorn_GMForm);
  EXPECT_EQ(Lorn_GMForm->FRowCount, 22);
  EXPECT_EQ(Lorn_GMForm->FVisibleRows, 12);
  EXPECT_EQ(Lorn_GMForm->FThumbStep, 322 / 10);
  EXPECT_EQ(Lorn_GMForm->FRows[8], Gbk("帮玩家改名字(无此权限)"));

  struct Case {
    int32_t id;
    size_t pos;
    const char* label;
  } cases[] = {{51, 9, "帮玩家改名字"}, {51, 13, "无"},       {51, 1, "禁言"},
               {200, 1, "禁言(无此权限)"}, {200, 19, "解鎖(无此权限)"}, {200, 14, "无"},
               {45, 13, "要物品"},     {45, 6, "查询同场景玩家ID"}};
  for (const Case& c : cases) {
    const std::vector<std::string> labels = TLorn_GMForm::LabelsFor(c.id, false);
    ASSERT_EQ(labels.size(), 22u) << c.id;
    EXPECT_EQ(labels[c.pos - 1], Gbk(c.label)) << c.id << " " << c.pos;
  }
  EXPECT_TRUE(TLorn_GMForm::LabelsFor(20, false).empty()) << "an id in no group";
  EXPECT_EQ(TLorn_GMForm::LabelsFor(20, true), TLorn_GMForm::LabelsFor(51, false));
  EXPECT_EQ(TLorn_GMForm::LabelsFor(200, true), TLorn_GMForm::LabelsFor(200, false));
}

TEST_F(GmTools, F9IsIgnoredWithoutTheGmFlag) {
  BecomeGm(45);
  qel_Role1->FGmFlag = 0;
  PressF9();
  EXPECT_EQ(Lorn_GMForm, nullptr);
}

TEST_F(GmTools, RefusedCommandsSendNothing) {
  BecomeGm(45);
  PressF9();
  Sent();
  const size_t mark = Notices().size();
  ClickPosition(9);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Notices().size(), mark + 1);
  EXPECT_EQ(Notices().back(), Gbk("无此权限"));

  // The restricted ids are refused without a word; their four commands go on.
  Lorn_GMForm->Close();
  BecomeGm(425);
  PressF9();
  ClickPosition(1);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Notices().size(), mark + 1);
  ClickPosition(16);
  EXPECT_TRUE(Asking());
  EXPECT_EQ(Prompt(), Gbk("请输入监控时间(分钟)")) << "425 may monitor";
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GmTools, ARenameCarriesTheNameAndEveryLaterCommandOfTheWindowToo) {
  BecomeGm(51);
  PressF9();
  Sent();
  ClickPosition(9);
  EXPECT_EQ(Prompt(), Gbk("请输入玩家ID"));
  Answer("777");
  EXPECT_EQ(Prompt(), Gbk("请输入新名字"));
  Answer("NEW");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(777, 8, "NEW")});
  EXPECT_EQ(Lorn_GMStoredTarget, 777u);

  ClickPosition(3);
  Answer("888");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(888, 3, "NEW")});
  EXPECT_EQ(Lorn_GMForm->FJumpTarget, 888u);
  // A later id query replaces the text; Alt+T's jump carries the new one.
  ClickPosition(15);
  Answer("ZED");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(777, 14, "ZED")});
  uint16_t key = 'T';
  qel_MenuHandler->KeyDown(key, ssAlt);
  EXPECT_EQ(GmOnly(Sent()), std::vector<std::string>{Gm(888, 3, "ZED")});

  // A new window starts without a text.
  Lorn_GMForm->Close();
  qel_MenuHandler->ProcessQueues();
  PressF9();
  ClickPosition(3);
  Answer("888");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(888, 3)});
}

TEST_F(GmTools, CommandsSendTheirCodes) {
  BecomeGm(60);  // group B, with the battle-slot right
  PressF9();
  Sent();
  struct Case {
    int32_t pos;
    std::vector<std::string> typed;
    std::vector<std::string> sent;
  } cases[] = {
      {4, {"12"}, {Gm(12, 4)}},
      {7, {"13"}, {Gm(13, 6)}},
      {19, {"14"}, {}},  // refused for group B
      {22, {"15"}, {Gm(15, 20)}},
      {21, {"7"}, {Gm(7, 20), Bytes().u8(150).u8(3).u16(7).s}},
      {13, {"5", "31000", "3"}, {Bytes().u8(115).u32(5).u8(12).u16(31000).u8(3).s}},
      {13, {"5", "31000", "256"}, {}},
      {11, {"99", "7"}, {}},  // refused for group B
      {9, {"99", "NEWNAME"}, {Gm(99, 8, "NEWNAME")}},
      {15, {"NAME"}, {Gm(99, 14, "NAME")}},
  };
  for (const Case& c : cases) {
    ClickPosition(c.pos);
    for (const std::string& t : c.typed)
      if (Asking()) Answer(t);
    EXPECT_FALSE(Asking()) << c.pos;
    EXPECT_EQ(Sent(), c.sent) << c.pos;
  }
  // A cancelled battle-slot question sends neither request.
  ClickPosition(21);
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GmTools, TheHeadquartersKeySendsItsRequestAndTheSceneNotesIt) {
  BecomeGm(60);
  // Home sends the headquarters request with its defaults, and the scene
  // notes that it went.
  uint16_t home = 36;
  qel_MenuHandler->KeyDown(home, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(149).u8(2).u16(300).s});
  EXPECT_TRUE(qel_SceneCtrl->FGmHqRequested);
}

// F10 asks for "map-x-y"; the answer is sent as the raw request 155 '9'
// with the three numbers and marks the scene change as pending.
TEST_F(GmTools, F10AsksForASceneAndPointAndTheAnswerMovesTheGmThere) {
  BecomeGm(60);
  uint16_t f10 = 121;
  qel_MenuHandler->KeyDown(f10, 0);
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Prompt(), Gbk("场景号码-X-Y"));
  Answer("3309-120-80");
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B"
                                                         "9\xED\x0C\x78\x00\x50\x00",
                                                         8)});
  EXPECT_TRUE(qel_SceneCtrl->FSceneChangePending);
  EXPECT_EQ(qel_SceneCtrl->FChangeMap, 3309);
  EXPECT_EQ(qel_SceneCtrl->FChangeX, 120);
  EXPECT_EQ(qel_SceneCtrl->FChangeY, 80);
  EXPECT_EQ(qel_SceneCtrl->FChangeDir, 4);
  // The server's entry ends the wait; then a cancelled or malformed answer
  // sends nothing.
  Dispatch(8, Bytes().u16(3309).u16(120).u16(80).u8(4).s);
  EXPECT_FALSE(qel_SceneCtrl->FSceneChangePending);
  Sent();
  for (const char* typed : {"3309-120", "a-1-1"}) {
    qel_MenuHandler->KeyDown(f10, 0);
    Answer(typed);
  }
  qel_MenuHandler->KeyDown(f10, 0);
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(qel_SceneCtrl->FSceneChangePending);
  // Without the GM flag the key asks nothing.
  qel_Role1->FGmFlag = 0;
  qel_MenuHandler->KeyDown(f10, 0);
  EXPECT_FALSE(Asking());
}

// F11 asks for an event number; for a test character while the setting
// file's test switch is on, the answer runs that event for the map's first
// NPC without its status and condition tests. Only a whole number in the
// map's event table runs anything.
TEST_F(GmTools, F11AsksForAnEventNumberAndTheAnswerRunsThatEventForATester) {
  BecomeGm(60);
  ASSERT_NE(Pelk_Event, nullptr);
  TPelk_EventPack& pack = *Pelk_Event;
  const TEventRoleIds savedIds = qel_EventRoleIds;
  const int32_t savedCount = pack.EventTable.Count;
  pack.EventTable.Count = 10;
  // Switched off and carrying an unmet condition: the prompt runs it anyway.
  pack.EventTable.Items[9].Status = false;
  pack.EventTable.Items[9].FConditions = {4};
  pack.EventTable.Items[9].FEffects = {3};
  pack.EffectTable.Items[3].FType = 1;
  qel_SceneCtrl->FEffectQueue.clear();
  const uint16_t f11 = 122;
  const auto ask = [&](const std::string& typed, bool cancel = false) {
    uint16_t key = f11;
    qel_MenuHandler->KeyDown(key, 0);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Prompt(), "EvtNO:");
    if (cancel) {
      qel_TextInputForm->CancelClick();
      return;
    }
    Answer(typed);
  };
  const auto settings = [&](const std::string& text) {
    plat::CreateDir(dir_.str() + "setting");
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "setting/Setting.ini", text));
    qel_EventRoleIds.Load(qel_SharePath + "setting\\Setting.ini");
  };
  // Without the switch, and with the switch for ids other than the own,
  // nothing runs.
  settings("[EventRoleIds]\r\nTestFirst=50\r\nTestLast=70\r\n");
  ask("9");
  EXPECT_TRUE(qel_SceneCtrl->FEffectQueue.empty()) << "switch off";
  settings("[EventRoleIds]\r\nTestMode=1\r\nTestFirst=61\r\nTestLast=70\r\n");
  ask("9");
  EXPECT_TRUE(qel_SceneCtrl->FEffectQueue.empty()) << "not a test id";
  settings("[EventRoleIds]\r\nTestMode=1\r\nTestFirst=50\r\nTestLast=70\r\n");
  for (const char* bad : {"", "9a", " 9", "-1", "10", "99999999999"}) {
    ask(bad);
    EXPECT_TRUE(qel_SceneCtrl->FEffectQueue.empty()) << bad;
  }
  ask("9", true);
  EXPECT_TRUE(qel_SceneCtrl->FEffectQueue.empty()) << "cancelled";
  Sent();
  ask("9");
  ASSERT_EQ(qel_SceneCtrl->FEffectQueue.size(), 1u);
  EXPECT_EQ(qel_SceneCtrl->FEffectQueue[0].FFromEvent, 9);
  EXPECT_TRUE(Sent().empty()) << "the local queue asks nothing of the server";
  qel_SceneCtrl->FEffectQueue.clear();
  // Without the GM flag the key asks nothing.
  qel_Role1->FGmFlag = 0;
  uint16_t key = f11;
  qel_MenuHandler->KeyDown(key, 0);
  EXPECT_FALSE(Asking());
  pack.EventTable.Count = savedCount;
  pack.EventTable.Items[9].FConditions.clear();
  qel_EventRoleIds = savedIds;
  qel_TestMode = false;
}

TEST_F(GmTools, TheJailListQuerySendsAtOnceAndClosesTheWindow) {
  BecomeGm(45);
  PressF9();
  Sent();
  // The locked-player query is refused to the groups; the jail query is not.
  ClickPosition(10);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), Gbk("无此权限"));
  ClickPosition(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(16, 16)});
  EXPECT_EQ(Lorn_GMForm, nullptr);
  qel_MenuHandler->ProcessQueues();
  PressF9();
  EXPECT_NE(Lorn_GMForm, nullptr) << "F9 makes a new one";
}

TEST_F(GmTools, TheSameMapListPicksByRankAndThePickerJumpsThere) {
  BecomeGm(400);
  qel_Mans->MyRole->SetMap(12);
  AddMan(501, "A")->SetMap(12);
  AddMan(502, "B")->SetMap(99);
  AddMan(503, "C")->SetMap(12);
  PressF9();
  Sent();
  ClickPosition(6);
  ASSERT_NE(Lorn_ShowAtrForm, nullptr);
  ASSERT_EQ(Lorn_ShowAtrForm->FRows.size(), 3u);
  EXPECT_EQ(Lorn_ShowAtrForm->FRows[0].rfind(Gbk("玩家ID:400"), 0), 0u);
  EXPECT_EQ(Lorn_ShowAtrForm->FRows[2], Gbk("玩家ID:503  暱稱:C"));

  // A click on any sheet (here a dump) picks the character of that rank.
  Dispatch(172, "\x01" + TRecord().b);
  ClickRow(*Lorn_ShowAtrForm, 2);
  EXPECT_EQ(Lorn_GMForm->FPickedId, 503);
  ASSERT_NE(DOSK_SelForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, DOSK_SelForm);
  DOSK_SelForm->MouseDown(0, DOSK_SelForm->Left + 30, DOSK_SelForm->Top + 50);
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(503, 3)});
  EXPECT_EQ(DOSK_SelForm, nullptr);
  EXPECT_EQ(Lorn_ShowAtrForm, nullptr);
  EXPECT_EQ(Lorn_GMForm, nullptr);
  qel_MenuHandler->ProcessQueues();
}

// A sheet whose command window is gone (closed while the monitor runs)
// takes a click as nothing: no selection, no picker.
TEST_F(GmTools, PickingOnASheetWithoutTheCommandWindowDoesNothing) {
  BecomeGm(400);
  Dispatch(172, "\x01" + TRecord().b);
  ASSERT_NE(Lorn_ShowAtrForm, nullptr);
  ASSERT_EQ(Lorn_GMForm, nullptr);
  ClickRow(*Lorn_ShowAtrForm, 1);
  EXPECT_EQ(Lorn_ShowAtrForm->FSelectedRow, -1);
  EXPECT_EQ(DOSK_SelForm, nullptr);
}

// A choice's hit box runs from x 28 to 12 pixels a byte of its text
// ("1.跳到玩家身边": 14 bytes, to x 168); a click past it is no choice, yet
// the picker still closes with the sheet and the GM window.
TEST_F(GmTools, ThePickersChoicesEndTwelvePixelsAByteFromItsLeftEdge) {
  BecomeGm(400);
  qel_Mans->MyRole->SetMap(12);
  const struct {
    int32_t x, y;
    bool jumps;
  } cases[] = {{167, 50, true}, {168, 50, false}, {190, 50, false}};
  for (const auto& c : cases) {
    PressF9();
    ClickPosition(6);
    ASSERT_NE(Lorn_ShowAtrForm, nullptr);
    ClickRow(*Lorn_ShowAtrForm, 0);
    ASSERT_NE(DOSK_SelForm, nullptr);
    Sent();
    DOSK_SelForm->MouseDown(0, DOSK_SelForm->Left + c.x, DOSK_SelForm->Top + c.y);
    EXPECT_EQ(Sent(), c.jumps ? std::vector<std::string>{Gm(400, 3)} : std::vector<std::string>{})
        << c.x;
    EXPECT_EQ(DOSK_SelForm, nullptr) << c.x;
    EXPECT_EQ(Lorn_GMForm, nullptr) << c.x;
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(GmTools, TheMonitorLogIsAppendedWhileTheMonitorRunsWithMinutes) {
  BecomeGm(400);
  const std::string path = plat::ResolvePath(qel_VevivPath + kMonitorLogName);
  std::remove(path.c_str());
  PressF9();
  // Monitor off: no file is touched.
  Dispatch(172, "\x01" + TRecord().name("X").b);
  EXPECT_FALSE(plat::FileExists(path));

  ClickPosition(16);
  Answer("5");
  Answer("321");
  EXPECT_TRUE(Lorn_GMMonitorOn);
  Dispatch(172, "\x01" + TRecord().name("X").u32(0, 321).b);
  ASSERT_TRUE(plat::FileExists(path));
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(Gbk("玩家姓名：") + "X\r\n"), std::string::npos);
  EXPECT_NE(text.find(Gbk("玩家ID：321\r\n")), std::string::npos);
  EXPECT_NE(text.find(Gbk("机敏: 0\r\n")), std::string::npos);
  EXPECT_NE(text.find(Gbk("錢_0\r\n")), std::string::npos);
  EXPECT_NE(text.find(Gbk("特殊武功１：0\r\n")), std::string::npos);
  EXPECT_NE(text.find(Gbk("特殊武功16等级：0\r\n")), std::string::npos);

  // F9 ends the monitor.
  PressF9();
  EXPECT_FALSE(Lorn_GMMonitorOn);
}

TEST_F(GmTools, AMonitorWithoutMinutesLeavesTheMonitorLogThereAndEmpty) {
  BecomeGm(400);
  const std::string path = plat::ResolvePath(qel_VevivPath + kMonitorLogName);
  const auto fileText = [&path] {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  PressF9();
  for (const bool existed : {false, true}) {
    SCOPED_TRACE(existed ? "an earlier log" : "no log yet");
    std::remove(path.c_str());
    if (existed) std::ofstream(path, std::ios::binary) << "earlier lines\r\n";
    ClickPosition(16);
    Answer("0");
    Answer("321");
    ASSERT_TRUE(Lorn_GMMonitorOn);
    Dispatch(172, "\x01" + TRecord().name("X").u32(0, 321).b);
    ASSERT_TRUE(plat::FileExists(path));
    EXPECT_EQ(fileText(), "");
    PressF9();  // ends the monitor and opens the window again
    ASSERT_FALSE(Lorn_GMMonitorOn);
  }
}

// ------------------------------------------------------------ the GM keys

TEST_F(GmTools, AltTJumpsAgainToTheLastJumpTargetWhileTheWindowIsOpen) {
  BecomeGm(45);
  const auto altT = [] {
    uint16_t key = 'T';
    qel_MenuHandler->KeyDown(key, ssAlt);
  };
  PressF9();
  Sent();
  altT();
  EXPECT_TRUE(GmOnly(Sent()).empty()) << "no target entered yet";
  ClickPosition(3);
  Answer("888");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(888, 3)});
  altT();
  EXPECT_EQ(GmOnly(Sent()), std::vector<std::string>{Gm(888, 3)});
  Lorn_GMForm->Close();
  qel_MenuHandler->ProcessQueues();
  altT();
  EXPECT_TRUE(GmOnly(Sent()).empty()) << "the window is closed";
}

TEST_F(GmTools, AltZAsksBeforeItRepeatsTheLastCommand) {
  BecomeGm(400);
  const auto altZ = [] {
    uint16_t key = 'Z';
    qel_MenuHandler->KeyDown(key, ssAlt);
  };
  PressF9();
  ClickPosition(4);
  Answer("321");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(321, 4)});
  Lorn_GMForm->Close();
  qel_MenuHandler->ProcessQueues();

  altZ();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("确定要再次使用GM 特异功能 断线?"));
  EXPECT_TRUE(GmOnly(Sent()).empty());
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(GmOnly(Sent()).empty()) << "cancelled";

  altZ();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(GmOnly(Sent()), std::vector<std::string>{Gm(321, 4)});
}

TEST_F(GmTools, TheMonitorQueryGoesOutAgainEachTimeItsMinutesPass) {
  BecomeGm(400);
  PressF9();
  ClickPosition(16);
  Answer("2");
  Answer("321");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(321, 15)});
  const auto tickAfter = [this](uint32_t ms) {
    qel_NowTime += ms;
    stage_->Tick();
    return GmOnly(Sent());
  };
  EXPECT_TRUE(tickAfter(119999).empty());
  EXPECT_EQ(tickAfter(1), std::vector<std::string>{Gm(321, 15)});
  EXPECT_TRUE(tickAfter(60000).empty());
  EXPECT_EQ(tickAfter(60000), std::vector<std::string>{Gm(321, 15)});
  // F9 ends the monitor: the query stops.
  PressF9();
  EXPECT_TRUE(tickAfter(240000).empty());
}

TEST_F(GmTools, AMonitorWithoutMinutesSendsOnce) {
  // A GM without the monitor right is not asked for minutes.
  BecomeGm(45);
  PressF9();
  ClickPosition(16);
  Answer("321");
  EXPECT_EQ(Sent(), std::vector<std::string>{Gm(321, 15)});
  qel_NowTime += 3600000;
  stage_->Tick();
  EXPECT_TRUE(GmOnly(Sent()).empty());
}

}  // namespace
