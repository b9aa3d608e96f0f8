// The second level of message handling as the frame runs it: every family
// message is taken off the queue in the same frame, a short or empty body
// ends only its own message with one error line, an unknown sub-code does
// nothing, and the family codes wait for the game stage.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/message_dispatcher.h"
#include "foundation/files/resource_paths.h"
#include "gui/client_registry.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/temp_dir.h"
#include "windows/hud/control_form.h"

namespace {

using testsupport::Bytes;

class FamilyDispatch : public GameStageFixture {
 protected:
  void Queue(int code, const std::string& body) {
    qel_Commute->FRecvCodes.push_back(code);
    qel_Commute->FRecvBodies.push_back(body);
  }
  // Runs one frame and gives back the error lines it wrote.
  std::vector<std::string> Frame() {
    testing::internal::CaptureStderr();
    stage_->Tick();
    const std::string text = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (line.rfind("[Error] message ", 0) == 0) lines.push_back(line);
      at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
  }
};

TEST_F(FamilyDispatch, BadFamilyMessagesEndAloneAndTheValidOneIsHandledInTheSameFrame) {
  Queue(169, "");                        // empty: the sub-code is missing
  Queue(169, Bytes().u8(102).u8(9).s);   // short: the counter's second byte
  Queue(169, Bytes().u8(250).u8(1).s);   // a sub-code nobody routes
  Queue(169, Bytes().u8(47).u8(1).s);    // valid: the first low-cost switch on
  Queue(169, Bytes().u8(102).u8(44).u8(1).s);
  const std::vector<std::string> errors = Frame();
  EXPECT_EQ(qel_Commute->ReceivedCount(), 0u);
  EXPECT_EQ(stage_->FLowCostFlag1, 1);
  EXPECT_EQ(qel_ControlForm->FEventCount, 300);
  // The failures of one code within a minute write one line (the repeats
  // are counted), none for the unknown sub-code.
  ASSERT_EQ(errors.size(), 1u);
  for (const std::string& line : errors) EXPECT_NE(line.find("message 169"), std::string::npos);
}

TEST_F(FamilyDispatch, EveryRoutedFamilyDropsAnEmptyBodyAndAnUnknownSubCodeQuietly) {
  std::map<int, std::set<int>> routed;
  for (const TSubRoute& r : ClientRegistry().SubRoutes())
    for (int b = r.First; b <= r.Last; ++b) routed[r.Code].insert(b);
  ASSERT_FALSE(routed.empty());
  Frame();  // the stage's own first-frame requests
  Sent();
  for (const auto& [code, subs] : routed) {
    int unknown = -1;
    for (int b = 255; b >= 0 && unknown < 0; --b)
      if (!subs.count(b)) unknown = b;
    Queue(code, "");
    if (unknown >= 0) Queue(code, std::string(1, static_cast<char>(unknown)) + "xyz");
    Queue(169, Bytes().u8(47).u8(stage_->FLowCostFlag1 ? 2 : 1).s);
    const uint8_t before = stage_->FLowCostFlag1;
    const std::vector<std::string> errors = Frame();
    EXPECT_EQ(errors.size(), 1u) << "code " << code;
    EXPECT_NE(stage_->FLowCostFlag1, before) << "the message after code " << code;
    EXPECT_TRUE(Sent().empty()) << "code " << code << " answered a bad message";
  }
}

TEST(FamilyRoutes, TheCompetitionFamilyIsRoutedBySubCodeOnly) {
  const TClientRegistry& registry = ClientRegistry();
  for (const TMessageRoute& r : registry.Routes())
    EXPECT_NE(r.Code, 169) << r.Name << " routes the whole competition family";
  std::map<int, int> claims;
  for (const TSubRoute& r : registry.SubRoutes())
    if (r.Code == 169)
      for (int b = r.First; b <= r.Last; ++b) ++claims[b];
  for (int sub : {1, 2, 47, 100, 102, 103, 113, 151, 186, 195, 211}) EXPECT_EQ(claims[sub], 1) << sub;
  int shipList = 0;
  for (const TSubRoute& r : registry.SubRoutes())
    shipList += r.Code == 186 && r.First <= 107 && r.Last >= 107;
  EXPECT_EQ(shipList, 1);
}

// Before the game stage the family codes are not handled at all.
TEST(FamilyOutsideTheGame, FamilyMessagesWaitForTheGameStage) {
  testsupport::TempDir dir;
  qel_SharePath = dir.str();
  qel_VevivPath = dir.str();
  Tqel_StageCtrl stage;
  ASSERT_NE(stage.Stage(), kStageGame);
  ASSERT_NE(qel_Commute, nullptr);
  for (const std::string& body : {std::string(), Bytes().u8(47).u8(1).s}) {
    qel_Commute->FRecvCodes.push_back(169);
    qel_Commute->FRecvBodies.push_back(body);
  }
  testing::internal::CaptureStderr();
  stage.Tick();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(qel_Commute->ReceivedCount(), 0u);
  EXPECT_EQ(stage.FLowCostFlag1, 0);
  EXPECT_EQ(log.find("[Error] message"), std::string::npos) << "the empty body was not even read";
}

}  // namespace
