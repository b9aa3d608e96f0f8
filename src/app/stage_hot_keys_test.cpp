// The F12 key of the game stage as a tester meets it: a game master's F12
// reads the tuning file "setting\Setting.ini" again before the assistant
// panel is toggled; anyone else's only toggles the panel.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/files/f_ini_unit.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "world/role/role.h"

namespace {

class TuningFileOnStage : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The tuning file lies beside the program, in the working folder.
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    ClearSettingIniValues();
    plat::CreateDir(dir_.str() + "setting");
  }
  void TearDown() override {
    ClearSettingIniValues();
    std::filesystem::current_path(cwd_);
    if (qel_Role1) qel_Role1->FGmFlag = 0;
    GameStageFixture::TearDown();
  }
  void PressF12() {
    uint16_t key = 123;
    qel_MenuHandler->KeyDown(key, 0);
  }
  void WriteTuning(const std::string& text) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "setting/Setting.ini", text));
  }
  std::filesystem::path cwd_;
};

TEST_F(TuningFileOnStage, AGameMastersF12ReadsTheFileAgainAndAMissingFileKeepsTheValues) {
  WriteTuning("[KongFuId]\r\nTest_KongFuId=5\r\n[SpWugon]\r\nSp_Wugon_Open=1\r\n"
              "Sp_Wugon_ProcessTime=30\r\n");
  PressF12();
  EXPECT_EQ(Test_KongFuId, 0);  // not a game master: the file is not read
  EXPECT_EQ(Sp_Wugon_Open, 0);

  qel_Role1->FGmFlag = 1;
  PressF12();
  EXPECT_EQ(Test_KongFuId, 5);
  EXPECT_EQ(Sp_Wugon_Open, 1);
  EXPECT_EQ(Sp_Wugon_ProcessTime, 30000);

  // A changed file overwrites what it holds; a removed one changes nothing.
  WriteTuning("[KongFuId]\r\nTest_KongFuId=9\r\n");
  PressF12();
  EXPECT_EQ(Test_KongFuId, 9);
  EXPECT_EQ(Sp_Wugon_Open, 0);  // the key is gone: its default
  plat::DeleteFileAt(dir_.str() + "setting/Setting.ini");
  PressF12();
  EXPECT_EQ(Test_KongFuId, 9);
}

}  // namespace
