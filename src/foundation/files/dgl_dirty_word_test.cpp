#include "foundation/files/dgl_dirty_word.h"

#include <gtest/gtest.h>

#include "foundation/files/scrambled_line.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/scrambled_text_writer.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ScrambledLine, FileBytesAndRoundTrip) {
  // The writer's bytes for "ab": each byte combined with the key 0x1B.
  EXPECT_EQ(sampledata::ScrambleLine("ab"), "\x7A\x79");
  EXPECT_EQ(DecodeScrambledLine("\x7A\x79"), "ab");
  EXPECT_EQ(DecodeScrambledLine(""), "");
  // No printable or GBK byte scrambles into a line end.
  for (int b = 0x20; b <= 0xFE; ++b) {
    const std::string s = sampledata::ScrambleLine(std::string(1, static_cast<char>(b)));
    EXPECT_NE(s, "\n");
    EXPECT_NE(s, "\r");
  }
}

TEST(DirtyWord, EmptyListAllowsEverything) {
  DGL_DirtyWord filter;
  EXPECT_FALSE(filter.ContainsDirtyWord("anything"));
  EXPECT_FALSE(filter.ContainsDirtyWord(""));
  EXPECT_EQ(filter.WordCount(), 0);
  EXPECT_TRUE(filter.LoadFromFile("/nonexistent/DirtyWord.Dat"));
  EXPECT_EQ(filter.WordCount(), 0);
}

TEST(DirtyWord, LoadsWordsInFileOrder) {
  testsupport::TempDir dir;
  const std::string path = dir / "DirtyWord.Dat";
  const std::string bad = plat::Utf8ToGbk("混蛋");
  sampledata::WriteDirtyWordFile(path, {bad, "", "Fuck"});
  DGL_DirtyWord filter;
  EXPECT_TRUE(filter.LoadFromFile(path));
  ASSERT_EQ(filter.WordCount(), 3);
  EXPECT_EQ(filter.WordAt(0), bad);
  EXPECT_EQ(filter.WordAt(1), "");
  EXPECT_EQ(filter.WordAt(2), "Fuck");
  EXPECT_EQ(filter.WordAt(3), "");
  EXPECT_EQ(filter.WordAt(-1), "");
  // Start, middle and end; exact to the byte and to case.
  EXPECT_TRUE(filter.ContainsDirtyWord(bad + "abc"));
  EXPECT_TRUE(filter.ContainsDirtyWord("x" + bad + "y"));
  EXPECT_TRUE(filter.ContainsDirtyWord("xy" + bad));
  EXPECT_TRUE(filter.ContainsDirtyWord("oh Fuck"));
  EXPECT_FALSE(filter.ContainsDirtyWord("oh fuck"));
  EXPECT_FALSE(filter.ContainsDirtyWord(plat::Utf8ToGbk("好人")));
}

TEST(DirtyWord, LineFeedsAloneAndAMissingLastLineEnd) {
  DGL_DirtyWord filter;
  const std::string text = sampledata::ScrambleLine("one") + "\n" + sampledata::ScrambleLine("two");
  EXPECT_TRUE(filter.LoadFromText(text, "mem"));
  ASSERT_EQ(filter.WordCount(), 2);
  EXPECT_EQ(filter.WordAt(1), "two");
}

TEST(DirtyWord, WordMatchesAcrossTwoCharacters) {
  // "\xBA\xC3\xC8\xCB" is two characters; the word is the first one's trail
  // byte and the second one's lead byte.
  DGL_DirtyWord filter;
  filter.LoadFromText(sampledata::ScrambleLine("\xC3\xC8") + "\r\n", "mem");
  EXPECT_TRUE(filter.ContainsDirtyWord("\xBA\xC3\xC8\xCB"));
}

TEST(DirtyWord, EveryGbkByteSurvivesTheFile) {
  // A word holding every lead and trail byte value comes back whole: no
  // double-byte character is cut by the line reader.
  std::string word;
  for (int b = 0x81; b <= 0xFE; ++b) word.push_back(static_cast<char>(b));
  for (int b = 0x40; b <= 0x7E; ++b) word.push_back(static_cast<char>(b));
  testsupport::TempDir dir;
  sampledata::WriteDirtyWordFile(dir / "w.dat", {word, "next"});
  DGL_DirtyWord filter;
  filter.LoadFromFile(dir / "w.dat");
  ASSERT_EQ(filter.WordCount(), 2);
  EXPECT_EQ(filter.WordAt(0), word);
}

TEST(DirtyWord, DamagedFileKeepsTheWordsReadSoFar) {
  DGL_DirtyWord filter;
  const std::string text = sampledata::ScrambleLine("one") + "\r\n" +
                           std::string(kMaxDirtyWordLine + 1, 'x') + "\r\n" +
                           sampledata::ScrambleLine("three") + "\r\n";
  EXPECT_FALSE(filter.LoadFromText(text, "mem"));
  ASSERT_EQ(filter.WordCount(), 1);
  EXPECT_TRUE(filter.ContainsDirtyWord("someone"));
}

TEST(DirtyWord, SampleFile) {
  testsupport::TempDir dir;
  sampledata::WriteDirtyWords(dir.str());
  DGL_DirtyWord filter;
  EXPECT_TRUE(filter.LoadFromFile(dir / "Dat\\DirtyWord.Dat"));
  EXPECT_EQ(filter.WordCount(), 5);
  EXPECT_TRUE(filter.ContainsDirtyWord(plat::Utf8ToGbk("你是傻瓜吗")));
}

}  // namespace
