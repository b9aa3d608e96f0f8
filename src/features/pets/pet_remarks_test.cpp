// Message 183 sub-code 32 through the stage's dispatcher: the active pet
// says the remark of the sample file at row x 11 + column; an empty slot
// gives the name alone, an index past the table nothing, and a missing
// file empty remarks.
#include "features/pets/pet_remarks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/pet_remarks_writer.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

class RemarkLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class PetRemarks : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &log_;
    ForgetPetRemarks();
    qel_Role1->FPets[1].State = 2;
    qel_Role1->FPets[1].Name.Assign("Mimi");
    qel_Role1->FPetIndex = 1;
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    ForgetPetRemarks();
    GameStageFixture::TearDown();
  }
  RemarkLog log_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(PetRemarks, TheActivePetSaysTheRemarkOfItsRowAndColumn) {
  // The data folder of the sample data, which its other files create.
  std::filesystem::create_directories(qel_SharePath + "Dat");
  sampledata::WritePetRemarks(qel_SharePath);
  const struct {
    uint8_t row, column;
    std::vector<std::string> lines;
  } cases[] = {
      {0, 0, {"Mimi" + plat::Utf8ToGbk("在旁边安静地看着，一脸惹人疼爱的样子")}},
      {3, 0, {"Mimi" + plat::Utf8ToGbk("敲了敲某个石块，没想到掉下了一块矿石O_o")}},
      {14, 4, {"Mimi" + plat::Utf8ToGbk("呼噜呼噜……")}},  // the last entry, 158
      {0, 5, {"Mimi"}},                                    // an empty slot
      {14, 5, {}},                                         // 159: past the table
      {255, 255, {}},
  };
  for (const auto& c : cases) {
    log_.lines.clear();
    Dispatch(183, Bytes().u8(32).u8(c.row).u8(c.column).s);
    EXPECT_EQ(log_.lines, c.lines) << int(c.row) << "," << int(c.column);
  }
  EXPECT_THROW(Dispatch(183, Bytes().u8(32).u8(1).s), ERangeError);
}

TEST_F(PetRemarks, AMissingFileGivesEmptyRemarks) {
  std::string text;
  EXPECT_TRUE(PetRemark(0, 0, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(PetRemark(14, 5, text));
}

}  // namespace
