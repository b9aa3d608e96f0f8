// Message 173's merge sub-codes through the stage's dispatcher: the merge
// question under its option, the masked password entry and the requests
// it sends, the outcome notices and a merge that moves the absorbed
// organisation's players.
#include "handlers/social/org_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

std::string MergeText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class MergeLineLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class OrgMergeTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &log_;
    AddPlayer(300, "Chief");
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    GameStageFixture::TearDown();
  }
  void Ask() { Dispatch(173, Bytes().u8(11).u16(25).u32(300).raw("Eagles").s); }
  MergeLineLog log_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(OrgMergeTest, WithTheOptionOffTheQuestionIsIgnoredAndNothingGoesBack) {
  qel_GameSet->Option(74) = 0;
  Ask();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OrgMergeTest, AYesAsksTheMaskedPasswordAndSendsItWithTheAskersId) {
  qel_GameSet->Option(74) = 1;
  Ask();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
            "Eagles" + MergeText("组织(人数:25人)的帮主") + "Chief" +
                MergeText("询问你是否愿意合并组织?(合并后你的组织会消失!!!)"));
  EXPECT_EQ(qel_StageCtrl->FMergeAskerId, 300);
  qel_OKCancelForm->OkClick();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, "juotopdolu");
  ASSERT_NE(qel_TextInputForm->FPasswordEditor, nullptr);
  ASSERT_TRUE(qel_TextInputForm->FPasswordEditor->Visible) << "the password is typed masked";
  qel_TextInputForm->FPasswordEditor->SetText("s3cret");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(79).u8(5).u32(300).raw("s3cret").s});
}

TEST_F(OrgMergeTest, ANoOrACancelledPasswordRefusesTheMerge) {
  qel_GameSet->Option(74) = 1;
  Ask();
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(79).u8(6).u32(300).s});
  Ask();
  qel_OKCancelForm->OkClick();
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(79).u8(6).u32(300).s});
}

TEST_F(OrgMergeTest, OutcomesAreToldAndASeenMergeMovesThePlayers) {
  Dispatch(173, Bytes().u8(12).u16(40).raw("Eagles").s);
  Dispatch(173, Bytes().u8(13).s);
  Dispatch(173, Bytes().u8(14).s);
  Dispatch(173, Bytes().u8(15).raw("Wolves").s);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{
                            MergeText("你的组织与") + "Eagles" + MergeText("(人数:40人)组织合并"),
                            MergeText("双方组织合并后的人数超过最大上限,合并失败!"),
                            MergeText("对方帮主不在线上,无法合并组织"),
                            "Wolves" + MergeText("组织拒绝与你们合并")}));
  log_.lines.clear();
  qel_Orgs->GetOrg(qel_Orgs->AddOrg(5))->FName.Assign("Big");
  qel_Orgs->GetOrg(qel_Orgs->AddOrg(6))->FName.Assign("Small");
  Tqel_Player* a = AddPlayer(301, "a");
  Tqel_Player* b = AddPlayer(302, "b");
  a->FOrgId = 6;
  b->FOrgId = 7;
  Dispatch(173, Bytes().u8(17).u16(5).u16(6).s);
  EXPECT_EQ(a->FOrgId, 5);
  EXPECT_EQ(b->FOrgId, 7);
  EXPECT_LT(qel_Orgs->IndexOfOrg(6), 0);
  EXPECT_EQ(log_.lines, std::vector<std::string>{"Big" + MergeText("组织合并了") + "Small" + MergeText("组织")});
  EXPECT_THROW(Dispatch(173, Bytes().u8(17).u16(5).s), ERangeError);
}

}  // namespace
