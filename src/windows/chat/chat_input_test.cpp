#include <gtest/gtest.h>

#include <memory>

#include "foundation/files/dgl_dirty_word.h"
#include "foundation/util/frame_clock.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/chat_channels.h"
#include "platform/codepage.h"
#include "sampledata/scrambled_text_writer.h"
#include "windows/hud/control_bar_test_support.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "world/vehicles/cart_fixture.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

std::string ChatG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ChatLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = 100000;
    qel_NoteForm = &log_;
    qel_Role1 = &role_;
    qel_Players = &players_;
    mans_ = std::make_unique<Tqel_ManManager>(5);
    qel_Mans = mans_.get();
    qel_DirtyWord = &words_;
    bar_ = std::make_unique<Tqel_ControlForm>();
    qel_ControlForm = bar_.get();
    players_.GetPlayer(players_.AddPlayer(77))->SetName("Bob");
  }
  void TearDown() override {
    bar_.reset();
    qel_ControlForm = nullptr;
    qel_DirtyWord = nullptr;
    qel_Mans = nullptr;
    mans_.reset();
    qel_Players = nullptr;
    qel_Role1 = nullptr;
    qel_NoteForm = nullptr;
    qel_NowTime = savedNow_;
  }
  Tqel_ControlForm& B() { return *bar_; }
  // Types a line and presses Enter; the clock then moves on 3 s.
  void Say(const std::string& text) {
    B().FChatEditor->SetText(text);
    B().SendChatLine();
    qel_NowTime += 3000;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : log_.FNotices) out.push_back(n.first);
    return out;
  }

  uint32_t savedNow_ = 0;
  TRecordingBarHost host_;
  Tqel_NoteForm log_;
  Tqel_Role role_;
  Tqel_PlayerManager players_;
  DGL_DirtyWord words_;
  std::unique_ptr<Tqel_ManManager> mans_;
  std::unique_ptr<Tqel_ControlForm> bar_;
};

TEST_F(ChatLineTest, EnterTwiceWithinTwoSecondsSendsOnceAndKeepsTheSecondLine) {
  B().SetChannel(0);
  B().FChatEditor->SetText("hello");
  B().SendChatLine();
  B().FChatEditor->SetText("again");
  qel_NowTime += 1999;
  B().SendChatLine();
  EXPECT_EQ(host_.Sent, (decltype(host_.Sent){{"world", "hello"}}));
  EXPECT_EQ(B().FChatEditor->Text, "again");
  qel_NowTime += 1;
  B().SendChatLine();
  EXPECT_EQ(host_.Sent.size(), 2u);
  EXPECT_EQ(B().FChatEditor->Text, "");
}

TEST_F(ChatLineTest, TheFourthEqualWorldLineIsRefusedAndTrimmedRepeatsCount) {
  B().SetChannel(0);
  Say("buy");
  Say("buy");
  Say("buy ");
  Say("buy");
  EXPECT_EQ(host_.Sent.size(), 3u);
  EXPECT_EQ(Notices(), std::vector<std::string>{ChatG("换个话题吧")});
  EXPECT_EQ(B().FChatEditor->Text, "buy");  // the refused line stays
  Say("sell");
  Say("buy");
  EXPECT_EQ(host_.Sent.size(), 5u);
}

TEST_F(ChatLineTest, WhisperErrorsClearTheLineAndKeepItInTheHistory) {
  B().SetChannel(1);
  Say("psst");
  EXPECT_EQ(Notices(), std::vector<std::string>{ChatG("未选定交谈对象")});
  EXPECT_EQ(B().FChatEditor->Text, "");
  B().HistoryBack();
  EXPECT_EQ(B().FChatEditor->Text, "psst");
  B().FWhisperTarget = 99;  // gone offline
  Say("psst");
  EXPECT_EQ(Notices().back(), ChatG("此人不在线上"));
  B().FWhisperTarget = 77;
  host_.WhisperOn = false;
  Say("psst");
  EXPECT_EQ(host_.Sent, (decltype(host_.Sent){{"whisper 77", "psst"}}));
  EXPECT_EQ(Notices().back(), ChatG("你的密频没有打开喔！"));
  EXPECT_EQ(log_.FMessages.back().find(ChatG("<密>")), 0u);
}

TEST_F(ChatLineTest, PublicMuteDropsPublicChannelsSilentlyAndOthersStillGo) {
  host_.Public = false;
  role_.FWater = 10;
  for (int ch : {0, 3, 4, 5, 8}) {
    B().FChannelTag = ch;
    Say("x");
    EXPECT_EQ(B().FChatEditor->Text, "x") << ch;
  }
  EXPECT_TRUE(host_.Sent.empty());
  B().FChannelTag = 7;
  Say("help");
  B().FChannelTag = 2;
  Say("hi");
  EXPECT_EQ(host_.Sent, (decltype(host_.Sent){{"guest", "help"}, {"nearby 0", "hi"}}));
  // Without the chat permission only the service channel speaks.
  host_.Chat = false;
  B().FChannelTag = 2;
  Say("no");
  EXPECT_EQ(host_.Sent.size(), 2u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ChatLineTest, CrossServerLinkSendsCompactRequestsOfTheTextAlone) {
  host_.Cross = true;
  B().FChannelTag = 0;
  Say("ab");
  B().FChannelTag = 1;
  Say("cd");
  B().FChannelTag = 3;
  B().FWhisperTarget = 77;
  Say("ef");
  ASSERT_EQ(host_.Raw.size(), 3u);
  EXPECT_EQ(host_.Raw[0], std::string("\x31\x2E\x01"
                                      "ab",
                                      5));
  EXPECT_EQ(host_.Raw[1], std::string("\x31\x2E\x02"
                                      "cd",
                                      5));
  EXPECT_EQ(host_.Raw[2], std::string("\x31\x2F\x4D\x00\x00\x00"
                                      "ef",
                                      8));
  EXPECT_EQ(log_.FMessages.back().find(ChatG("<密>")), 0u);
  // The channel button stops after channel 2 there.
  B().FChannelTag = 2;
  B().CycleChannel();
  EXPECT_EQ(B().FChannelTag, 0);
}

TEST_F(ChatLineTest, RestrictedWorldLinesCostWaterAndNearbyLinesAreMasked) {
  host_.Restricted = true;
  role_.FCombatExp = 500;
  role_.FWater = 4;
  B().FChannelTag = 0;
  Say("w");
  EXPECT_EQ(Notices(), std::vector<std::string>{ChatG("饮水度不足")});
  EXPECT_TRUE(host_.Sent.empty());
  role_.FWater = 9;
  Say("w");
  EXPECT_EQ(role_.FWater, 4);
  B().FChannelTag = 2;
  Say("n");
  EXPECT_EQ(log_.FMessages.back().find(ChatG("<轻>蒙面人: n")), 0u);
}

TEST_F(ChatLineTest, ForbiddenWordsGoOnlyAtCharacterStartsAndLowerCaseLettersToo) {
  const std::string bad = ChatG("坏");
  const std::string line = ChatG("中国");
  // Two bytes that straddle the two characters: the trail of one and the
  // lead of the next.
  const std::string straddle = line.substr(1, 2);
  std::string list;
  for (const std::string& w : {bad, straddle, std::string("ABC")})
    list += sampledata::ScrambleLine(w) + "\r\n";
  ASSERT_TRUE(words_.LoadFromText(list, "words"));
  host_.Forbidden = {bad, straddle, "ABC"};
  EXPECT_EQ(Tqel_ControlForm::FilterChatText(ChatG("好坏人坏"), ChatG("好坏人坏")), ChatG("好人"));
  // The byte test sees the straddling word, the filter does not cut the
  // characters apart.
  EXPECT_EQ(Tqel_ControlForm::FilterChatText(line, line), line);
  // Nothing forbidden in the kept line: it goes out unchanged.
  EXPECT_EQ(Tqel_ControlForm::FilterChatText("abc", "ABC"), "abc");
  // Lower-case Latin letters go through the upper-case search copy.
  B().SetChannel(0);
  Say("abc" + bad + "z");
  ASSERT_EQ(host_.Sent.size(), 1u);
  EXPECT_EQ(host_.Sent[0].second, "z");
}

TEST_F(ChatLineTest, HistoryRunsRoundTwentyEntriesAndChannelsCycle) {
  B().SetChannel(0);
  for (int i = 0; i < 3; ++i) Say("line" + std::to_string(i));
  B().HistoryBack();
  EXPECT_EQ(B().FChatEditor->Text, "line2");
  B().HistoryBack();
  EXPECT_EQ(B().FChatEditor->Text, "line1");
  for (int i = 0; i < 20; ++i) B().HistoryBack();
  EXPECT_EQ(B().FChatEditor->Text, "line1");
  B().HistoryForward();
  EXPECT_EQ(B().FChatEditor->Text, "line2");
  // The button never stops on 7 or 8, a GM's neither; the pop-up may pick 7.
  std::vector<int> seen;
  host_.Gm = true;
  B().FChannelTag = 5;
  for (int i = 0; i < 3; ++i) {
    B().CycleChannel();
    seen.push_back(B().FChannelTag);
  }
  EXPECT_EQ(seen, (std::vector<int>{6, 0, 1}));
  B().SelectChannel(7);
  EXPECT_EQ(B().FChannelTag, 7);
  EXPECT_EQ(B().FChannelButton->Caption, ChatG("客服中心"));
  B().SelectChannel(1);
  EXPECT_EQ(host_.NameDialogs, 1);
  B().SetChannel(8);
  EXPECT_EQ(B().FChannelTag, 0);
}

TEST_F(ChatLineTest, WhisperPartnerByNameAndByClick) {
  B().SetWhisperTargetByName(true, "nobody");
  EXPECT_EQ(Notices().back(), "nobody" + ChatG(" 不在游戏中"));
  B().SetWhisperTargetByName(true, "Bob");
  EXPECT_EQ(B().FWhisperTarget, 77);
  EXPECT_EQ(B().FChannelTag, 1);
  EXPECT_EQ(log_.FMessages.back(), ChatG("交谈对象设为 ") + "Bob");
  B().FWhisperTarget = 0;
  B().SetWhisperTarget(99);  // not online
  EXPECT_EQ(B().FWhisperTarget, 0);
  host_.Cross = true;
  B().SetWhisperTarget(77);
  EXPECT_EQ(B().FChannelTag, 3);
  EXPECT_EQ(B().FChannelButton->Caption, ChatG("点人密频"));
}

// The receive-switch dialog: a label click flips its switch, switch 9 has
// no label and keeps its stored value, OK stores and sends request 42 with
// 13 pairs.
class TSwitchHost : public TRecordingBarHost {
 public:
  uint8_t ReceiveSwitch(int n) const override { return Stored[n]; }
  void StoreReceiveSwitch(int n, uint8_t on) override { Stored[n] = on; }
  uint8_t Stored[14] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1};
};

TEST(ChannelSwitchDialog, OkStoresAndSendsThirteenPairs) {
  TSwitchHost host;
  Tqel_Commute link;
  Tqel_MsgSender sender(link);
  qel_MsgSender = &sender;
  Tqel_ChannelForm form;
  form.LoadSwitches();
  const TPoint o = form.GetClientOrigin();
  // Label 1 (switch 1) at (20, 25); label 9 is switch 10 at (20, 105).
  EXPECT_EQ(form.LabelAt(o.X + 21, o.Y + 26), 1);
  EXPECT_EQ(form.LabelAt(o.X + 131, o.Y + 106), 10);
  form.MouseDown(0, o.X + 21, o.Y + 26);
  form.MouseDown(0, o.X + 21, o.Y + 106);
  form.FOkButton->MouseDown(0, 0, 0);
  ASSERT_EQ(link.FNormalQueue.size(), 1u);
  EXPECT_EQ(link.FNormalQueue[0], std::string("\x2A"
                                              "\x01\x00\x02\x01\x03\x01\x04\x01\x05\x01"
                                              "\x06\x01\x07\x01\x08\x00\x09\x01\x0A\x01"
                                              "\x0B\x01\x0C\x01\x0D\x01",
                                              27));
  EXPECT_EQ(host.Stored[1], 0);
  EXPECT_EQ(host.Stored[10], 1);
  EXPECT_EQ(host.Stored[9], 1);  // kept as stored
  qel_MsgSender = nullptr;
}

}  // namespace

namespace {

// The nearby channel while the own role rides a scheduled coach: the line
// goes to the coach's other passengers (message 185 seats them), and the
// own man shows it in a bubble.
class CartChatLine : public cartfixture::CartWorld {
 protected:
  void SetUp() override {
    CartWorld::SetUp();
    qel_NoteForm = &log_;
    bar_ = std::make_unique<Tqel_ControlForm>();
    qel_ControlForm = bar_.get();
  }
  void TearDown() override {
    bar_.reset();
    qel_ControlForm = nullptr;
    qel_NoteForm = nullptr;
    CartWorld::TearDown();
  }
  void Say(const std::string& text) {
    bar_->FChatEditor->SetText(text);
    bar_->SendChatLine();
    qel_NowTime += 3000;
  }
  TRecordingBarHost host_;
  Tqel_NoteForm log_;
  std::unique_ptr<Tqel_ControlForm> bar_;
};

TEST_F(CartChatLine, ARiderSpeaksToTheOtherPassengersAndOnFootToTheMenInView) {
  using cartfixture::Bytes;
  const int32_t fellow = 30001;
  mans->AddMan(fellow);
  // A standing coach of line 1; the own role and the fellow take seats.
  Dispatch(Bytes().u8(1).u16(108).u8(15).u8(0).s);
  carts->FBoardPending = true;
  Dispatch(Bytes().u8(4).u16(108).u8(0).u32(kOwnId).u8(1).u32(fellow).u8(2).s);
  ASSERT_EQ(role->FGetOnCartID, 108);
  bar_->SetChannel(2);
  Say("hi");
  ASSERT_EQ(host_.Sent.size(), 1u);
  EXPECT_EQ(host_.Sent[0].first, "cart");
  EXPECT_EQ(host_.Sent[0].second, Bytes().u8(1).u32(fellow).s + "hi");
  ASSERT_NE(qel_Mans->MyRole, nullptr);
  EXPECT_TRUE(qel_Mans->MyRole->FBubbleOn);
  EXPECT_EQ(qel_Mans->MyRole->FBubbleText, "hi");
  // Off the coach the line goes to the men in view again.
  Dispatch(Bytes().u8(5).u16(108).u32(kOwnId).s);
  ASSERT_EQ(role->FGetOnCartID, 0);
  Say("yo");
  ASSERT_EQ(host_.Sent.size(), 2u);
  EXPECT_EQ(host_.Sent[1].first.rfind("nearby ", 0), 0u) << host_.Sent[1].first;
  EXPECT_EQ(host_.Sent[1].second, "yo");
}

}  // namespace
