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

// The code table of the first-level dispatch, row by row: the code and the
// handler the table names for it.
struct TCodeRow {
  int code;
  const char* handler;
};
const std::vector<TCodeRow> kCodeTable = {
    {1, "HandleLoginReply"},   {2, "HandleMessage2"},      {3, "HandleMessage3"},
    {4, "HandleMessage4"},     {5, "HandleMessage5"},      {6, "HandleMessage6"},
    {7, "HandleMessage7"},     {8, "HandleMessage8"},      {9, "HandleMessage9"},
    {10, "HandleMessage10"},   {11, "HandleMessage11"},    {13, "HandleMessage13"},
    {16, "HandleMessage16"},   {17, "HandleMessage17"},    {19, "HandleMessage19"},
    {20, "HandleMessage20"},   {21, "HandleMessage21"},    {22, "HandleMessage22"},
    {23, "HandleMessage23"},   {24, "HandleMessage24"},    {26, "HandleMessage26"},
    {27, "HandleMessage27"},   {28, "HandleMessage28"},    {29, "HandleMessage29"},
    {30, "HandleMessage30"},   {31, "HandleMessage31"},    {32, "HandleMessage32"},
    {33, "HandleMessage33"},   {34, "HandleMessage34"},    {35, "HandleMessage35"},
    {36, "HandleMessage36"},   {37, "HandleMessage37"},    {38, "HandleMessage38"},
    {39, "HandleMessage39"},   {40, "HandleMessage40"},    {41, "HandleMessage41"},
    {42, "HandleMessage42"},   {43, "HandleMessage43"},    {44, "HandleMessage44"},
    {45, "HandleMessage45"},   {46, "HandleMessage46"},    {47, "HandleMessage47"},
    {48, "HandleMessage48"},   {49, "HandleSceneReady"},   {50, "HandleMessage50"},
    {51, "HandleMessage51"},   {52, "HandleMessage52"},    {53, "HandleMessage53"},
    {54, "HandleMessage54"},   {55, "HandleMessage55"},    {56, "HandleMessage56"},
    {57, "HandleMessage57"},   {58, "HandleMessage58"},    {60, "HandleMessage60"},
    {61, "HandleMessage61"},   {62, "HandleMessage62"},    {63, "HandleMessage63"},
    {64, "HandleMessage64"},   {66, "HandleMessage66"},    {67, "HandleMessage67"},
    {68, "HandleMessage68"},   {69, "HandleMessage69"},    {70, "HandleMessage70"},
    {71, "HandleMessage71"},   {72, "HandleMessage72"},    {73, "HandleMessage73"},
    {74, "HandleMessage74"},   {75, "HandleMessage75"},    {76, "HandleMessage76"},
    {77, "HandleMessage77"},   {78, "HandleMessage78"},    {79, "HandleMessage79"},
    {80, "HandleMessage80"},   {81, "HandleMessage81"},    {82, "HandleMessage82"},
    {83, "HandleMessage83"},   {84, "HandleMessage84"},    {85, "HandleMessage85"},
    {86, "HandleMessage86"},   {87, "HandleMessage87"},    {88, "HandleMessage88"},
    {89, "HandleMessage89"},   {90, "HandleMessage90"},    {91, "HandleMessage91"},
    {92, "HandleMessage92"},   {93, "HandleSimpleNotice"}, {94, "HandleMessage94"},
    {95, "HandleMessage95"},   {96, "HandleMessage96"},    {97, "HandleMessage97"},
    {98, "HandleMessage98"},   {99, "HandleMessage99"},    {100, "HandleMessage100"},
    {101, "HandleMessage101"}, {102, "HandleMessage102"},  {103, "HandleMessage103"},
    {104, "HandleMessage104"}, {105, "HandleMessage105"},  {106, "HandleMessage106"},
    {107, "HandleMessage107"}, {108, "HandleMessage108"},  {109, "HandleMessage109"},
    {110, "HandleMessage110"}, {111, "HandleMessage111"},  {112, "HandleMessage112"},
    {113, "HandleMessage113"}, {114, "HandleMessage114"},  {115, "HandleMessage115"},
    {116, "HandleMessage116"}, {117, "HandleMessage117"},  {118, "HandleMessage118"},
    {119, "HandleMessage119"}, {120, "HandleMessage120"},  {121, "HandleMessage121"},
    {122, "HandleMessage122"}, {123, "HandleMessage123"},  {124, "HandleMessage124"},
    {125, "HandleMessage125"}, {126, "HandleMessage126"},  {127, "HandleMessage127"},
    {128, "HandleMessage128"}, {129, "HandleMessage129"},  {130, "HandleMessage130"},
    {131, "HandleMessage131"}, {132, "HandleMessage132"},  {133, "HandleMessage133"},
    {134, "HandleMessage134"}, {135, "HandleMessage135"},  {136, "HandleMessage136"},
    {137, "HandleMessage137"},  // the value given back by request 26
    {138, "HandleMessage138"}, {139, "HandleMessage139"},  {140, "HandleMessage140"},
    {141, "HandleMessage141"}, {143, "HandleMessage143"},  {144, "HandleMessage144"},
    {145, "HandleMessage145"}, {147, "HandleMessage147"},  {148, "HandleMessage148"},
    {149, "HandleMessage149"}, {150, "HandleMessage150"},  {152, "HandleMessage152"},
    {153, "HandleMessage153"}, {154, "HandleMessage154"},  {155, "HandleMessage155"},
    {156, "HandleMessage156"}, {157, "HandleMessage157"},  {158, "HandleMessage158"},
    {159, "HandleMessage159"}, {161, "HandleMessage161"},  {162, "HandleMessage162"},
    {164, "HandleMessage164"}, {165, "HandleMessage165"},  {166, "HandleMessage166"},
    {167, "HandleMessage167"}, {168, "HandleMessage168"},  {169, "HandleMessage169"},
    {170, "HandleMessage170"}, {171, "HandleMessage171"},  {172, "HandleMessage172"},
    {173, "HandleMessage173"}, {174, "HandleMessage174"},  {175, "HandleMessage175"},
    {176, "HandleMessage176"}, {177, "HandleMessage177"},  {178, "HandleMessage178"},
    {179, "HandleMessage179"}, {180, "HandleMessage180"},  {181, "HandleMessage181"},
    {182, "HandleMessage182"}, {183, "HandleMessage183"},  {184, "HandleMessage184"},
    {185, "HandleMessage185"}, {186, "HandleMessage186"},  {187, "HandleMessage187"},
    {188, "HandleMessage188"}, {189, "HandleMessage189"},  {190, "HandleMessage190"},
    {191, "HandleMessage191"}, {194, "HandleMessage194"},  {199, "HandleMessage199"},
    {209, "HandleMessage209"}, {252, "HandleMessage252"},  {255, "HandleMessage255"},
};

std::set<int> ListedCodes() {
  std::set<int> codes;
  for (const TCodeRow& row : kCodeTable) codes.insert(row.code);
  return codes;
}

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
  std::set<int> expected = ListedCodes();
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

TEST_F(DispatchTest, EveryRowOfTheCodeTableHasItsHandlerAndNoOtherCodeHasOne) {
  std::set<int> routed, unbuilt;
  for (const TMessageRoute& r : ClientRegistry().Routes())
    (r.Handler ? routed : unbuilt).insert(r.Code);
  for (const TSubRoute& r : ClientRegistry().SubRoutes()) routed.insert(r.Code);
  EXPECT_TRUE(unbuilt.empty()) << "a code routed to no handler";
  for (const TCodeRow& row : kCodeTable)
    EXPECT_TRUE(routed.count(row.code)) << row.code << " " << row.handler << " is not routed";
  // The intimidation's result may start a battle: it has its handler.
  EXPECT_NE(TMessageDispatcher().Handler(127), nullptr);
  // Beside the rows only 151 (by its first byte) and the battle's codes.
  std::set<int> expected = ListedCodes();
  expected.insert(151);
  for (int c : BattleForwardCodes()) expected.insert(c);
  EXPECT_EQ(routed, expected);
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

TEST_F(ErrorLogTest, CodesWithoutARowAreIgnoredSilentlyEvenAtTheEnd) {
  for (uint8_t code : {0, 12, 160, 254}) Receive(code, "x");
  stage_->Tick();
  EXPECT_EQ(stage_->Dispatcher().DroppedCount(), 4u);
  stage_->Dispatcher().LogDroppedCounts();
  for (const auto& e : std::filesystem::directory_iterator(dir_.path() / "log")) {
    std::ifstream in(e.path());
    for (std::string line; std::getline(in, line);)
      EXPECT_TRUE(line.empty()) << e.path().filename() << ": " << line;
  }
}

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
