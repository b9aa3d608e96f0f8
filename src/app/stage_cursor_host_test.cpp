// What the cursor's work steps send in the running client: the life-skill
// work report goes out with the cursor's work kind and item.
#include "app/stage_cursor_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class StageCursorHostTest : public GameStageFixture {};

// The request 160/32 bodies since the last call: kind, step, the three tool
// values and the item byte (the serial and check byte left out).
std::vector<std::string> WorkReports(const std::vector<std::string>& sent) {
  std::vector<std::string> out;
  for (const std::string& b : sent)
    if (b.size() == 2 + 4 + 2 + 6 + 1 + 1 && static_cast<uint8_t>(b[0]) == 160 &&
        static_cast<uint8_t>(b[1]) == 32)
      out.push_back(b.substr(6, 9));
  return out;
}

// The server's stop of a resource work the cursor was running (message 130,
// state 3, then 0) starts it again, and the start is reported to the server.
TEST_F(StageCursorHostTest, ResourceWorkTheServerStoppedStartsAgainAndIsReported) {
  ASSERT_NE(qel_Cursor, nullptr);
  qel_Role1->FWorkMode = 0;
  qel_Cursor->WorkKind = 4;  // resource work: no tool in hand is sent
  qel_Cursor->WorkItem = 7;
  qel_Cursor->WorkState = 1;
  Dispatch(130, Bytes().u32(kOwnId).u8(3).u8(0).s);
  EXPECT_EQ(qel_Cursor->WorkState, 2);
  Sent();
  Dispatch(130, Bytes().u32(kOwnId).u8(0).u8(0).s);
  EXPECT_EQ(WorkReports(Sent()),
            std::vector<std::string>{Bytes().u8(4).u8(1).u16(0).u16(0).u16(0).u8(7).s});
  EXPECT_EQ(qel_Cursor->WorkState, 1);
  qel_Cursor->Reset();
  qel_Cursor->WorkKind = 0;
  qel_Cursor->WorkItem = 0;
  qel_Cursor->WorkState = 0;
}

}  // namespace
