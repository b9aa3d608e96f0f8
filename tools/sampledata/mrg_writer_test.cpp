#include "sampledata/mrg_writer.h"

#include <filesystem>
#include <stdexcept>

#include "sampledata/ui_picture_writers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

TEST(MrgWriterTest, LaysOutTheArchiveByteForByte) {
  // Names sorted without regard to case, each ended by CR LF; data in name
  // order; each cursor at its entry's first byte; spare byte 0.
  const std::string expected = Bytes({
      0x02, 0x00, 0x00, 0x00,                          // N
      0x0E, 0x00, 0x00, 0x00,                          // L = 14
      0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // "A.bin": size 3, offset 0
      0x30, 0x00, 0x00, 0x00, 0x00,                    // cursor 48, spare
      0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,  // "b.txt": size 2, offset 3
      0x33, 0x00, 0x00, 0x00, 0x00,                    // cursor 51, spare
      'A',  '.',  'b',  'i',  'n',  '\r', '\n',        //
      'b',  '.',  't',  'x',  't',  '\r', '\n',        //
      '1',  '2',  '3',  'X',  'Y',                     // data area at 48
  });
  EXPECT_EQ(sampledata::BuildMrg({{"b.txt", "XY"}, {"A.bin", "123"}}), expected);
}

TEST(MrgWriterTest, EmptyArchiveIsEightZeroBytes) {
  EXPECT_EQ(sampledata::BuildMrg({}), std::string(8, '\0'));
}

TEST(MrgWriterTest, KeepsTheGivenOrderWhenAsked) {
  const std::string bytes =
      sampledata::BuildMrg({{"b", "1"}, {"a", "2"}}, sampledata::MrgNameOrder::kAsGiven);
  EXPECT_EQ(bytes.substr(8 + 26, 6), "b\r\na\r\n");
  EXPECT_EQ(bytes.substr(8 + 26 + 6), "12");
}

// The client refuses a whole archive that holds a name twice (in any case),
// so the sample pictures' writer stops rather than write one.
TEST(MrgWriterTest, ThePicturesWriterRefusesAPictureNameGivenTwice) {
  testsupport::TempDir dir;
  const std::string path = (dir.path() / "menu.mrg").string();
  EXPECT_THROW(sampledata::WriteUiPicArchive(
                   path, {sampledata::SolidPicture("add003", 2, 2, 1),
                          sampledata::SolidPicture("btn1", 2, 2, 1),
                          sampledata::SolidPicture("ADD003", 2, 2, 1)}),
               std::logic_error);
  EXPECT_FALSE(std::filesystem::exists(path));
  sampledata::WriteUiPicArchive(path, {sampledata::SolidPicture("add003", 2, 2, 1),
                                       sampledata::SolidPicture("add004", 2, 2, 1)});
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
