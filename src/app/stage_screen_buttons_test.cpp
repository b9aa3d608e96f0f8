// The game stage's two quick buttons and their positions file, and the
// server list check at the end of the stage entry.
#include "app/stage_screen_buttons.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/effects/npc_service_world.h"
#include "tests/support/bytes.h"
#include "tests/support/held_disk.h"

namespace {

using testsupport::Bytes;

class ScreenButtonsTest : public GameStageFixture {
 protected:
  std::string File() const {
    std::string bytes;
    plat::ReadWholeFile(ScreenButtonFilePath(kOwnId), bytes);
    return bytes;
  }
  static void ExpectAt(const Tqel_DragButton* b, int32_t left, int32_t top) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Left, left);
    EXPECT_EQ(b->Top, top);
  }
};

TEST_F(ScreenButtonsTest, TheFirstStartWritesTheDefaultsAndADragIsKept) {
  const auto b = ScreenButtons();
  ExpectAt(b[0], 660, 5);
  ExpectAt(b[1], 710, 5);
  EXPECT_TRUE(b[0]->Visible);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(b[1]));
  // Two records: i32 Left, i32 Top, little-endian, first button first.
  EXPECT_EQ(File(), Bytes().u32(660).u32(5).u32(710).u32(5).s);

  // The second button dragged with its centre to (100, 300) and let go.
  b[1]->MouseDown(TShiftState{}, 730, 20);
  b[1]->MouseDrag(TShiftState{}, 100, 300);
  b[1]->MouseUp(TShiftState{}, 100, 300);
  EXPECT_EQ(File(), Bytes().u32(660).u32(5).u32(78).u32(278).s);

  // The next start puts it there again.
  EnterGame();  // the next start of the same character
  ExpectAt(ScreenButtons()[0], 660, 5);
  ExpectAt(ScreenButtons()[1], 78, 278);
}

// The entry's save of the defaults and a drop's save never wait for the
// disk: both return while the first file is still being flushed, and the
// next start reads the places the drop saved.
TEST_F(ScreenButtonsTest, TheSavesReturnBeforeTheDiskAndTheNextStartReadsThem) {
  ASSERT_TRUE(plat::DeleteFileAt(ScreenButtonFilePath(kOwnId)));
  testsupport::HeldDisk disk;
  EnterGame();  // no file: the defaults are saved
  ASSERT_TRUE(disk.Entered());
  Tqel_DragButton* b = ScreenButtons()[0];
  b->MouseDown(TShiftState{}, 680, 20);
  b->MouseDrag(TShiftState{}, 300, 200);
  b->MouseUp(TShiftState{}, 300, 200);
  EnterGame();
  ExpectAt(ScreenButtons()[0], 278, 178);
  disk.Release();
  plat::FlushFileWrites();
  std::ifstream in(plat::ResolvePath(ScreenButtonFilePath(kOwnId)), std::ios::binary);
  const std::string onDisk{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(onDisk, Bytes().u32(278).u32(178).u32(710).u32(5).s);
}

TEST_F(ScreenButtonsTest, AFileOfOtherLengthsMovesOnlyTheButtonsItHoldsWhole) {
  struct Case {
    const char* what;
    std::string file;
    int32_t left0, top0, left1, top1;
  };
  for (const Case& c : {
           Case{"one record", Bytes().u32(10).u32(20).s, 10, 20, 710, 5},
           Case{"a record and a half", Bytes().u32(10).u32(20).u32(30).s, 10, 20, 710, 5},
           Case{"three records", Bytes().u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).s, 1, 2, 3, 4},
           Case{"negative places", Bytes().u32(static_cast<uint32_t>(-4)).u32(0).s, -4, 0, 710, 5},
           Case{"empty", std::string(), 660, 5, 710, 5},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plat::WriteWholeFile(ScreenButtonFilePath(kOwnId), c.file));
    EnterGame();  // the next start of the same character
    ExpectAt(ScreenButtons()[0], c.left0, c.top0);
    ExpectAt(ScreenButtons()[1], c.left1, c.top1);
    // An existing file is read, never written over at the start.
    EXPECT_EQ(File(), c.file);
  }
}

TEST_F(ScreenButtonsTest, TheFirstButtonOpensTheItemMallAndTheSecondNothing) {
  NpcServiceWorld().Unbuilt.clear();
  const auto b = ScreenButtons();
  b[1]->MouseDown(TShiftState{}, 720, 10);
  b[1]->MouseUp(TShiftState{}, 720, 10);
  EXPECT_TRUE(NpcServiceWorld().Unbuilt.empty());
  Sent();
  b[0]->MouseDown(TShiftState{}, 670, 10);
  b[0]->MouseUp(TShiftState{}, 670, 10);
  EXPECT_TRUE(NpcServiceWorld().Unbuilt.empty());
  // Without its catalogue the mall asks the server for it first.
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(193).u8(6).u8(2).s});
  // A click is no drag: the file keeps the defaults.
  EXPECT_EQ(File(), Bytes().u32(660).u32(5).u32(710).u32(5).s);
}

// The check is the entry's last step: its failure goes to the error log
// through the stage's guard, with no word to the player, and the stage
// built before it runs.
TEST_F(ScreenButtonsTest, AMissingServerListEndsTheEntryAtItsLastStepInTheErrorLog) {
  testing::internal::CaptureStderr();
  EnterGame();
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("server.ini"), std::string::npos)
      << "the list is there";
  ASSERT_TRUE(plat::DeleteFileAt(dir_.str() + "server.ini"));
  testing::internal::CaptureStderr();
  EnterGame();  // the next start of the same character
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("stage build: server list: "), std::string::npos) << log;
  EXPECT_NE(log.find("server.ini cannot be read"), std::string::npos) << log;
  EXPECT_TRUE(Notices().empty());
  // Everything before the check was built and the stage runs.
  EXPECT_NE(ScreenButtons()[0], nullptr);
  stage_->Tick();
  EXPECT_EQ(stage_->Stage(), kStageGame);
}

}  // namespace
