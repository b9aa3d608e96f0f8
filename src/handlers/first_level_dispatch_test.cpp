#include "app/message_dispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "platform/errors.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_classes.h"

namespace {

// The codes the code table lists with their own handler.
const std::vector<int> kListedCodes = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  13,  16,  17,  19,  20,  21,  22,  23,
    24,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,
    44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  60,  61,  62,  63,
    64,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,
    84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102,
    103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121,
    122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 138, 139, 140, 141,
    143, 144, 145, 147, 148, 149, 150, 152, 153, 154, 155, 156, 157, 158, 159, 161, 162, 164, 165,
    166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184,
    185, 186, 187, 188, 189, 190, 191, 194, 199, 209, 252, 255};

std::set<int> BattleForwardCodes() {
  std::set<int> codes = {198, 253};
  for (int c = 210; c <= 251; ++c) codes.insert(c);
  return codes;
}

// What the recording handlers saw.
struct Seen {
  int code = -1;
  std::string body;
  std::string who;
};
std::vector<Seen>& Calls() {
  static std::vector<Seen> calls;
  return calls;
}
void Right(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  Calls().push_back({code, body.ReadRest(), "right"});
}
void Wrong(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  Calls().push_back({code, body.ReadRest(), "wrong"});
}
void ShortMessage(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  Calls().push_back({code, body.ReadRest(), "short"});
}
void WordCard(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  Calls().push_back({code, body.ReadRest(), "card"});
}
void Lotto(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  Calls().push_back({code, body.ReadRest(), "lotto"});
}
void Throws(Tqel_StageCtrl&, int, TNetMsgReader&) {
  throw ERangeError();
}

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    qel_SharePath = dir_.str();
    qel_VevivPath = dir_.str();
    stage_ = std::make_unique<Tqel_StageCtrl>();
  }
  void TearDown() override { stage_.reset(); }
  testsupport::TempDir dir_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
};

TEST_F(DispatchTest, TableHoldsEveryListedCodeOnceWithItsHandlerName) {
  std::map<int, std::string> names;
  for (const TMessageRoute& r : ClientRegistry().Routes())
    EXPECT_TRUE(names.emplace(r.Code, r.Name).second) << "code " << int(r.Code) << " twice";
  for (const TSubRoute& r : ClientRegistry().SubRoutes()) names.emplace(r.Code, "by sub-code");
  std::set<int> expected(kListedCodes.begin(), kListedCodes.end());
  expected.insert(151);
  for (int c : BattleForwardCodes()) expected.insert(c);
  std::set<int> got;
  for (const auto& [code, name] : names) got.insert(code);
  EXPECT_EQ(got, expected);

  EXPECT_EQ(names[1], "HandleLoginReply");
  EXPECT_EQ(names[49], "HandleSceneReady");
  EXPECT_EQ(names[93], "by sub-code");
  EXPECT_EQ(names[252], "HandleHeroBattleMessage");
  EXPECT_EQ(names[209], "HandleMessage209");
  EXPECT_EQ(names[151], "by sub-code");
  EXPECT_EQ(names[50], "by sub-code");
  for (int c : BattleForwardCodes()) EXPECT_EQ(names[c], "HandleBattleMessage") << c;
  for (int c : {2, 30, 255}) EXPECT_EQ(names[c], "HandleMessage" + std::to_string(c));
}

TEST_F(DispatchTest, EveryCodeReachesExactlyItsOwnHandler) {
  for (int code = 0; code < 256; ++code) {
    TMessageDispatcher d;
    for (int other = 0; other < 256; ++other) d.SetHandler(static_cast<uint8_t>(other), &Wrong);
    d.SetHandler(static_cast<uint8_t>(code), &Right);
    Calls().clear();
    d.Dispatch(*stage_, code, "body");
    ASSERT_EQ(Calls().size(), 1u) << code;
    EXPECT_EQ(Calls()[0].who, "right") << code;
    EXPECT_EQ(Calls()[0].code, code);
    EXPECT_EQ(Calls()[0].body, "body");
  }
  // And the table's own entries are what the dispatcher starts with.
  TMessageDispatcher d;
  for (const TMessageRoute& r : ClientRegistry().Routes()) {
    if (r.Handler) {
      EXPECT_EQ(d.Handler(r.Code), r.Handler);
    }
  }
}

TEST_F(DispatchTest, UnlistedCodesAreDroppedAndCounted) {
  TMessageDispatcher d;
  for (int code : {0, 12, 14, 15, 18, 25, 59, 65, 160, 163, 192, 193, 195, 196, 197, 200, 208, 254})
    EXPECT_EQ(d.Handler(static_cast<uint8_t>(code)), nullptr) << code;
  d.Dispatch(*stage_, 12, "x");
  d.Dispatch(*stage_, 12, "y");
  d.Dispatch(*stage_, 254, "");
  d.Dispatch(*stage_, 256, "z");
  d.Dispatch(*stage_, -1, "z");
  EXPECT_EQ(d.DroppedCount(12), 2u);
  EXPECT_EQ(d.DroppedCount(254), 1u);
  EXPECT_EQ(d.DroppedCount(256), 2u);
  EXPECT_EQ(d.DroppedCount(), 5u);
  // A listed code is not counted as dropped; code 3 is taken and does nothing.
  d.Dispatch(*stage_, 3, "anything");
  EXPECT_EQ(d.DroppedCount(), 5u);
}

TEST_F(DispatchTest, Code151RoutesByItsFirstByte) {
  TMessageDispatcher& d = stage_->Dispatcher();
  d.SetSubHandler(151, 1, 10, &ShortMessage);
  d.SetSubHandler(151, 11, 30, &WordCard);
  d.SetSubHandler(151, 31, 50, &Lotto);
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ""},       {1, "short"},  {10, "short"}, {11, "card"}, {30, "card"},
      {31, "lotto"}, {50, "lotto"}, {51, ""},      {255, ""}};
  for (const auto& [first, who] : cases) {
    Calls().clear();
    stage_->DispatchMessage(151, std::string(1, static_cast<char>(first)) + "rest");
    if (who.empty()) {
      EXPECT_TRUE(Calls().empty()) << first;
    } else {
      ASSERT_EQ(Calls().size(), 1u) << first;
      EXPECT_EQ(Calls()[0].who, who) << first;
      EXPECT_EQ(Calls()[0].code, 151);
      EXPECT_EQ(Calls()[0].body.size(), 5u);  // the whole body, first byte included
    }
  }
  Calls().clear();
  EXPECT_THROW(stage_->DispatchMessage(151, ""), ERangeError);
  EXPECT_TRUE(Calls().empty());
}

TEST(ClientRegistryTest, EveryAreaAgreesAndEveryWindowClassIsRegistered) {
  const TClientRegistry& registry = ClientRegistry();
  EXPECT_EQ(registry.Conflicts(), std::vector<std::string>{});
  // Every class that derives from a window base somewhere in the sources is
  // registered, so the paint-and-input test builds it.
  std::set<std::string> registered;
  for (const TWindowClassEntry& w : registry.WindowClasses()) registered.insert(w.name);
  for (const std::string& name : testsupport::WindowClassesInSources())
    EXPECT_TRUE(registered.count(name)) << name << " is not registered by its area";
  // The battle screen, the scene's games and the special windows take input
  // from the window manager through what their areas installed (the scene's
  // editors are not built, so theirs answers with the defaults).
  EXPECT_NE(registry.InputAreas().BattleArea, nullptr);
  EXPECT_NE(registry.InputAreas().GameArea, nullptr);
  EXPECT_NE(registry.InputAreas().WindowsArea, nullptr);
}

TEST(ClientRegistryTest, DoubleClaimsAreReported) {
  TClientRegistry r;
  r.BeginArea("one");
  r.AddRoute(7, &Right, "First");
  r.AddSubRoute(50, 60, 70, &Right, "Range");
  r.AddWindowClass("TSame", [] { return nullptr; });
  r.AddSeam(8, "HandleMessage8");
  static TWindowsInput firstWindows, secondWindows;
  r.SetWindowsInput(firstWindows);
  r.BeginArea("two");
  r.AddRoute(7, &Wrong, "Second");
  r.AddSubRoute(50, 70, 72, &Wrong, "Overlap");
  r.AddRoute(50, &Wrong, "Whole");
  r.AddWindowClass("TSame", [] { return nullptr; });
  r.AddRoute(8, &Right, "Built");  // replaces the seam: no conflict
  r.SetWindowsInput(secondWindows);
  const std::vector<std::string> expected = {
      "code 7 claimed by First (one) and Second (two)",
      "code 50 claimed by Whole (two) and routed by sub-code in Range (one)",
      "code 50 sub-code 70 claimed by Range (one) and Overlap (two)",
      "window class TSame registered by one and two",
      "windows input installed by one and two",
  };
  EXPECT_EQ(r.Conflicts(), expected);
  int seams = 0;
  for (const TMessageRoute& route : r.Routes()) seams += route.Code == 8;
  EXPECT_EQ(seams, 1);
}

TEST_F(DispatchTest, ThrowingHandlerDoesNotStopTheFramesOtherMessages) {
  TMessageDispatcher& d = stage_->Dispatcher();
  d.SetHandler(20, &Throws);
  d.SetHandler(21, &Right);
  ASSERT_NE(qel_Commute, nullptr);
  for (auto [code, body] : std::vector<std::pair<int, std::string>>{
           {21, "first"}, {20, "bad"}, {21, "second"}, {12, "unlisted"}, {21, "third"}}) {
    qel_Commute->FRecvCodes.push_back(code);
    qel_Commute->FRecvBodies.push_back(body);
  }
  stage_->Tick();
  ASSERT_EQ(Calls().size(), 3u);
  EXPECT_EQ(Calls()[0].body, "first");
  EXPECT_EQ(Calls()[1].body, "second");
  EXPECT_EQ(Calls()[2].body, "third");
  EXPECT_EQ(qel_Commute->ReceivedCount(), 0u);
  EXPECT_EQ(d.DroppedCount(12), 1u);
}

// The error log of a working folder of its own, read back line by line.
class ErrorLogTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    CreateProgramLogs();
    now_ = qel_NowTime;
  }
  void TearDown() override {
    FreeProgramLogs();
    std::filesystem::current_path(cwd_);
    qel_NowTime = now_;
    DispatchTest::TearDown();
  }
  std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path() / "log")) {
      if (e.path().filename().string().rfind("ErrorLog_", 0) != 0) continue;
      std::ifstream in(e.path());
      for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }
  // A message as the link cuts it from a received frame.
  void Receive(uint8_t code, const std::string& body) {
    std::string frame{static_cast<char>(wire::kShortMarker0), static_cast<char>(wire::kShortMarker1),
                      static_cast<char>(4 + body.size()), static_cast<char>(code)};
    frame += body;
    ASSERT_NE(qel_Commute, nullptr);
    qel_Commute->ParseReceived(frame);
  }
  static size_t Count(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::filesystem::path cwd_;
  uint32_t now_ = 0;
};

TEST_F(ErrorLogTest, AFloodOfBadBodiesWritesOneLineACodeAMinuteAndCountsTheRest) {
  qel_NowTime = 100000;
  // Message 22 without its result byte and message 5 without its reason:
  // a thousand of each in one frame, then more in the same minute.
  for (int i = 0; i < 1000; ++i) {
    Receive(22, "");
    Receive(5, std::string(1, '\x07'));
  }
  stage_->Tick();
  qel_NowTime += 30000;
  for (int i = 0; i < 500; ++i) Receive(22, "");
  stage_->Tick();
  std::vector<std::string> lines = ErrorLines();
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(Count(lines, "message 22: "), 1u);
  EXPECT_EQ(Count(lines, "message 5: "), 1u);
  // After the minute the next error is written, with the count held back.
  qel_NowTime += 30000;
  Receive(22, "");
  stage_->Tick();
  lines = ErrorLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[2].find("message 22: 1499 more errors in 60 s"), std::string::npos) << lines[2];
  EXPECT_EQ(Count(lines, "message 22: "), 3u);
  // At the end of the run the counts still held back are written.
  stage_->Dispatcher().LogDroppedCounts();
  lines = ErrorLines();
  EXPECT_NE(lines.back().find("message 5: 999 more errors in 60 s"), std::string::npos)
      << lines.back();
}

// A line a handler writes for each bad body of its own (here the
// organisation invitation's short body, which the handler drops without an
// error) is grouped as the dispatcher groups its errors.
TEST_F(ErrorLogTest, AHandlersOwnLineForEachBadBodyIsWrittenOnceAMinuteWithItsCount) {
  qel_NowTime = 100000;
  for (int i = 0; i < 1000; ++i) Receive(84, std::string(static_cast<size_t>(i % 9), '\x01'));
  stage_->Tick();
  std::vector<std::string> lines = ErrorLines();
  EXPECT_EQ(Count(lines, "organisation invitation: short body"), 1u);
  EXPECT_EQ(lines.size(), 1u);
  qel_NowTime += 60000;
  Receive(84, "");
  stage_->Tick();
  lines = ErrorLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1].find("organisation invitation short body: 999 more in 60 s"),
            std::string::npos)
      << lines[1];
  EXPECT_EQ(Count(lines, "organisation invitation: short body"), 2u);
}

}  // namespace
