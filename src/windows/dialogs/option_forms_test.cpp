#include "windows/dialogs/option_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class OptionFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRole_ = qel_Role1;
    savedCommute_ = qel_Commute;
    qel_Role1 = &role_;
    qel_MsgSender = &sender_;
    qel_Commute = &link_;
  }
  void TearDown() override {
    delete qel_InpowerForm;
    delete qel_ChgPasswdForm;
    delete qel_DeleteRoleForm;
    qel_MsgSender = nullptr;
    qel_Commute = savedCommute_;
    qel_Role1 = savedRole_;
  }
  std::vector<std::string> Sent() const {
    return {link_.FNormalQueue.begin(), link_.FNormalQueue.end()};
  }
  std::string LastNotice() const {
    return log_.FNotices.empty() ? std::string() : log_.FNotices.back().first;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

  Tqel_Role role_;
  Tqel_Role* savedRole_ = nullptr;
  Tqel_Commute* savedCommute_ = nullptr;
  Tqel_NoteForm log_;
  Tqel_Commute link_;
  Tqel_MsgSender sender_{link_};
};

TEST_F(OptionFormsTest, InnerForceSendsTheChosenLevelOnlyWhenItChanged) {
  role_.FInnerPowerRatio = 50;
  OpenInpowerForm();
  Tqel_InpowerForm& w = *qel_InpowerForm;
  EXPECT_EQ(w.FSelectedLevel, 50);
  w.Apply();
  EXPECT_TRUE(Sent().empty());

  // The eighth choice: right column, fourth row.
  w.MouseDown(0, w.Left + 130 + 5, w.Top + 45 + 3 * 20 + 5);
  EXPECT_EQ(w.FSelectedLevel, 80);
  w.MouseDown(0, w.Left + 5, w.Top + 5);  // outside the choices
  EXPECT_EQ(w.FSelectedLevel, 80);
  w.Apply();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(83).u8(80).s});
  EXPECT_NE(LastNotice().find(G("设定内力为八成功力")), std::string::npos);
  EXPECT_EQ(role_.FInnerPowerRatio, 80);
}

TEST_F(OptionFormsTest, PasswordChangeChecksTheNewPasswordThenSendsAndGoes) {
  struct Row {
    const char *old, *fresh, *again, *second;
    const char* refusal;  // null: sent
    std::string body;
  };
  const std::string dbcs = "\xB0\xA1";
  const Row rows[] = {
      // Upper-cased here, then the builder strips spaces and lower-cases.
      {"ol d", "New1", "new1", "sec", nullptr,
       Bytes().u8(20).str16("old").str16("new1").str16("sec").s},
      {"old", "", "", "", nullptr, Bytes().u8(20).str16("old").str16("").str16("").s},
      {"old", dbcs.c_str(), dbcs.c_str(), "s", "密码请用英文字母或数字", ""},
      {"old", "abc", "abd", "s", "新密码输入错误", ""},
  };
  for (const Row& r : rows) {
    link_.FNormalQueue.clear();
    OpenChgPasswdForm();
    Tqel_ChgPasswdForm* w = qel_ChgPasswdForm;
    ASSERT_NE(w, nullptr);
    w->FEditors[0]->SetText(r.old);
    w->FEditors[1]->SetText(r.fresh);
    w->FEditors[2]->SetText(r.again);
    w->FEditors[3]->SetText(r.second);
    w->Submit();
    if (r.refusal) {
      EXPECT_TRUE(Sent().empty()) << r.fresh;
      EXPECT_NE(LastNotice().find(G(r.refusal)), std::string::npos) << r.fresh;
      EXPECT_EQ(qel_ChgPasswdForm, w);
      EXPECT_TRUE(w->FEditors[1]->Text.empty());
      EXPECT_TRUE(w->FEditors[2]->Text.empty());
      EXPECT_FALSE(w->FEditors[0]->Text.empty());
    } else {
      EXPECT_EQ(Sent(), std::vector<std::string>{r.body}) << r.fresh;
      // The window goes and its editors hold nothing.
      EXPECT_EQ(qel_ChgPasswdForm, nullptr);
      for (Tqel_PasswdEditor* e : w->FEditors) EXPECT_TRUE(e->Text.empty());
      delete w;
    }
  }
}

TEST_F(OptionFormsTest, ConfirmationSendsEachKindsRequestWithBothPasswords) {
  const std::string pair = Bytes().str8("AB").str8("12").s;
  struct Row {
    int32_t kind;
    std::vector<std::string> bodies;
  };
  const std::vector<Row> rows = {
      {kConfirmDeleteRole, {Bytes().u8(51).u8(1).str8("AB").raw("12").s}},
      {kConfirmCastrate, {Bytes().u8(152).u8(13).raw(pair).s}},
      {kConfirmLeaveMaster, {Bytes().u8(153).u8(19).raw(pair).s}},
      {kConfirmSceneEffect, {Bytes().u8(163).u8(16).raw(pair).s}},
      {kConfirmChild, {Bytes().u8(164).u8(5).str8("AB").raw("12").s}},
      // Without a list window there is no migration key to send behind.
      {kConfirmListText, {Bytes().u8(49).u8(73).raw(pair).s}},
  };
  for (const Row& r : rows) {
    link_.FNormalQueue.clear();
    AskPasswordConfirm(r.kind);
    Tqel_DeleteRoleForm* w = qel_DeleteRoleForm;
    ASSERT_NE(w, nullptr);
    w->FEditors[0]->SetText("ab");
    w->FEditors[1]->SetText("12");
    w->Confirm();
    EXPECT_EQ(Sent(), r.bodies) << r.kind;
    EXPECT_EQ(qel_DeleteRoleForm, nullptr);
    EXPECT_TRUE(w->FEditors[0]->Text.empty());
    EXPECT_TRUE(w->FEditors[1]->Text.empty());
    delete w;
  }
  // Leaving the school (kind 2, and kind 9 from an item) carries a serial.
  for (int32_t kind : {kConfirmLeaveSchool, kConfirmLeaveSchoolItem}) {
    link_.FNormalQueue.clear();
    AskPasswordConfirm(kind);
    EXPECT_EQ(qel_DeleteRoleForm->FPrompt, G("你确定要背叛师门？"));
    qel_DeleteRoleForm->FEditors[0]->SetText("ab");
    qel_DeleteRoleForm->FEditors[1]->SetText("12");
    Tqel_DeleteRoleForm* w = qel_DeleteRoleForm;
    w->Confirm();
    delete w;
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].substr(0, 1), Bytes().u8(103).s);
    EXPECT_EQ(Sent()[0].substr(5), pair);
  }
}

TEST_F(OptionFormsTest, SkillRemovalSendsTheTextThenOneRequestPerEntry) {
  const std::string pair = Bytes().str8("AB").str8("12").s;
  for (const std::string text : {"gone", ""}) {
    link_.FNormalQueue.clear();
    AskSkillRemovalConfirm(7, text, {"e1", "e2"});
    Tqel_DeleteRoleForm* w = qel_DeleteRoleForm;
    w->FEditors[0]->SetText("ab");
    w->FEditors[1]->SetText("12");
    w->Confirm();
    delete w;
    std::vector<std::string> expected;
    if (!text.empty()) expected.push_back(Bytes().u8(106).u8(7).raw(pair).raw(text).s);
    expected.push_back(Bytes().u8(160).u8(5).raw(pair).raw("e1").s);
    expected.push_back(Bytes().u8(160).u8(5).raw(pair).raw("e2").s);
    EXPECT_EQ(Sent(), expected) << text;
  }
}

TEST_F(OptionFormsTest, ConfirmationLayoutByKind) {
  AskPasswordConfirm(kConfirmDeleteRole);
  Tqel_DeleteRoleForm& w = *qel_DeleteRoleForm;
  EXPECT_EQ(w.FEditors[0]->Top, 105);
  EXPECT_EQ(w.FEditors[1]->Top, 159);
  EXPECT_EQ(w.FOkButton->Top, 196);
  // Cancel keeps the window and its editors for the next question.
  w.FEditors[0]->SetText("x");
  w.AskConfirm(kConfirmCastrate);
  EXPECT_EQ(w.FEditors[0]->Top, 80);
  EXPECT_EQ(w.FEditors[1]->Top, 134);
  EXPECT_EQ(w.FCancelButton->Top, 186);
  EXPECT_TRUE(w.FEditors[0]->Text.empty());
}

}  // namespace
