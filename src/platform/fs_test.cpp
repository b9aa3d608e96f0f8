#include "platform/fs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/file_pieces.h"
#include "platform/missing_folders.h"
#include "tests/support/held_disk.h"
#include "tests/support/temp_dir.h"

namespace {

void Touch(const std::string& path, const std::string& text = "x") {
  ASSERT_TRUE(plat::WriteWholeFile(path, text));
}

TEST(ResolvePath, MatchesEveryComponentWithoutCase) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Pic");
  Touch(dir / "Pic/SceneBG.mrg");
  // Backslashes and any case reach the same file.
  EXPECT_EQ(plat::ResolvePath(dir.str() + "pic\\sceneBG.MRG"), dir / "Pic/SceneBG.mrg");
  EXPECT_EQ(plat::ResolvePath(dir.str() + "PIC/SceneBG.mrg"), dir / "Pic/SceneBG.mrg");
  EXPECT_TRUE(plat::FileExists(dir.str() + "pic\\scenebg.mrg"));
}

TEST(ResolvePath, NewNamesKeepTheSpellingGiven) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "log");
  EXPECT_EQ(plat::ResolvePath(dir.str() + "LOG\\ErrorLog_1.log"), dir / "log/ErrorLog_1.log");
  EXPECT_EQ(plat::ResolvePath(dir.str() + "NewDir\\Sub\\a.txt"), dir / "NewDir/Sub/a.txt");
}

TEST(ResolvePath, ExactMatchWinsOverOtherCase) {
  testsupport::TempDir dir;
  Touch(dir / "Data.dat", "upper");
  Touch(dir / "data.dat", "lower");
  std::string got;
  ASSERT_TRUE(plat::ReadWholeFile(dir.str() + "data.dat", got));
  EXPECT_EQ(got, "lower");
  ASSERT_TRUE(plat::ReadWholeFile(dir.str() + "DATA.dat", got));
  EXPECT_TRUE(got == "upper" || got == "lower");
  // A folder of that name is not an empty file.
  std::filesystem::create_directories(dir.path() / "folder.dat");
  EXPECT_FALSE(plat::ReadWholeFile(dir.str() + "folder.dat", got));
}

// A folder's names are read once while the folder stays as it was; a file
// added or removed since (even by another program, not through these calls)
// is found or missed at once.
TEST(ResolvePath, AFolderThatChangesIsReadAgain) {
  testsupport::TempDir dir;
  const std::filesystem::path pic = dir.path() / "Pic";
  std::filesystem::create_directories(pic);
  // A folder is trusted once its last change is older than a tick of the
  // file times.
  const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
  std::ofstream(pic / "Alpha.mrg") << "a";
  settle();
  EXPECT_EQ(plat::ResolvePath(dir.str() + "PIC\\ALPHA.MRG"), dir / "Pic/Alpha.mrg");
  EXPECT_EQ(plat::ResolvePath(dir.str() + "pic\\beta.mrg"), dir / "Pic/beta.mrg");
  std::ofstream(pic / "Beta.mrg") << "b";
  EXPECT_EQ(plat::ResolvePath(dir.str() + "pic\\beta.mrg"), dir / "Pic/Beta.mrg");
  settle();
  EXPECT_EQ(plat::ResolvePath(dir.str() + "pic\\BETA.mrg"), dir / "Pic/Beta.mrg");
  std::filesystem::remove(pic / "Alpha.mrg");
  EXPECT_EQ(plat::ResolvePath(dir.str() + "pic\\alpha.mrg"), dir / "Pic/alpha.mrg");
  EXPECT_FALSE(plat::FileExists(dir.str() + "pic\\ALPHA.MRG"));
  // Another folder made under the same path is read anew.
  settle();
  EXPECT_EQ(plat::ResolvePath(dir.str() + "pic\\beta.MRG"), dir / "Pic/Beta.mrg");
  std::filesystem::remove_all(pic);
  std::filesystem::create_directories(pic);
  std::ofstream(pic / "Gamma.mrg") << "g";
  EXPECT_EQ(plat::ResolvePath(dir.str() + "Pic\\GAMMA.mrg"), dir / "Pic/Gamma.mrg");
  EXPECT_EQ(plat::ResolvePath(dir.str() + "Pic\\BETA.mrg"), dir / "Pic/BETA.mrg");
}

// Whole, a file reads back as its bytes: empty, shorter than a page, on a
// page's edge and past it, larger than one read; a missing file does not
// read and leaves the string as it was.
TEST(Files, ReadWhole) {
  testsupport::TempDir dir;
  constexpr size_t kPage = 4096;
  for (size_t size :
       {size_t{0}, size_t{1}, kPage - 1, kPage, kPage + 1, 3 * kPage + 7, size_t{200003}}) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + i / 251);
    const std::string path = dir.str() + "f" + std::to_string(size) + ".dat";
    Touch(path, text);
    std::string whole = "old";
    ASSERT_TRUE(plat::ReadWholeFile(path, whole)) << size;
    EXPECT_EQ(whole, text) << size;
  }
  std::string kept = "kept";
  EXPECT_FALSE(plat::ReadWholeFile(dir.str() + "missing.dat", kept));
  EXPECT_EQ(kept, "kept");
}

// The start of a file into the caller's memory: the room asked for knows
// the file's size, and a buffer shorter than the file, as long, longer or
// empty gets the file's first bytes; a missing file, a folder and a pipe do
// not read and are never given room.
TEST(Files, ReadTheStartIntoTheCallersMemory) {
  testsupport::TempDir dir;
  std::string text(200003, '\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 + i / 251);
  const std::string path = dir.str() + "table.dat";
  Touch(path, text);
  for (size_t room :
       {size_t{0}, size_t{1}, size_t{4096}, text.size() - 1, text.size(), text.size() + 100}) {
    std::vector<uint8_t> buffer(room, 0xEE);
    uint64_t asked = 0, size = 0;
    size_t read = 0;
    ASSERT_TRUE(plat::ReadFileStart(
        path,
        [&](uint64_t fileSize) {
          asked = fileSize;
          return std::span<uint8_t>(buffer);
        },
        size, read))
        << room;
    EXPECT_EQ(asked, text.size()) << room;
    EXPECT_EQ(size, text.size()) << room;
    ASSERT_EQ(read, std::min(room, text.size())) << room;
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(read)),
              text.substr(0, read))
        << room;
    // Past the file's end the buffer is left as it was.
    for (size_t i = read; i < room; ++i) ASSERT_EQ(buffer[i], 0xEE) << room << " at " << i;
  }
  std::filesystem::create_directories(dir.path() / "folder.dat");
  const std::string pipe = dir.str() + "pipe.dat";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& name :
       {std::string("missing.dat"), std::string("folder.dat"), std::string("pipe.dat")}) {
    // A pipe would hold the read until a writer came: the answer is awaited
    // a while, and a writer then let in so that the test ends either way.
    auto answer = std::async(std::launch::async, [&] {
      uint64_t size = 1;
      size_t read = 1;
      const bool ok = plat::ReadFileStart(
          dir.str() + name,
          [](uint64_t) {
            ADD_FAILURE() << "room given for no file";
            return std::span<uint8_t>();
          },
          size, read);
      return !ok && size == 0 && read == 0;
    });
    if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << name << " waited for a writer";
      const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    EXPECT_TRUE(answer.get()) << name;
  }
}

// A memo answers as the walk does for paths in a missing folder, awkward
// spellings included, and forgets: a folder made while it lives (CreateDir)
// or after it is found by the next look.
TEST(ResolvePath, AMissingFolderMemoAnswersAsTheWalkDoes) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Data");
  const std::vector<std::string> paths = {
      "data\\Pic\\a.mrg",  "data\\Pic\\b.mrg",    "DATA/Pic/b.mrg",
      "data\\Pic\\",       "data\\Pic\\sub\\\\c", "data\\Pic\\..\\x",
      "data\\Pict\\a.mrg", "data\\Pic",           "data\\pic\\a.mrg"};
  std::vector<std::string> walked;
  for (const std::string& p : paths) walked.push_back(plat::ResolvePath(dir.str() + p));
  {
    plat::MissingFolderMemo memo;
    for (int round = 0; round < 2; ++round)
      for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(plat::ResolvePath(dir.str() + paths[i]), walked[i]) << paths[i];
    EXPECT_FALSE(plat::FileExists(dir.str() + "data\\Pic\\a.mrg"));
    ASSERT_TRUE(plat::CreateDir(dir.str() + "data\\pic"));
    Touch(dir / "Data/pic/a.mrg");
    EXPECT_TRUE(plat::FileExists(dir.str() + "data\\Pic\\a.mrg"));
    EXPECT_FALSE(plat::FileExists(dir.str() + "data\\Pict\\a.mrg"));
    std::filesystem::create_directories(dir.path() / "Data/pict");
    Touch(dir / "Data/pict/a.mrg");
  }
  plat::MissingFolderMemo next;
  EXPECT_TRUE(plat::FileExists(dir.str() + "data\\Pict\\a.mrg"));
}

TEST(Files, CopyDeleteListAndRemove) {
  testsupport::TempDir dir;
  ASSERT_TRUE(plat::CreateDir(dir / "a"));
  Touch(dir / "a/one.txt", "1");
  EXPECT_TRUE(plat::CopyFileTo(dir / "a/one.txt", dir / "a/two.txt", false));
  EXPECT_FALSE(plat::CopyFileTo(dir / "a/one.txt", dir / "a/two.txt", true));
  auto names = plat::ListDir(dir / "A");
  EXPECT_EQ(names.size(), 2u);
  EXPECT_FALSE(plat::RemoveDir(dir / "a"));  // not empty
  EXPECT_TRUE(plat::DeleteFileAt(dir / "a/ONE.txt"));
  EXPECT_TRUE(plat::DeleteFileAt(dir / "a/two.txt"));
  EXPECT_TRUE(plat::RemoveDir(dir / "a"));
  EXPECT_FALSE(plat::DirectoryExists(dir / "a"));
  EXPECT_EQ(plat::FileSize(dir / "missing"), -1);
}

TEST(Files, CopyOfAMissingFileFailsAndCreatesNothing) {
  testsupport::TempDir dir;
  EXPECT_FALSE(plat::CopyFileTo(dir / "nope", dir / "dst", false));
  EXPECT_FALSE(plat::FileExists(dir / "dst"));
}

std::string OnDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "(none)";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save made during a frame returns while its file is still being
// flushed to the disk; until then every read of the program sees what the
// save wrote, the last save of a path winning, and a flush leaves the last
// content on the disk with no temporary file beside it.
TEST(FileWritesSoon, ReturnBeforeTheDiskAndReadBackWhatWaits) {
  testsupport::TempDir dir;
  const std::string path = dir / "prlfile/Btn7.prl";
  ASSERT_TRUE(plat::CreateDir(dir / "prlfile"));
  Touch(path, "old");
  {
    testsupport::HeldDisk disk;
    plat::WriteWholeFileSoon(path, "first");
    ASSERT_TRUE(disk.Entered()) << "the sync runs on the writer thread";
    // The first write is under way (held in its sync), the next ones wait.
    plat::WriteWholeFileSoon(path, "second!");
    plat::WriteWholeFileSoon(dir / "prlfile/new.prl", "fresh");
    EXPECT_EQ(OnDisk(path), "old");
    EXPECT_EQ(OnDisk(dir / "prlfile/new.prl"), "(none)");
    std::string got;
    ASSERT_TRUE(plat::ReadWholeFile(dir.str() + "PRLFILE\\btn7.prl", got));
    EXPECT_EQ(got, "second!");
    EXPECT_EQ(plat::FileSize(path), 7);
    EXPECT_TRUE(plat::FileExists(dir / "prlfile/new.prl"));
    uint8_t start[3] = {};
    uint64_t size = 0;
    size_t read = 0;
    ASSERT_TRUE(plat::ReadFileStart(
        dir / "prlfile/new.prl", [&](uint64_t) { return std::span<uint8_t>(start, 3); }, size,
        read));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(start), read), "fre");
    disk.Release();
    plat::FlushFileWrites();
    EXPECT_EQ(OnDisk(path), "second!");
    EXPECT_EQ(OnDisk(dir / "prlfile/new.prl"), "fresh");
  }
  auto names = plat::ListDir(dir / "prlfile");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Btn7.prl", "new.prl"}));
}

// A delete or a plain write of a path with a save still to come happens
// after it: the file does not come back, and the plain write's content
// stays.
TEST(FileWritesSoon, DeleteAndPlainWriteComeAfterASaveStillToCome) {
  testsupport::TempDir dir;
  testsupport::HeldDisk disk;
  plat::WriteWholeFileSoon(dir / "held.dat", "held");
  ASSERT_TRUE(disk.Entered());
  plat::WriteWholeFileSoon(dir / "gone.dat", "never");
  EXPECT_TRUE(plat::DeleteFileAt(dir / "gone.dat"));
  EXPECT_FALSE(plat::FileExists(dir / "gone.dat"));
  plat::WriteWholeFileSoon(dir / "plain.dat", "from the save");
  ASSERT_TRUE(plat::WriteWholeFile(dir / "plain.dat", "written plainly"));
  disk.Release();
  plat::FlushFileWrites();
  EXPECT_EQ(OnDisk(dir / "gone.dat"), "(none)");
  EXPECT_EQ(OnDisk(dir / "plain.dat"), "written plainly");
  EXPECT_EQ(OnDisk(dir / "held.dat"), "held");
}

// A save that fails on the writer thread is told to the failure logger on
// the program's own thread, once, and the old file stays whole.
TEST(FileWritesSoon, AFailedSaveIsLoggedOnTheProgramsThread) {
  testsupport::TempDir dir;
  Touch(dir / "kept.dat", "kept");
  std::vector<std::pair<std::string, std::thread::id>> told;
  plat::SetFileWriteFailureLogger(
      [&](const std::string& path) { told.emplace_back(path, std::this_thread::get_id()); });
  plat::SetFileSyncForTest([](int) { return -1; });
  plat::WriteWholeFileSoon(dir / "kept.dat", "new");
  plat::FlushFileWrites();
  plat::FlushFileWrites();
  plat::SetFileSyncForTest(nullptr);
  plat::SetFileWriteFailureLogger({});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, dir / "kept.dat");
  EXPECT_EQ(told[0].second, std::this_thread::get_id());
  EXPECT_EQ(OnDisk(dir / "kept.dat"), "kept");
  EXPECT_EQ(plat::ListDir(dir.str()).size(), 1u) << "no temporary file left";
}

// A save that names its own failure has it told in its place of the
// logger's line; of two saves of a path waiting together, the one that is
// written tells. A failure is told within the frame it is found in, without
// a later save or a flush.
TEST(FileWritesSoon, AFailureIsToldByTheSaveThatWasWritten) {
  testsupport::TempDir dir;
  std::vector<std::string> told;
  plat::SetFileWriteFailureLogger([&](const std::string& path) { told.push_back("logger " + path); });
  {
    testsupport::HeldDisk held;
    plat::WriteWholeFileSoon(dir / "a.dat", "held");
    ASSERT_TRUE(held.Entered());
    plat::WriteWholeFileSoon(dir / "b.dat", "1", [&] { told.push_back("first b"); });
    plat::WriteWholeFileSoon(dir / "b.dat", "2", [&] { told.push_back("second b"); });
    plat::SetFileSyncForTest([](int) { return -1; });
    held.Release();
    plat::FlushFileWrites();
  }
  EXPECT_EQ(told, std::vector<std::string>{"second b"}) << "a.dat's sync was the held one";

  told.clear();
  plat::SetFileSyncForTest([](int) { return -1; });
  plat::WriteWholeFileSoon(dir / "c.dat", "x");
  for (int i = 0; i < 1000 && told.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    plat::ReportFileWriteFailures();
  }
  plat::FlushFileWrites();
  plat::SetFileSyncForTest(nullptr);
  plat::SetFileWriteFailureLogger({});
  EXPECT_EQ(told, std::vector<std::string>{"logger " + (dir / "c.dat")});
}

}  // namespace
