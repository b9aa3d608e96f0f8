// "SERVER.INI" of the sample names the test server's address, and the
// client's reading of the file finds that name by the address.
#include "sampledata/server_ini_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "net/gm_prison_log.h"
#include "platform/codepage.h"
#include "platform/fs.h"

TEST(ServerIniWriter, TheTestServerFirstThenTwoOthers) {
  const std::string dir = (std::filesystem::temp_directory_path() / "qel_server_ini_test").string();
  std::filesystem::create_directories(dir);
  sampledata::WriteServerIni(dir);
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(dir + "/SERVER.INI", text));
  EXPECT_EQ(text, plat::Utf8ToGbk("本地测试服") + "*127.0.0.1*\r\n" + plat::Utf8ToGbk("东海服") +
                      "*10.0.0.2*\r\n" + plat::Utf8ToGbk("西域服") + "*10.0.0.3*\r\n");
  EXPECT_EQ(ServerNameForAddress(text, "127.0.0.1"), plat::Utf8ToGbk("本地测试服"));
  EXPECT_EQ(ServerNameForAddress(text, "10.0.0.3"), plat::Utf8ToGbk("西域服"));
  std::filesystem::remove_all(dir);
}
