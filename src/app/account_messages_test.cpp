#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "app/login_forms.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "features/events/famous_war_forms.h"
#include "features/tablegames/happy_poke.h"
#include "foundation/files/resource_paths.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"
#include "handlers/game_stage_fixture.h"

namespace {

// Everything the link's key schedule derives from its seed.
std::vector<uint32_t> KeyState(const Tqel_Commute& link) {
  const wire::TWireKeySchedule& k = link.KeySchedule();
  std::vector<uint32_t> v{static_cast<uint32_t>(k.HeaderRow()),
                          static_cast<uint32_t>(k.HeaderColumn()),
                          static_cast<uint32_t>(k.Variant()), k.Modulus(), k.EntryValue()};
  for (int i = 0; i < 12; ++i) v.push_back(k.KeyByte(i));
  return v;
}

// A successful reply choosing the existing role "Bob", seed 9 9 9 9.
std::string ExistingRoleReply() {
  return testsupport::B({1, 9, 9, 9, 9, 3}) + "Bob" + testsupport::B({2}) + "xy" +
         testsupport::B({1, 2, 3, 4, 5, 6, 7}) + testsupport::B({0x44, 0x33, 0x22, 0x11, 3, 0});
}

class AccountMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    qel_NowTime = 500000;
    qel_MenuHandler = &menu_;
    qel_NoteForm = &notes_;
    SharedMessageForm().Clear();
    closes_ = 0;
    stage_.reset();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    stage_->OnCloseMainWindow = [this] { ++closes_; };
    stage_->LeaveNewsStage();
  }
  void TearDown() override {
    stage_.reset();
    qel_MenuHandler = nullptr;
    qel_NoteForm = nullptr;
    SharedMessageForm().Clear();
  }
  static std::string B(std::initializer_list<int> bytes) { return testsupport::B(bytes); }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  Tqel_NoteForm notes_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  int closes_ = 0;
};

enum class Next { Retry, Quit, None };

TEST_F(AccountMessagesTest, AWarWindowOpenedBeforeTheGameGoesWithTheController) {
  // The match-opened answer in the login stage: the war window shows the
  // controller's war state, so it must not outlive the controller.
  stage_->DispatchMessage(50, B({32, 1, 4, 0x2C, 0x01}));
  ASSERT_NE(dosk_FamousFight1, nullptr);
  stage_.reset();
  EXPECT_EQ(dosk_FamousFight1, nullptr);
}

TEST_F(AccountMessagesTest, EveryLoginRefusalShowsItsTextAndLeadsToItsAction) {
  struct Case {
    int code;
    const char* text;
    Next next;
  } cases[] = {
      {1, "账号登录错误", Next::Retry},
      {2, "用户名不存在", Next::Retry},
      {3, "账号或密码太简单,请重新输入", Next::Retry},
      {8, "密码错误", Next::Retry},
      {11, "帐号密码错误", Next::Quit},
      {15, "帐号已有人使用", Next::Retry},
      {16, "账号封停,不能登录", Next::Retry},
      {17, "同一ip登陆帐号数超过阀值", Next::Retry},
      {20, "客户端版本与服务器版本不匹配！", Next::Quit},
      {25, "连接不到服务器", Next::Quit},
      {30, "连接不到服务器", Next::Retry},
      {52, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。",
       Next::Quit},
      {53, "账号信息错误", Next::Quit},
      {54, "您已有身份证信息", Next::Quit},
      {51, "您所提供的认证资讯不规范", Next::None},
      {56, "身份证信息已被注册", Next::None},
      {99, nullptr, Next::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    ASSERT_NE(stage_->FLoginForm, nullptr);
    stage_->FLoginForm->FBusy = 1;
    stage_->FLoginWait = true;
    stage_->DispatchMessage(1, B({0, c.code}));
    EXPECT_FALSE(stage_->FLoginWait);
    EXPECT_EQ(stage_->FLoginForm->FLastLoginError, c.code);
    if (c.text) {
      ASSERT_TRUE(SharedMessageForm().FShowing);
      EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk(c.text));
    } else {
      EXPECT_FALSE(SharedMessageForm().FShowing);
    }
    EXPECT_EQ(stage_->FDisconnectExpected, c.next == Next::Quit);
    SharedMessageForm().CloseClick();
    EXPECT_EQ(closes_, c.next == Next::Quit ? 1 : 0);
    EXPECT_EQ(stage_->FLoginForm->FBusy, c.next == Next::Retry ? 0 : 1);
    TearDown();
  }
}

TEST_F(AccountMessagesTest, TheCursorWaitsFromAnAcceptedOkUntilTheLoginReply) {
  Tqel_Cursor cursor;
  qel_Cursor = &cursor;
  stage_->FLoginForm->FAccountEditor->SetText("abcd");
  stage_->FLoginForm->FPasswordEditor->SetText("12345");
  stage_->FLoginForm->LoginClick();
  EXPECT_EQ(cursor.Kind, 11);
  stage_->DispatchMessage(1, B({0, 99}));
  EXPECT_EQ(cursor.Kind, 0);
  qel_Cursor = nullptr;
}

TEST_F(AccountMessagesTest, LoginReplyOfThreeBytesChangesNothing) {
  stage_->FLoginWait = true;
  stage_->DispatchMessage(1, B({1, 2, 3}));
  EXPECT_TRUE(stage_->FLoginWait);
}

TEST_F(AccountMessagesTest, ExistingRoleReplyReadsTheRoleAndChoosesIt) {
  std::string body = B({1, 9, 9, 9, 9, 3}) + "Bob" + B({2}) + "xy" + B({1, 2, 3, 4, 5, 6, 7}) +
                     B({0x44, 0x33, 0x22, 0x11, 3, 0});
  stage_->DispatchMessage(1, body);
  EXPECT_EQ(stage_->FRoleNames[0], "Bob");
  EXPECT_EQ(stage_->FRoleCount, 1);
  EXPECT_TRUE(stage_->FRoleChosen);
  EXPECT_EQ(stage_->FNextStage, kStageGame);
  EXPECT_EQ(stage_->FSecondAccount, "xy");
  EXPECT_EQ(stage_->FOwnRoleId, 0x11223344);
  EXPECT_EQ(stage_->FRoleDataBytes[6], 7);
  EXPECT_TRUE(stage_->FServerKind[2]);
}

TEST_F(AccountMessagesTest, NoRoleMarkerWithoutKindByteSetsNoKindAndEntersRoleCreation) {
  std::string body =
      B({1, 0, 0, 0, 0, 12}) + "%&wen!elor*2" + B({0, 1, 2, 3, 4, 5, 6, 7}) + B({5, 0, 0, 0});
  stage_->DispatchMessage(1, body);
  EXPECT_EQ(stage_->Stage(), kStageRoleCreation);
  EXPECT_EQ(stage_->FOwnRoleId, 5);
  for (bool k : stage_->FServerKind) EXPECT_FALSE(k);
}

TEST_F(AccountMessagesTest, FirstLoginMarkerHidesTheLoginFormForTheSecondPassword) {
  std::string body =
      B({1, 0, 0, 0, 0, 12}) + "%&wen!elor*#" + B({0, 1, 2, 3, 4, 5, 6, 7}) + B({5, 0, 0, 0, 0, 9});
  stage_->DispatchMessage(1, body);
  EXPECT_TRUE(stage_->FFirstLoginA);
  EXPECT_FALSE(stage_->FLoginForm->Visible);
  EXPECT_TRUE(stage_->FServerKind[0]);  // kind 9 counts as kind 1
  stage_->DispatchMessage(22, B({1}));
  EXPECT_EQ(stage_->Stage(), kStageRoleCreation);
  // The first login is spent: a password changed later is an ordinary
  // change, with its notice, and the stage stays.
  EXPECT_FALSE(stage_->FFirstLoginA);
  stage_->DispatchMessage(22, B({1}));
  EXPECT_EQ(stage_->Stage(), kStageRoleCreation);
  ASSERT_EQ(notes_.FNotices.size(), 1u);
  EXPECT_EQ(notes_.FNotices[0].first, plat::Utf8ToGbk("更改密码成功"));
}

TEST_F(AccountMessagesTest, PasswordResultsWithoutFirstLoginAreNotices) {
  stage_->DispatchMessage(22, B({1}));
  stage_->DispatchMessage(22, B({0}));
  ASSERT_EQ(notes_.FNotices.size(), 2u);
  EXPECT_EQ(notes_.FNotices[0].first, plat::Utf8ToGbk("更改密码成功"));
  EXPECT_EQ(notes_.FNotices[1].first, plat::Utf8ToGbk("更改密码失败"));
}

TEST_F(AccountMessagesTest, ForcedEndByIdAndReason) {
  stage_->FOwnRoleId = 7;
  stage_->DispatchMessage(5, B({0, 0, 0, 0, 4}));  // id 0 while the own id is set
  EXPECT_FALSE(SharedMessageForm().FShowing);
  stage_->DispatchMessage(5, B({7, 0, 0, 0, 5, 30, 0}));
  EXPECT_EQ(SharedMessageForm().Caption,
            plat::Utf8ToGbk("帐号被锁，请等待约") + "30" + plat::Utf8ToGbk("分钟再执行游戏"));
  EXPECT_TRUE(stage_->FDisconnectExpected);
  SharedMessageForm().CloseClick();
  EXPECT_EQ(closes_, 1);
  stage_->DispatchMessage(5, B({7, 0, 0, 0, 77}));
  EXPECT_EQ(SharedMessageForm().Caption, "server connected broken. type: 77");
}

TEST_F(AccountMessagesTest,
       AnotherPlayerLeavingTakesHisManAndRecordAndTheOwnEndClosesThePokeBoard) {
  stage_->FOwnRoleId = 7;
  stage_->FNextStage = kStageGame;
  stage_->LeaveStage();
  ASSERT_NE(qel_Mans, nullptr);
  ASSERT_NE(qel_Players, nullptr);
  Tqel_Man* other = qel_Mans->GetMan(qel_Mans->AddMan(9));
  ASSERT_NE(other, nullptr);
  other->SetName("Passer");
  EXPECT_EQ(other->GetName(), "Passer");

  stage_->DispatchMessage(5, B({9, 0, 0, 0, 1}));
  EXPECT_EQ(qel_Mans->IndexOfMan(9), -1);
  EXPECT_EQ(qel_Players->IndexOfPlayer(9), -1);
  EXPECT_FALSE(SharedMessageForm().FShowing);
  // A man whose record went first finds none, never a freed one.
  Tqel_Man* third = qel_Mans->GetMan(qel_Mans->AddMan(11));
  qel_Players->RemovePlayer(11);
  EXPECT_EQ(third->Player(), nullptr);
  EXPECT_EQ(third->GetName(), "");
  EXPECT_EQ(qel_Mans->MyRole->FRoleID, 7);

  // The own forced end closes an open poke-a-prize board.
  qel_HappyPoke = new TDosk_HappyPoke();
  stage_->DispatchMessage(5, B({7, 0, 0, 0, 4}));
  EXPECT_EQ(qel_HappyPoke, nullptr);
  EXPECT_TRUE(stage_->FDisconnectExpected);
}

TEST_F(AccountMessagesTest, ShortBodiesRaiseBeforeChangingAnything) {
  stage_->FOwnRoleId = 7;
  EXPECT_ANY_THROW(stage_->DispatchMessage(5, B({7, 0, 0, 0, 5, 30})));
  EXPECT_FALSE(stage_->FDisconnectExpected);
  EXPECT_ANY_THROW(stage_->DispatchMessage(1, B({1, 0, 0, 0, 0, 40, 1})));
}

TEST_F(AccountMessagesTest, DisconnectDecisions) {
  struct Case {
    bool expected, logout;
    uint8_t stage;
    const char* text;  // null: nothing shown
    bool lost;         // the run then ends as a failure
  } cases[] = {
      {false, false, kStageLogin, "server connected broken. type: 12", true},
      {false, true, kStageGame, "server connected broken. type: 12", false},
      {true, false, kStageLogin, "网路传输中断，游戏即将结束", false},
      {true, false, kStageGame, nullptr, false},
  };
  for (const Case& c : cases) {
    SetUp();
    stage_->FDisconnectExpected = c.expected;
    stage_->FLogout = c.logout;
    stage_->FStage = c.stage;
    qel_Commute->FConnected = true;
    stage_->OnDisconnected();
    EXPECT_FALSE(qel_Commute->FConnected);
    EXPECT_FALSE(qel_Commute->FReconnectRequested);
    EXPECT_EQ(SharedMessageForm().FShowing, c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk(c.text));
    }
    EXPECT_EQ(stage_->FLinkLost, c.lost) << c.expected << c.logout;
    stage_->FStage = kStageLogin;
    TearDown();
  }
}

TEST_F(AccountMessagesTest, FiftyReceiveErrorsDoNothingTheFiftyFirstEndsTheGame) {
  int32_t code = 10054;
  for (int i = 0; i < 50; ++i) stage_->OnSocketError(code, 2);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(SharedMessageForm().FShowing);
  EXPECT_FALSE(stage_->FLinkLost);
  stage_->OnSocketError(code, 2);
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("网路传输错误，游戏即将结束"));
  EXPECT_TRUE(stage_->FLinkLost);
}

TEST_F(AccountMessagesTest, ScrubLeavesFillersAndLoginFormRefusesShortInput) {
  stage_->FAccount = "ACC";
  stage_->FPassword = "SECRET";
  stage_->ScrubCredentials();
  EXPECT_EQ(stage_->FPassword, "ldqaltypdb");
  EXPECT_EQ(stage_->FNewPassword, "nsvglzzhoz");
  EXPECT_EQ(stage_->FAccount, "gziyijrohi");

  Tqel_LoginForm& f = *stage_->FLoginForm;
  f.FAccountEditor->SetText("abc");
  f.FPasswordEditor->SetText("abcde");
  f.LoginClick();
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("账号或密码太简单,请重新输入"));
  EXPECT_EQ(f.FAttempts, 0);
  f.LoginClick();  // busy until the message closes
  SharedMessageForm().CloseClick();
  EXPECT_EQ(f.FBusy, 0);
  EXPECT_TRUE(f.FPasswordEditor->Text.empty());
}

TEST_F(AccountMessagesTest, SecondPasswordChecksInOrder) {
  struct Case {
    const char *a, *b, *c, *d;
    bool sent;
  } cases[] = {
      {"abcdef", "abcdeg", "x", "y", false},  // mismatch wins over all
      {"abcdef", "abcdef", "123456", "123457", false},
      {"abcde", "abcde", "123456", "123456", false},
      {"abc def", "abc def", "123456", "123456", false},
      {"abcdef", "abcdef", "12345678901", "12345678901", false},
      {"abcdefghij", "abcdefghij", "123456", "123456", true},
  };
  for (const Case& c : cases) {
    Tqel_DarkCodeForm form;
    form.FEditors[0]->SetText(c.a);
    form.FEditors[1]->SetText(c.b);
    form.FEditors[2]->SetText(c.c);
    form.FEditors[3]->SetText(c.d);
    form.OkClick();
    EXPECT_EQ(form.FSent, c.sent ? 1 : 0) << c.a;
    EXPECT_EQ(form.FErrorShown, c.sent ? 0 : 1) << c.a;
  }
  EXPECT_TRUE(Tqel_DarkCodeForm::CheckNoBlanks("\xB0\x20x"));
}

// A port where nothing listens: bound but never listening, so that no other
// program can take it while the test runs and every connect is refused.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len);
    port_ = ntohs(sa.sin_port);
  }
  ~RefusingPort() { ::close(fd_); }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(AccountMessagesTest, AServerThatCannotBeReachedIsSaidAtOnceAndTheNextOkConnectsAgain) {
  RefusingPort port;
  const std::string address = qel_ServerAddress;
  qel_ServerAddress = "127.0.0.1";
  qel_ServerPort = port.Port();
  qel_StageCtrl = stage_.get();  // as the main window makes it
  Tqel_LoginForm& f = *stage_->FLoginForm;
  for (int attempt = 0; attempt < 2; ++attempt) {
    f.FAccountEditor->SetText("veteran");
    f.FPasswordEditor->SetText("secret2");
    f.LoginClick();
    EXPECT_TRUE(stage_->FLoginWait);
    // The refusal arrives as the link's error event within a few polls.
    for (int i = 0; i < 200 && !SharedMessageForm().FShowing; ++i) {
      qel_Commute->PollSockets();
      if (!SharedMessageForm().FShowing) ::usleep(1000);
    }
    ASSERT_TRUE(SharedMessageForm().FShowing) << attempt;
    EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("连接不到服务器"));
    // No login timeout is left running to close the program later.
    EXPECT_FALSE(stage_->FLoginWait);
    EXPECT_EQ(closes_, 0);
    SharedMessageForm().CloseClick();
    EXPECT_EQ(f.FBusy, 0);
    EXPECT_EQ(f.FAttempts, 0);  // the next OK connects, not a login on a dead link
  }
  qel_ServerAddress = address;
  qel_ServerPort = 0;
  qel_StageCtrl = nullptr;
}

// A server on a loopback port that takes one connection and can drop it.
class DroppingServer {
 public:
  DroppingServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::listen(listen_, 1);
    socklen_t len = sizeof sa;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&sa), &len);
    port_ = ntohs(sa.sin_port);
  }
  ~DroppingServer() {
    Drop();
    ::close(listen_);
  }
  int Port() const { return port_; }
  void Accept() { peer_ = ::accept(listen_, nullptr, nullptr); }
  void Drop() {
    if (peer_ >= 0) ::close(peer_);
    peer_ = -1;
  }

 private:
  int listen_ = -1;
  int peer_ = -1;
  int port_ = 0;
};

// The server drops a player who did not ask to leave: an open poke-a-prize
// board goes, the box says why, its button ends the run, and the run counts
// as failed.
TEST_F(AccountMessagesTest, ALinkTheServerDropsClosesThePokeBoardAndEndsAsAFailure) {
  DroppingServer server;
  const std::string address = qel_ServerAddress;
  qel_ServerAddress = "127.0.0.1";
  qel_ServerPort = server.Port();
  qel_StageCtrl = stage_.get();
  Tqel_LoginForm& f = *stage_->FLoginForm;
  f.FAccountEditor->SetText("veteran");
  f.FPasswordEditor->SetText("secret2");
  f.LoginClick();
  server.Accept();
  for (int i = 0; i < 200 && !qel_Commute->FConnected; ++i) {
    qel_Commute->PollSockets();
    if (!qel_Commute->FConnected) ::usleep(1000);
  }
  ASSERT_TRUE(qel_Commute->FConnected);
  EXPECT_FALSE(stage_->FLoginWait);

  qel_HappyPoke = new TDosk_HappyPoke();
  server.Drop();
  for (int i = 0; i < 200 && qel_Commute->FConnected; ++i) {
    qel_Commute->PollSockets();
    if (qel_Commute->FConnected) ::usleep(1000);
  }
  EXPECT_FALSE(qel_Commute->FConnected);
  EXPECT_EQ(qel_HappyPoke, nullptr);
  ASSERT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, "server connected broken. type: 12");
  EXPECT_TRUE(stage_->FLinkLost);
  EXPECT_EQ(closes_, 0);
  SharedMessageForm().CloseClick();
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(stage_->FAccount, "gziyijrohi");
  qel_ServerAddress = address;
  qel_ServerPort = 0;
  qel_StageCtrl = nullptr;
}

TEST_F(AccountMessagesTest, AShortSuccessReplyLeavesTheKeyAndTheLoginAsTheyWere) {
  // Cut inside the seed, the marker, the role's data and its id.
  const std::string whole = ExistingRoleReply();
  for (const size_t cut : {size_t{4}, size_t{7}, size_t{12}, whole.size() - 4}) {
    SCOPED_TRACE(cut);
    stage_->FLoginWait = true;
    const std::vector<uint32_t> before = KeyState(*qel_Commute);
    EXPECT_ANY_THROW(stage_->DispatchMessage(1, whole.substr(0, cut)));
    EXPECT_EQ(KeyState(*qel_Commute), before);
    EXPECT_TRUE(stage_->FLoginWait);
    EXPECT_FALSE(stage_->FRoleChosen);
    EXPECT_EQ(stage_->Stage(), kStageLogin);
  }
  // The whole reply re-keys the link and chooses the role.
  const std::vector<uint32_t> before = KeyState(*qel_Commute);
  stage_->DispatchMessage(1, whole);
  EXPECT_NE(KeyState(*qel_Commute), before);
  EXPECT_TRUE(stage_->FRoleChosen);
}

class LoginReplyInTheGame : public GameStageFixture {};

TEST_F(LoginReplyInTheGame, ChangesNothingWholeOrShort) {
  const std::vector<uint32_t> before = KeyState(*qel_Commute);
  const bool chosen = stage_->FRoleChosen;
  const std::string whole = ExistingRoleReply();
  for (const std::string& body : {whole, whole.substr(0, 8), std::string()}) {
    Dispatch(1, body);
    EXPECT_EQ(KeyState(*qel_Commute), before);
    EXPECT_EQ(stage_->FRoleChosen, chosen);
    EXPECT_EQ(stage_->Stage(), kStageGame);
    EXPECT_TRUE(Sent().empty());
  }
}

}  // namespace
