#include "foundation/files/resource_paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/fs.h"
#include "tests/support/temp_dir.h"

namespace {

class ResourcePathsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    plat::SetExeFolderForTest("");
    qel_SharePath.clear();
    qel_VevivPath.clear();
  }
};

TEST_F(ResourcePathsTest, PathsFromTheExecutableFolder) {
  struct Case {
    const char* exeFolder;
    const char* share;
    const char* veviv;
  };
  const Case cases[] = {
      // Cut at the first "VEVIV", without regard to case, dropping what follows.
      {"D:\\Play\\VeviV\\Bin\\", "D:\\Play\\share\\", "D:\\Play\\veviv\\"},
      {"C:\\Game\\VEVIV\\", "C:\\Game\\share\\", "C:\\Game\\veviv\\"},
      {"D:\\Play\\", "D:\\Play\\", "D:\\Play\\"},
      // Also inside a longer folder name; the base keeps its spelling.
      {"/opt/Old/myveviv2/x/", "/opt/Old/myshare/", "/opt/Old/myveviv/"},
      {"/home/u/Game/veviv/", "/home/u/Game/share/", "/home/u/Game/veviv/"},
      {"/usr/games/qel/", "/usr/games/qel/", "/usr/games/qel/"},
  };
  for (const Case& c : cases) {
    plat::SetExeFolderForTest(c.exeFolder);
    InitResourcePaths();
    EXPECT_EQ(qel_SharePath, c.share) << c.exeFolder;
    EXPECT_EQ(qel_VevivPath, c.veviv) << c.exeFolder;
  }
}

class MigrationTest : public ResourcePathsTest {
 protected:
  void SetUp() override {
    plat::CreateDir(dir / "VEVIV");
    plat::SetExeFolderForTest(dir / "VEVIV/");
    InitResourcePaths();
    ASSERT_EQ(qel_SharePath, dir / "share/");
    ASSERT_EQ(qel_VevivPath, dir / "veviv/");
  }
  void Put(const std::string& path, const std::string& data) {
    ASSERT_TRUE(plat::WriteWholeFile(dir / path, data)) << path;
  }
  std::string Get(const std::string& path) {
    std::string data;
    return plat::ReadWholeFile(dir / path, data) ? data : "<missing>";
  }
  testsupport::TempDir dir;
};

TEST_F(MigrationTest, MovesEachResourceFolderAndReplacesExistingFiles) {
  // The executable's folder is "VEVIV"; the resolver finds it for "veviv".
  plat::CreateDir(dir / "share");
  plat::CreateDir(dir / "share/pic");
  plat::CreateDir(dir / "VEVIV/pic");
  plat::CreateDir(dir / "VEVIV/Sound");
  plat::CreateDir(dir / "VEVIV/other");
  Put("share/pic/menu.mrg", "old");
  Put("VEVIV/pic/menu.mrg", "new");
  Put("VEVIV/pic/.hidden", "h");
  Put("VEVIV/Sound/hit.wav", "wav");
  Put("VEVIV/other/keep.txt", "k");
  Put("VEVIV/server.ini", "ini");

  MigrateResourceFolders();

  EXPECT_EQ(Get("share/pic/menu.mrg"), "new");
  EXPECT_EQ(Get("share/pic/.hidden"), "h");
  // The share folder for "sound" did not exist: it is made.
  EXPECT_EQ(Get("share/sound/hit.wav"), "wav");
  EXPECT_FALSE(plat::DirectoryExists(dir / "VEVIV/pic"));
  EXPECT_FALSE(plat::DirectoryExists(dir / "VEVIV/Sound"));
  // Not a resource folder, and the installation's own files stay.
  EXPECT_EQ(Get("VEVIV/other/keep.txt"), "k");
  EXPECT_EQ(Get("VEVIV/server.ini"), "ini");
}

TEST_F(MigrationTest, ShortNamesAndSubfoldersStayAndKeepTheFolder) {
  plat::CreateDir(dir / "VEVIV/pic");
  plat::CreateDir(dir / "VEVIV/dat");
  plat::CreateDir(dir / "VEVIV/dat/sub");
  Put("VEVIV/pic/ab", "two");
  Put("VEVIV/pic/abc", "three");
  Put("VEVIV/dat/sub/inner.dat", "i");
  Put("VEVIV/dat/top.dat", "t");

  MigrateResourceFolders();

  EXPECT_EQ(Get("VEVIV/pic/ab"), "two");
  EXPECT_EQ(Get("VEVIV/pic/abc"), "<missing>");
  EXPECT_EQ(Get("share/pic/abc"), "three");
  EXPECT_TRUE(plat::DirectoryExists(dir / "VEVIV/pic"));
  EXPECT_EQ(Get("VEVIV/dat/sub/inner.dat"), "i");
  EXPECT_EQ(Get("share/dat/top.dat"), "t");
  EXPECT_FALSE(plat::DirectoryExists(dir / "share/dat/sub"));
  EXPECT_TRUE(plat::DirectoryExists(dir / "VEVIV/dat"));
}

TEST_F(MigrationTest, FileWhoseCopyFailsIsNotLost) {
  plat::CreateDir(dir / "VEVIV/font");
  Put("VEVIV/font/song.fnt", "glyphs");
  // The share folder is a file, so nothing can be made or copied under it.
  Put("share", "not a folder");

  MigrateResourceFolders();

  EXPECT_EQ(Get("VEVIV/font/song.fnt"), "glyphs");
  EXPECT_TRUE(plat::DirectoryExists(dir / "VEVIV/font"));
}

TEST_F(MigrationTest, NothingMovesOutsideASplitInstallation) {
  plat::CreateDir(dir / "Play");
  plat::CreateDir(dir / "Play/pic");
  Put("Play/pic/menu.mrg", "m");
  plat::SetExeFolderForTest(dir / "Play/");
  InitResourcePaths();
  EXPECT_EQ(qel_SharePath, qel_VevivPath);

  MigrateResourceFolders();

  EXPECT_EQ(Get("Play/pic/menu.mrg"), "m");
}

}  // namespace
