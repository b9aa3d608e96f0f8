// The hero battle panel's chat line: the spacing of lines, the channels'
// senders, water and refusals, the mute, the repetition rule, the history
// and the channel pop-up's row while the control bar is hidden.
#include <gtest/gtest.h>

#include <memory>

#include "features/herobattle/warkind19_form.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/util/frame_clock.h"
#include "gui/text/qel_editor.h"
#include "platform/codepage.h"
#include "sampledata/scrambled_text_writer.h"
#include "windows/chat/chat_channels.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_pop.h"
#include "windows/hud/control_bar_test_support.h"
#include "windows/hud/control_form.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class HeroChatLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = 100000;
    qel_NoteForm = &log_;
    qel_Role1 = &role_;
    role_.FCombatExp = 1000;
    role_.FWater = 7;
    qel_Players = &players_;
    mans_ = std::make_unique<Tqel_ManManager>(5);
    qel_Mans = mans_.get();
    if (qel_Mans->MyRole) qel_Mans->MyRole->SetName("Me");
    qel_DirtyWord = &words_;
    players_.GetPlayer(players_.AddPlayer(77))->SetName("Bob");
    panel_ = std::make_unique<Tdosk_Warkind_19_Form>();
    qel_NowTime += 3000;  // the first line may go 2 s after the panel came
  }
  void TearDown() override {
    panel_.reset();
    qel_DirtyWord = nullptr;
    qel_Mans = nullptr;
    mans_.reset();
    qel_Players = nullptr;
    qel_Role1 = nullptr;
    qel_NoteForm = nullptr;
    qel_NowTime = savedNow_;
  }
  Tdosk_Warkind_19_Form& P() { return *panel_; }
  // Types a line and presses Enter; the clock then moves on 3 s.
  void Say(const std::string& text) {
    P().FEditor->SetText(text);
    P().FEditor->OnEnter(13, {});
    qel_NowTime += 3000;
  }
  std::string LastNotice() const { return log_.FNotices.empty() ? "" : log_.FNotices.back().first; }

  uint32_t savedNow_ = 0;
  TRecordingBarHost host_;
  Tqel_NoteForm log_;
  Tqel_Role role_;
  Tqel_PlayerManager players_;
  DGL_DirtyWord words_;
  std::unique_ptr<Tqel_ManManager> mans_;
  std::unique_ptr<Tdosk_Warkind_19_Form> panel_;
};

TEST_F(HeroChatLineTest, LinesTwoSecondsApartAndTheWorldChannelsWater) {
  P().FEditor->SetText("hello");
  P().FEditor->OnEnter(13, {});
  P().FEditor->SetText("again");
  qel_NowTime += 1000;
  P().FEditor->OnEnter(13, {});
  EXPECT_EQ(host_.Sent, (decltype(host_.Sent){{"world", "hello"}}));
  EXPECT_EQ(P().FEditor->Text, "again");
  EXPECT_EQ(role_.FWater, 2);
  EXPECT_EQ(log_.FMessages.back(), G("<全>") + role_.GetName() + ": hello");
  // Two water left: refused, and the line still goes to the history.
  qel_NowTime += 3000;
  Say("thirsty");
  EXPECT_EQ(host_.Sent.size(), 1u);
  EXPECT_EQ(LastNotice(), G("饮水度不足"));
  EXPECT_EQ(P().FEditor->Text, "");
  // Experience up to 100 chats on the world channel for free.
  role_.FCombatExp = 100;
  Say("free");
  EXPECT_EQ(host_.Sent.back(), (std::pair<std::string, std::string>{"world", "free"}));
  EXPECT_EQ(role_.FWater, 2);
  // The history walks back over the lines and wraps at 20.
  P().PrevHistory();
  EXPECT_EQ(P().FEditor->Text, "free");
  P().PrevHistory();
  EXPECT_EQ(P().FEditor->Text, "thirsty");
  for (int i = 0; i < 19; ++i) P().PrevHistory();
  EXPECT_EQ(P().FEditor->Text, "free");
}

TEST_F(HeroChatLineTest, TheSameWorldLineAThirdTimeStaysInTheEditor) {
  role_.FCombatExp = 50;
  Say("same");
  Say("same");
  Say("same");
  EXPECT_EQ(host_.Sent.size(), 2u);
  EXPECT_EQ(LastNotice(), G("换个话题吧"));
  EXPECT_EQ(P().FEditor->Text, "same");
}

TEST_F(HeroChatLineTest, WhisperPartnerGuestChannelAndTheMute) {
  P().ShowChannel(1);
  Say("psst");
  EXPECT_TRUE(host_.Sent.empty());
  EXPECT_EQ(LastNotice(), G("未选定交谈对象"));
  P().SetTalkTarget(99);  // not online: ignored
  EXPECT_EQ(P().FTalkTarget, 0);
  P().SetTalkTarget(77);
  EXPECT_EQ(log_.FMessages.back(), G("交谈对象设为 ") + "Bob");
  Say("psst");
  EXPECT_EQ(host_.Sent.back(), (std::pair<std::string, std::string>{"whisper 77", "psst"}));
  EXPECT_EQ(log_.FMessages.back(), G("<密>") + role_.GetName() + "->Bob: psst");
  // A muted player still reaches the guest channel, and no other.
  host_.Chat = false;
  P().ShowChannel(7);
  Say("guest");
  EXPECT_EQ(host_.Sent.back(), (std::pair<std::string, std::string>{"guest", "guest"}));
  EXPECT_EQ(log_.FMessages.back(), G("<客>") + role_.GetName() + ": guest");
  EXPECT_EQ(P().FEditor->Text, "");
  P().ShowChannel(1);
  Say("muted");
  EXPECT_EQ(host_.Sent.size(), 2u);
}

// The line sent loses every forbidden word, also where the server's own
// word rule lets the control bar's line go out unchanged; the echo keeps
// what was typed.
TEST_F(HeroChatLineTest, ForbiddenWordsAreCutFromTheSentLineAtCharacterStarts) {
  const std::string bad = G("坏");
  const std::string two = G("中国");
  std::string list;
  for (const std::string& w : {std::string("BAD"), bad, two.substr(1, 2)})
    list += sampledata::ScrambleLine(w) + "\r\n";
  ASSERT_TRUE(words_.LoadFromText(list, "words"));
  role_.FCombatExp = 50;
  Say("a bad b Bad");
  ASSERT_EQ(host_.Sent.size(), 1u);
  EXPECT_EQ(host_.Sent[0].second, "a  b ");
  EXPECT_EQ(log_.FMessages.back(), G("<全>") + role_.GetName() + ": a bad b Bad");
  const struct {
    std::string text, sent;
  } cases[] = {
      {G("好坏人坏") + two, G("好人") + two},  // a word across two characters is none
      {"x", "x"},
  };
  for (const auto& c : cases) {
    Say(c.text);
    EXPECT_EQ(host_.Sent.back().second, c.sent) << c.text;
  }
}

TEST_F(HeroChatLineTest, TheChannelAndWhisperPartnerGoToThePanelWhileTheBarIsHidden) {
  ASSERT_TRUE(qel_ChannelPopTaker);
  qel_ChannelPopTaker(5);
  EXPECT_EQ(P().FChannel, 5);
  EXPECT_EQ(P().FChannelButton->Caption, G("队伍交谈"));
  qel_ChannelPopTaker(7);
  EXPECT_EQ(P().FChannelButton->Caption, G("客服中心"));
  // A whisper partner chosen while the bar is hidden goes to the panel.
  Tqel_ControlForm bar;
  bar.SetVisible(false);
  bar.SetWhisperTarget(77);
  EXPECT_EQ(P().FTalkTarget, 77);
  EXPECT_EQ(P().FChannel, 1);
  EXPECT_EQ(bar.FWhisperTarget, 0);
  panel_.reset();
  EXPECT_FALSE(qel_ChannelPopTaker);
  EXPECT_FALSE(qel_TalkTargetTaker);
}

// The whisper channel from the pop-up asks for a partner by name; the
// name typed there goes to the shown panel while the control bar is hidden.
TEST_F(HeroChatLineTest, TheWhisperChannelAsksForAPartnerWhoseNameTheShownPanelTakes) {
  Tqel_ControlForm bar;
  bar.SetVisible(false);
  Tqel_ControlForm* const savedBar = qel_ControlForm;
  qel_ControlForm = &bar;
  P().SetVisible(true);
  Tqel_SelectTalkerForm input;
  const auto confirm = [&](const std::string& name) {
    input.FEditor->SetText(name);
    input.ConfirmClick();
  };
  qel_ChannelPopTaker(1);
  EXPECT_EQ(host_.NameDialogs, 1);
  host_.Cross = true;  // the other servers' players are not known
  qel_ChannelPopTaker(1);
  EXPECT_EQ(host_.NameDialogs, 1);
  P().ShowChannel(0);
  confirm("nobody");
  EXPECT_EQ(LastNotice(), "nobody" + G(" 不在游戏中"));
  EXPECT_EQ(P().FTalkTarget, 0);
  EXPECT_EQ(P().FChannel, 0);
  confirm("BOB");
  EXPECT_EQ(P().FTalkTarget, 77);
  EXPECT_EQ(P().FChannel, 1);
  EXPECT_EQ(log_.FMessages.back(), G("交谈对象设为 ") + "Bob");
  EXPECT_EQ(bar.FWhisperTarget, 0);
  // A shown control bar, or a hidden panel, leaves the name to the bar.
  bar.SetVisible(true);
  confirm("Bob");
  EXPECT_EQ(bar.FWhisperTarget, 77);
  bar.FWhisperTarget = 0;
  bar.SetVisible(false);
  P().SetVisible(false);
  P().FTalkTarget = 0;
  confirm("Bob");
  EXPECT_EQ(P().FTalkTarget, 0);
  EXPECT_EQ(bar.FWhisperTarget, 0);
  qel_ControlForm = savedBar;
}

}  // namespace
