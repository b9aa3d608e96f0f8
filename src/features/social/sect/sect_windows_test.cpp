// The sect windows the server opens with message 191, bodies laid out by
// hand: the members and duties window (status, holders, members; the
// duty rules; the merge check), the feature points, the rules and
// punishments and the notes, with bodies cut short and lengths past their
// fields.
#include "features/social/sect/sect_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/economy/text_input_form.h"
#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/pelk_mail.h"
#include "features/social/organisation/org_rank_windows.h"
#include "features/social/sect/sect_command_form.h"
#include "features/social/sect/sect_feature_form.h"
#include "features/social/sect/sect_kit.h"
#include "features/social/sect/sect_member_form.h"
#include "features/social/sect/sect_note_form.h"
#include "features/social/sect/sect_rule_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/qel_add_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/zuvy_air_light_list.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace sectwindows_test {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string Req(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// A short string in a field of n bytes after its length byte; length
// overrides the length byte.
std::string FieldOf(const std::string& text, size_t n, int length = -1) {
  std::string f(1, static_cast<char>(length < 0 ? static_cast<int>(text.size()) : length));
  f += text;
  f.resize(n + 1, '\0');
  return f;
}

std::string Status(uint16_t members, uint16_t agree, uint16_t mergeState, int16_t firstFeature = -50) {
  Bytes b;
  b.u32(0).raw(FieldOf("Lead", 16)).raw(FieldOf("Founder", 16)).u16(0).raw(FieldOf("Sword", 8));
  b.u32(90000).u32(1200).u32(0).u32(0).u16(members).u8(4).u8(9).u32(33);
  b.u16(static_cast<uint16_t>(firstFeature));
  for (int i = 1; i < 10; ++i) b.u16(static_cast<uint16_t>(i == 2 ? 0 : i));
  b.u8(0).u16(3).u16(agree).u16(0).u16(mergeState).u16(0);
  return b.s;
}

std::string Holders(const std::vector<std::string>& names) {
  std::string s;
  for (size_t i = 0; i < 8; ++i) s += FieldOf(i < names.size() ? names[i] : std::string(), 16);
  return s;
}

std::string Member(const std::string& name, const std::string& title, uint8_t formal) {
  return FieldOf(name, 16) + FieldOf(title, 8) + std::string(1, static_cast<char>(formal));
}

constexpr uint16_t kSect = 120;

class SectWindows : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    own_ = qel_Role1->FRoleId;
    if (qel_Players->IndexOfPlayer(own_) < 0) AddPlayer(own_, "me");
    qel_Factions->SetFaction(own_, kSect, "Sword");
    qel_Role1->SetFactionId(kSect);
    sectkit::RememberedTab = 1;
    for (const auto& [id, name] : {std::pair{801, "ann"}, {802, "bob"}, {803, "cat"}, {804, "dan"}, {805, "eve"}})
      AddPlayer(id, name)->FFactionId = kSect;
  }
  void TearDown() override {
    FreeSectWindows();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  void Say(uint8_t sub, const std::string& body) {
    try {
      Dispatch(191, std::string(1, static_cast<char>(sub)) + body);
    } catch (const std::exception&) {
    }
  }
  Tqel_Faction& Sect() { return *qel_Factions->GetFaction(qel_Factions->IndexOfFaction(kSect)); }
  std::string Members() {
    return Bytes().u16(5).s + Member("ann", "t1", 1) + Member("bob", "t2", 1) + Member("cat", "t3", 1) +
           Member("dan", "t4", 1) + Member("eve", "new", 0);
  }
  // Names a holder of the duty slot on a row as the leader does: the
  // click on the holder column, the name typed into the dialog, OK.
  void Assign(int32_t row, const std::string& name) {
    TMorv_MyFactionMember& w = *qel_MyFactionMember;
    w.MouseDown(0, w.Left + 175, w.Top + 190 + 20 * row + 2);
    ASSERT_NE(qel_MorvTextInputForm, nullptr);
    qel_MorvTextInputForm->FEditor->SetText(name);
    qel_MorvTextInputForm->OkClick();
    qel_MenuHandler->ProcessQueues();
  }
  int32_t own_ = 0;
};

TEST_F(SectWindows, TheStatusFillsTheMemberWindowByMode) {
  Say(7, Status(5, 0, 0) + Holders({"ann", "", "bob"}) + Members());
  ASSERT_NE(qel_MyFactionMember, nullptr);
  TMorv_MyFactionMember& w = *qel_MyFactionMember;
  EXPECT_EQ(w.FKind, 1) << "the leader from the leader's tab edits the duties";
  EXPECT_EQ(w.FStatus.Name, "Sword");
  EXPECT_EQ(w.FStatus.Leader, "Lead");
  EXPECT_EQ(w.FStatus.Money, 90000u);
  EXPECT_EQ(w.FStatus.Members, 5);
  EXPECT_EQ(w.FStatus.Features[0], -50);
  EXPECT_EQ(w.FStatus.RecallVotes, 3);
  EXPECT_EQ(w.FDutyLines[0], G("位阶封号") + "    ann             ");
  EXPECT_EQ(w.FDutyLines[1], std::string(28, ' '));
  EXPECT_EQ(w.FMemberLines[4], "eve             new" + G("(见习生)"));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // Kind 2 for a leader from the members' tab: one list with the headings.
  FreeSectWindows();
  sectkit::RememberedTab = 3;
  Say(7, Status(5, 0, 0) + Holders({"ann"}) + Members());
  ASSERT_NE(qel_MyFactionMember, nullptr);
  TMorv_MyFactionMember& v = *qel_MyFactionMember;
  EXPECT_EQ(v.FKind, 2);
  ASSERT_EQ(v.FMemberLines.size(), 15u);
  EXPECT_EQ(v.FMemberLines[9], std::string(10, ' ') + G("门派人员清单"));
  // The header row and the members' heading do not respond; a member does.
  for (int32_t row : {0, 9}) v.MouseDown(0, v.Left + 395, v.Top + 87 + 20 * row + 2);
  EXPECT_EQ(qel_MyFactionMember, &v);
  v.MouseDown(0, v.Left + 395, v.Top + 87 + 20 * 10 + 2);
  EXPECT_EQ(qel_MyFactionMember, nullptr) << "ann became the whisper target";
}

TEST_F(SectWindows, StatusBodiesCutShortLeaveTheLaterPartsEmpty) {
  const std::string full = Status(5, 0, 0) + Holders({"ann"}) + Members();
  const struct {
    size_t bytes;
    size_t members;
    const char* holder;
  } cases[] = {{50, 0, ""}, {104, 0, ""}, {104 + 135, 0, ""}, {104 + 136 + 1, 0, "ann"},
               {104 + 136 + 2 + 27 * 2 + 5, 2, "ann"}, {full.size(), 5, "ann"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    FreeSectWindows();
    Say(7, full.substr(0, c.bytes));
    ASSERT_NE(qel_MyFactionMember, nullptr);
    EXPECT_EQ(qel_MyFactionMember->FMembers.size(), c.members);
    EXPECT_EQ(qel_MyFactionMember->FHolderNames[0], c.holder);
  }
  // A name length past its field is cut to the field.
  FreeSectWindows();
  std::string status = Status(5, 0, 0);
  status[4] = static_cast<char>(200);
  Say(7, status + Holders({}) + Bytes().u16(1).s + FieldOf("abc", 16, 250) + FieldOf("t", 8, 99) + "\x01");
  ASSERT_NE(qel_MyFactionMember, nullptr);
  EXPECT_EQ(qel_MyFactionMember->FStatus.Leader.size(), 16u);
  EXPECT_EQ(qel_MyFactionMember->FMembers[0].Name.size(), 16u);
  EXPECT_EQ(qel_MyFactionMember->FMembers[0].Title.size(), 8u);
}

TEST_F(SectWindows, DutyRulesAndTheirSave) {
  Say(7, Status(5, 0, 0) + Holders({}) + Members());
  ASSERT_NE(qel_MyFactionMember, nullptr);
  TMorv_MyFactionMember& w = *qel_MyFactionMember;
  // The drop-down dialog asks with the duty's name and offers the formal
  // members only, in member order.
  w.MouseDown(0, w.Left + 175, w.Top + 192);
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  EXPECT_EQ(qel_MorvTextInputForm->FPrompt, G("请输入指令「位阶封号」的负责人员(清除此栏位请输入空白)"));
  EXPECT_EQ(qel_MorvTextInputForm->FEntries, (std::vector<std::string>{"ann", "bob", "cat", "dan"}));
  EXPECT_EQ(qel_MorvTextInputForm->FEditor->Text, "") << "an empty slot starts empty";
  qel_MorvTextInputForm->CancelClick();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(w.FHolderIds[0], 0) << "Cancel changes nothing";
  const struct {
    int32_t slot;
    const char* name;
    const char* notice;
  } steps[] = {
      {0, "ann", nullptr},
      {1, "ann", "同一指令不能同一个人"},
      {2, "ann", nullptr},
      {4, "ann", nullptr},
      {6, "ann", "一人最多只能有三项指令"},
      {6, "eve", "不能设定见习生"},
      {6, "zed", "此人不在线上"},
      {6, "bob", nullptr},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.slot) + s.name);
    const size_t mark = Notices().size();
    Assign(s.slot, s.name);
    const std::vector<std::string> all = Notices();
    const std::vector<std::string> got(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
    EXPECT_EQ(got, s.notice ? std::vector<std::string>{G(s.notice)} : std::vector<std::string>{});
  }
  // A held slot is asked again with its holder already typed.
  w.MouseDown(0, w.Left + 175, w.Top + 192);
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  EXPECT_EQ(qel_MorvTextInputForm->FEditor->Text, "ann");
  qel_MorvTextInputForm->CancelClick();
  qel_MenuHandler->ProcessQueues();
  // Clearing one of ann's slots lets her take another.
  Assign(4, "");
  EXPECT_EQ(w.FHolderIds[4], 0);
  EXPECT_EQ(w.FDutyLines[4], G("门派特赦") + std::string(4 + 16, ' '));
  // The eighth slot lies below the seven rows: one step down the list.
  w.FDutyBar->StepDown();
  Assign(6, "ann");
  EXPECT_EQ(w.FHolderIds, (std::array<int32_t, 8>{801, 0, 801, 0, 0, 0, 802, 801}));
  Sent();
  w.FSaveButton->MouseDown(0, 0, 0);
  Bytes want;
  want.u8(161).u8(7);
  for (int32_t id : {801, 0, 801, 0, 0, 0, 802, 801}) want.u32(static_cast<uint32_t>(id));
  EXPECT_EQ(Sent(), std::vector<std::string>{want.s});
  EXPECT_EQ(Sect().FOfficers[7], 801);
  EXPECT_EQ(qel_MyFactionMember, nullptr);
}

TEST_F(SectWindows, TheMergeCheckTakesTheStatusWhileTheCommandWindowWaits) {
  const struct {
    uint16_t members, agree, state;
    std::vector<std::string> sent;
    const char* notice;
    bool closes;
  } cases[] = {{10, 5, 1, {Req({158, 61})}, "并派审核中...", true},
               {10, 4, 1, {}, "同意票未达半数 无法并派", true},
               {10, 9, 0, {}, "无并派状态", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.agree);
    OpenSectCommandWindow();
    TMorv_MyFactionForm& w = *qel_MyFactionForm;
    w.ExecuteCommand(113);
    EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 9})});
    const size_t mark = Notices().size();
    Say(7, Status(c.members, c.agree, c.state));
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Notices().size(), mark + 1);
    EXPECT_EQ(Notices().back(), G(c.notice));
    EXPECT_EQ(qel_MyFactionForm == nullptr, c.closes);
    EXPECT_EQ(qel_MyFactionMember, nullptr) << "no member window for the merge check";
    FreeSectCommandWindow();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(SectWindows, ALetterToTheWholeSectIsAskedFirstAndYesOpensItsComposer) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    OpenSectCommandWindow();
    qel_MyFactionForm->ExecuteCommand(202);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
              G("寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？"));
    if (!yes) {
      qel_OKCancelForm->CancelClick();
      EXPECT_EQ(Pelk_SectEditMail, nullptr);
      qel_MenuHandler->ProcessQueues();
      continue;
    }
    qel_OKCancelForm->OkClick();
    ASSERT_NE(Pelk_SectEditMail, nullptr);
    EXPECT_EQ(Pelk_SectEditMail->FRecipient->Text, G("全门派人员"));
    EXPECT_FALSE(Pelk_SectEditMail->FRecipient->Enabled);
    EXPECT_EQ(qel_MenuHandler->Focused, Pelk_SectEditMail->FSubject);
    EXPECT_TRUE(qel_MenuHandler->IsRegistered(Pelk_SectEditMail));
    EXPECT_EQ(MailState(), kMailComposing);
  }
}

TEST_F(SectWindows, FeaturePointsAreSpentAndTakenBackToTheirBase) {
  Bytes body;
  body.u8(3);
  for (int i = 0; i < 10; ++i) body.u16(static_cast<uint16_t>(i == 0 ? -50 : i));
  Say(20, body.s);
  ASSERT_NE(qel_MyFactionFeature, nullptr);
  TMorv_MyFactionFeature& w = *qel_MyFactionFeature;
  EXPECT_EQ(w.FPoints, 3);
  EXPECT_EQ(w.FValues[0], -50);
  EXPECT_FALSE(w.FMinus[0]->Visible);
  for (int i = 0; i < 3; ++i) w.FPlus[0]->MouseDown(0, 0, 0), w.FPlus[0]->FFrame = 0;
  EXPECT_EQ(w.FValues[0], -47);
  EXPECT_EQ(w.FColours[0], 0xF800);
  EXPECT_FALSE(w.FPlus[3]->Visible) << "no points left";
  for (int i = 0; i < 5; ++i) w.Minus(1);
  EXPECT_EQ(w.FValues[0], -50) << "never below the base";
  EXPECT_EQ(w.FColours[0], 0x0841);
  EXPECT_FALSE(w.FMinus[0]->Visible);
  w.Plus(10);
  w.Plus(10);
  w.Reset();
  EXPECT_EQ(w.FPoints, 3);
  EXPECT_EQ(w.FValues[9], 9);
  w.Plus(2);
  Sent();
  w.FOkButton->MouseDown(0, 0, 0);
  Bytes want;
  want.u8(161).u8(20).u8(2).u16(static_cast<uint16_t>(-50)).u16(2);
  for (int i = 2; i < 10; ++i) want.u16(static_cast<uint16_t>(i));
  EXPECT_EQ(Sent(), std::vector<std::string>{want.s});
  EXPECT_EQ(qel_MyFactionFeature, nullptr);
}

TEST_F(SectWindows, AFoundingOpensThePresetFeaturesForTheFounderOnly) {
  qel_Role1->SetFactionId(0);
  qel_Role1->FMoney = 6000000;
  Say(1, Bytes().u32(801).u16(130).u8(3).raw("Other").s);
  EXPECT_EQ(qel_MyFactionFeature, nullptr);
  Say(1, Bytes().u32(static_cast<uint32_t>(own_)).u16(131).u8(7).raw("Mine").s);
  ASSERT_NE(qel_MyFactionFeature, nullptr);
  EXPECT_EQ(qel_MyFactionFeature->FPoints, 10);
  EXPECT_EQ(qel_MyFactionFeature->FValues, FeaturePresetTable[6]);
  EXPECT_EQ(qel_Role1->FMoney, 1000000u);
  EXPECT_EQ(qel_Role1->GetFactionId(), 131);
  EXPECT_EQ(qel_Factions->FactionName(131), "Mine");
  // A founding kind the presets do not cover shows zeros.
  FreeSectWindows();
  Say(1, Bytes().u32(static_cast<uint32_t>(own_)).u16(132).u8(13).raw("Odd").s);
  ASSERT_NE(qel_MyFactionFeature, nullptr);
  EXPECT_EQ(qel_MyFactionFeature->FPoints, 0);
  EXPECT_EQ(qel_MyFactionFeature->FValues, (std::array<int16_t, 10>{}));
  EXPECT_EQ(qel_Role1->FMoney, 0u) << "less than the founding money leaves nothing";
}

TEST_F(SectWindows, AFoundingIsCongratulatedForOthersAndEntersTheSectList) {
  const size_t before = Notices().size();
  Say(1, Bytes().u32(801).u16(130).u8(3).raw("Other").s);
  ASSERT_EQ(Notices().size(), before + 1);
  EXPECT_EQ(Notices().back(), G("恭贺") + "ann" + G("创立了「") + "Other" + G("」门派"));
  EXPECT_EQ(qel_Factions->FactionName(130), "Other");
  EXPECT_TRUE(qel_Factions->IsFactionLeader(130, 801));
  const Tqel_Player* ann = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(801));
  EXPECT_EQ(ann->FFactionId, 130);
  EXPECT_EQ(ann->GetFactionName(), "Other");
  // A founder who is not listed founds his sect without a notice; the own
  // founding has none either.
  Say(1, Bytes().u32(9999).u16(133).u8(3).raw("Far").s);
  EXPECT_EQ(qel_Factions->FactionName(133), "Far");
  qel_Role1->FMoney = 0;
  Say(1, Bytes().u32(static_cast<uint32_t>(own_)).u16(131).u8(7).raw("Mine").s);
  EXPECT_EQ(Notices().size(), before + 1);
}

TEST(SectRuleLines, RulesSplitOnCharacterBoundaries) {
  const std::string dbl = "\xB0\xA1";
  const struct {
    std::string text;
    std::string line1, line2;
  } cases[] = {
      {std::string(49, 'a'), "3." + std::string(49, 'a'), ""},
      {std::string(50, 'a'), "3." + std::string(49, 'a'), "a"},
      {std::string(48, 'a') + dbl, "3." + std::string(48, 'a') + dbl, ""},
      {std::string(47, 'a') + dbl + "b", "3." + std::string(47, 'a') + dbl, "b"},
      {std::string(100, 'a'), "3." + std::string(49, 'a'), std::string(51, 'a')},
  };
  for (const auto& c : cases) {
    const auto lines = SplitRuleLines(3, c.text);
    EXPECT_EQ(lines.first, c.line1);
    EXPECT_EQ(lines.second, c.line2);
  }
}

std::string RuleBlock(const std::vector<std::string>& rules, const std::vector<std::string>& punishments = {}) {
  std::string b;
  for (size_t i = 0; i < 15; ++i) b += FieldOf(i < rules.size() ? rules[i] : std::string(), 100);
  for (size_t i = 0; i < 5; ++i) b += i < punishments.size() ? punishments[i] : std::string(11, '\0');
  return b;
}

std::string Punishment(uint8_t on, int32_t low, int32_t high, uint8_t kind, uint8_t minutes) {
  return Bytes().u8(on).u32(static_cast<uint32_t>(low)).u32(static_cast<uint32_t>(high)).u8(kind).u8(minutes).s;
}

class SectRules : public SectWindows {
 protected:
  TMorv_FactionRule& Open(const std::string& block) {
    Say(6, block);
    EXPECT_NE(qel_FactionRule, nullptr);
    return *qel_FactionRule;
  }
  // The punishments as received, the page still shown.
  static void LoadAll(TMorv_FactionRule& w) { w.LoadPunishments(); }
  std::vector<std::string> NewNotices(size_t mark) {
    const std::vector<std::string> all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
};

TEST_F(SectRules, EachAnswerOpensAFreshWindowInTheModeOfTheLeadershipNow) {
  TMorv_FactionRule& first = Open(RuleBlock({"one"}));
  ASSERT_EQ(first.FKind, 1);
  // The leadership passes on (message 4) and the rules come again.
  Say(4, Bytes().u32(static_cast<uint32_t>(own_)).u32(801).u16(kSect).s);
  const int32_t windows = qel_MenuHandler->WindowCount;
  TMorv_FactionRule& second = Open(RuleBlock({"two"}));
  EXPECT_EQ(second.FKind, 2);
  EXPECT_EQ(second.FBlock.substr(1, 3), "two");
  qel_MenuHandler->ProcessQueues();
  // The leader's window and its punishment pop-up are gone; the member's
  // window has no pop-up.
  EXPECT_EQ(qel_MenuHandler->WindowCount, windows - 1);
}

TEST_F(SectRules, AnEditedRuleIsSentAlone) {
  TMorv_FactionRule& w = Open(RuleBlock({"keep", std::string(100, 'x'), "old"}));
  ASSERT_EQ(w.FKind, 1);
  EXPECT_EQ(w.FBlock.size(), 1570u);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.FRulesButton->MouseDown(0, 0, 0);
  ASSERT_TRUE(w.FEditButtons[2]->Visible);
  w.FEditButtons[2]->MouseDown(0, 0, 0);
  ASSERT_NE(w.FRuleEditor, nullptr);
  Tqel_EditOrgRule& editor = *w.FRuleEditor;
  editor.FMemo->LoadText("new text");
  editor.OkClick();
  EXPECT_EQ(w.FLine1[2], "3.new text");
  Sent();
  const size_t mark = Notices().size();
  w.FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 2, 3, 8}) + "new text"})
      << "the 100-byte rule is unchanged and not sent";
  EXPECT_EQ(NewNotices(mark), std::vector<std::string>{G("修定成功")});
}

TEST_F(SectRules, PunishmentsAreCheckedBeforeTheyAreSent) {
  TMorv_FactionRule& w = Open(RuleBlock({}, {Punishment(1, 10, 200, 2, 30), Punishment(0, 0, 0, 0, 0),
                                             Punishment(0, 0, 0, 0, 0), Punishment(0, 0, 0, 0, 0),
                                             Punishment(1, -1000, 1000, 3, 5)}));
  w.FPunishButton->MouseDown(0, 0, 0);
  ASSERT_TRUE(w.OnPunishPage());
  EXPECT_EQ(w.FBounds[0]->Text, "10");
  EXPECT_EQ(w.FBounds[4]->Text, "-1000");
  const struct {
    size_t editor;
    const char* text;
    const char* notice;
  } cases[] = {
      {1, "251", "PK值不能大于250"},
      {0, "10", nullptr},
      {1, "10", "左边的范围数值不能大于或等于右边数值"},
      {4, "-1001", "善恶值范围在-1000与1000之间"},
      {4, "1a", "善恶数值不对"},
      {4, "", "善恶数值不对"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LoadAll(w);
    w.FBounds[c.editor]->SetText(c.text);
    EXPECT_EQ(w.ValidatePunishments(), c.notice ? G(c.notice) : std::string());
  }
  LoadAll(w);
  Sent();
  w.FOkButton->MouseDown(0, 0, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], Req({161, 4, 2}));
  EXPECT_EQ(sent[2], Req({161, 4, 4}));
  EXPECT_EQ(sent[3], Req({161, 3, 1}) + Punishment(1, 10, 200, 2, 30) + Req({5}) +
                         Punishment(1, -1000, 1000, 3, 5));
}

TEST_F(SectRules, KindsAreChosenOnlyForTickedCategories) {
  TMorv_FactionRule& w = Open(RuleBlock({}));
  w.FPunishButton->MouseDown(0, 0, 0);
  const size_t mark = Notices().size();
  w.FKindButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(NewNotices(mark), std::vector<std::string>{G("请先勾选此处罚")});
  // Tick category 2 by its square, pick kind 3 from the pop-up, 200
  // minutes are ignored, 120 are taken.
  w.MouseDown(0, w.Left + 92, w.Top + 202);
  EXPECT_EQ(w.FEnabled[1], 1);
  w.FKindButtons[1]->FFrame = 0;
  w.FKindButtons[1]->Pressed = 0;
  w.FKindButtons[1]->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(w.FPop->Visible);
  TMorv_PunishPop& pop = *w.FPop;
  pop.MouseDown(0, pop.Left + 10, pop.Top + 5 + 20 + 2);
  qel_TextInputForm->FEditor->SetText("200");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(w.FKinds[1], 0);
  w.KindChosen(2);
  qel_TextInputForm->FEditor->SetText("120");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(w.FKinds[1], 3);
  EXPECT_EQ(w.FMinutes[1], 120);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // Clearing the square clears the kind and the minutes.
  w.MouseDown(0, w.Left + 92, w.Top + 202);
  EXPECT_EQ(w.FKinds[1], 0);
  EXPECT_EQ(w.FMinutes[1], 0);
}

TEST_F(SectRules, MembersReadTheRulesAndPageToThePunishments) {
  Sect().FLeader = 801;
  TMorv_FactionRule& w = Open(RuleBlock({"one"}).substr(0, 200));
  EXPECT_EQ(w.FKind, 2);
  EXPECT_EQ(w.FLine1[0], "1.one");
  EXPECT_EQ(w.FLine1[14], "15.");
  EXPECT_FALSE(w.FPrevButton->Visible);
  for (int i = 0; i < 3; ++i) w.NextPage();
  EXPECT_TRUE(w.OnPunishPage());
  EXPECT_FALSE(w.FNextButton->Visible);
  w.PreviousPage();
  EXPECT_EQ(w.FFirst, 11);
  Sent();
  w.SendChanges();
  EXPECT_EQ(Sent(), std::vector<std::string>{}) << "a member's window sends nothing";
}

TEST_F(SectRules, TheLeadersBoundEditorsDrawTheirNumbersInRed) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* before = std::exchange(qel_BackSurface, &back);
  TMorv_FactionRule& w = Open(RuleBlock({}, {Punishment(1, 88, 200, 2, 30)}));
  w.FPunishButton->MouseDown(0, 0, 0);
  ASSERT_TRUE(w.FBounds[0]->Visible);
  qel_MenuHandler->ProcessQueues();
  back.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = before;
  const auto count = [&back](int32_t x, int32_t y, int32_t wd, int32_t h, uint16_t c) {
    int n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + wd; ++i) n += back.PixelAt(i, j) == c;
    return n;
  };
  // The PK low bound "88" in its editor at (216, 150).
  EXPECT_GT(count(w.Left + 216, w.Top + 148, 30, 20, 0xF800), 0);
  EXPECT_EQ(count(w.Left + 216, w.Top + 148, 30, 20, 0xFFFF), 0);
}

TEST(SectNoteLines, NotesSplitIntoLinesOfWholeCharacters) {
  EXPECT_EQ(SplitNoteLines(std::string(32, 'a')), std::vector<std::string>{std::string(32, 'a')});
  EXPECT_EQ(SplitNoteLines(std::string(33, 'a')), (std::vector<std::string>{std::string(31, 'a'), "aa"}));
  EXPECT_EQ(SplitNoteLines(std::string(100, 'a')).size(), 4u);
  EXPECT_EQ(SplitNoteLines(std::string(30, 'a') + "\xB0\xA1" + "bb"),
            (std::vector<std::string>{std::string(30, 'a') + "\xB0\xA1", "bb"}));
}

std::string Note(const std::string& title, const std::string& text) {
  std::string t = title;
  t.resize(16, ' ');
  return FieldOf(t + text, 116);
}

std::string NoteBlock(const std::vector<std::string>& notes) {
  std::string b;
  for (size_t i = 0; i < 15; ++i) b += i < notes.size() ? notes[i] : FieldOf("", 116);
  return b;
}

TEST_F(SectWindows, NotesSendOnlyWhatTheLeaderChanged) {
  Say(27, NoteBlock({Note("Rules", "be kind"), Note("", "hidden text"), Note("Old", "gone soon")}));
  ASSERT_NE(qel_MyFactionRecord, nullptr);
  TMorv_MyFactionRecord& w = *qel_MyFactionRecord;
  EXPECT_EQ(w.FTitles[0], "Rules");
  EXPECT_EQ(w.FTitles[1], G("新记事")) << "a blank title is a free note";
  EXPECT_EQ(w.FTexts[1], "");
  EXPECT_EQ(w.ChangeList(), "") << "nothing changed";
  // Edit note 1's text through the note editor.
  w.EditClick();
  ASSERT_NE(w.FEditor, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w.FEditor);
  w.FEditor->FMemo->SetText("be fair");
  w.FEditor->OkClick();
  EXPECT_EQ(w.FTexts[0], "be fair");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // Clear note 3.
  w.Select(2);
  w.DeleteClick();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(w.FTitles[2], G("新记事"));
  // "删除记事" on a free note asks nothing.
  w.Select(1);
  w.DeleteClick();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Sent();
  w.FCloseButton->MouseDown(0, 0, 0);
  std::string title = "Rules";
  title.resize(16, ' ');
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 25, 1, 23}) + title + "be fair" + Req({3, 0})});
}

TEST_F(SectWindows, TheNoteEditorLoadsTheTextInLinesBelowThirtyAndJoinsThemBack) {
  const std::string wide = "\xB0\xA1";
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {std::string(30, 'a'), {std::string(30, 'a')}},
      {std::string(31, 'a'), {std::string(29, 'a'), "aa"}},
      {std::string(29, 'a') + wide + "b", {std::string(29, 'a'), wide + "b"}},
      {std::string(28, 'a') + wide + "b", {std::string(28, 'a') + wide, "b"}},
      {std::string(70, 'c'), {std::string(29, 'c'), std::string(29, 'c'), std::string(12, 'c')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FreeSectWindows();
    Say(27, NoteBlock({Note("Rules", c.text)}));
    ASSERT_NE(qel_MyFactionRecord, nullptr);
    TMorv_MyFactionRecord& w = *qel_MyFactionRecord;
    ASSERT_TRUE(w.FLeader);
    // The leader's "掌门编辑" caption.
    w.MouseDown(0, w.Left + 365, w.Top + 357);
    ASSERT_NE(w.FEditor, nullptr);
    EXPECT_EQ(w.FEditor->FMemo->Lines, c.lines);
    EXPECT_EQ(w.FEditor->FMemo->CaretIndex, static_cast<int32_t>(c.lines.size()) - 1) << "the caret on the last line";
    w.FEditor->OkClick();
    EXPECT_EQ(w.FTexts[0], c.text);
    EXPECT_EQ(w.ChangeList(), "") << "an unchanged text is not sent";
  }
}

TEST_F(SectWindows, TheNoteEditorComesBackOntoTheScreen) {
  Say(27, NoteBlock({Note("Rules", "x")}));
  TMorv_MyFactionRecord& w = *qel_MyFactionRecord;
  w.EditClick();
  TMorv_EditMemo& e = *w.FEditor;
  const struct {
    int32_t toX, toY, left, top;
  } cases[] = {{900, 100, 780, 100}, {-400, 100, 20 - 353, 100}, {100, 700, 100, 580}, {100, -300, 100, 20 - 217}};
  for (const auto& c : cases) {
    e.Left = 380, e.Top = 200;
    e.MouseDown(0, 390, 205);
    e.MouseDrag(0, c.toX + 10, c.toY + 5);
    e.MouseUp(0, c.toX + 10, c.toY + 5);
    EXPECT_EQ(e.Left, c.left);
    EXPECT_EQ(e.Top, c.top);
  }
}

}  // namespace sectwindows_test
