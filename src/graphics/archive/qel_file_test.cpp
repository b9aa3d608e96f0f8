#include "graphics/archive/qel_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::MrgEntryData;
using sampledata::MrgNameOrder;

std::string Int32Bytes(int32_t v) {
  std::string s;
  for (int k = 0; k < 4; ++k)
    s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
  return s;
}

// An archive by hand: header, records (size, offset, cursor, spare), names, data.
struct RawRecord {
  int32_t size, offset, cursor;
};
std::string RawArchive(int32_t count, int32_t nameLength, const std::vector<RawRecord>& records,
                       const std::string& names, const std::string& data) {
  std::string s = Int32Bytes(count) + Int32Bytes(nameLength);
  for (const RawRecord& r : records)
    s += Int32Bytes(r.size) + Int32Bytes(r.offset) + Int32Bytes(r.cursor) + std::string(1, '\0');
  return s + names + data;
}

class MrgFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedShare_ = qel_SharePath;
    qel_SharePath = dir_.str();
    std::filesystem::create_directories(dir_.path() / "pic");
  }
  void TearDown() override { qel_SharePath = savedShare_; }

  // Three entries, written under a name that differs in case from the one
  // the client asks for.
  void WriteSample() {
    sampledata::WriteMrg(
        dir_ / "pic/scenebg.mrg",
        {{"gamma.bmp", "GGGGGGGGGGGG"}, {"Alpha.jpg", "0123456789abcdef"}, {"beta.wav", "xy"}});
  }
  void WriteRaw(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_ / name, bytes));
  }

  testsupport::TempDir dir_;
  std::string savedShare_;
};

TEST_F(MrgFileTest, FindsEntriesWithoutRegardToCaseAndReadsThemWhole) {
  WriteSample();
  Tqel_MrgFile mrg("Pic\\SceneBG.mrg");
  EXPECT_EQ(mrg.FileName(), dir_.str() + "Pic\\SceneBG.mrg");
  EXPECT_EQ(mrg.FCount, 3);
  // 8 + 3 * 13 + names "Alpha.jpg\r\nbeta.wav\r\ngamma.bmp\r\n"
  EXPECT_EQ(mrg.FDataStart, 8 + 39 + 11 + 10 + 11);

  EXPECT_EQ(mrg.IndexOf("ALPHA.JPG"), 0);
  EXPECT_EQ(mrg.IndexOf("alpha.jpg"), 0);
  EXPECT_EQ(mrg.IndexOf("Beta.WAV"), 1);
  EXPECT_EQ(mrg.IndexOf("GAMMA.BMP"), 2);
  EXPECT_EQ(mrg.IndexOf("delta.bmp"), -1);
  EXPECT_EQ(mrg.IndexOf("alpha.jp"), -1);
  EXPECT_EQ(mrg.IndexOf(""), -1);

  int32_t g = mrg.IndexOf("gamma.bmp");
  ASSERT_EQ(mrg.EntrySize(g), 12);
  std::string buf(12, '\0');
  EXPECT_EQ(mrg.ReadEntry(g, buf.data()), 12);
  EXPECT_EQ(buf, "GGGGGGGGGGGG");
  EXPECT_EQ(mrg.EntryPos(g), 12);  // the cursor ends just after the entry
}

TEST_F(MrgFileTest, PathAlreadyOnTheShareFolderIsNotCompletedTwice) {
  WriteSample();
  Tqel_MrgFile mrg(qel_SharePath + "pic\\scenebg.mrg");
  EXPECT_EQ(mrg.FileName(), dir_.str() + "pic\\scenebg.mrg");
  EXPECT_EQ(mrg.FCount, 3);
}

TEST_F(MrgFileTest, MissingArchiveIsCreatedEmpty) {
  Tqel_MrgFile mrg("pic\\nothere.mrg");
  EXPECT_EQ(mrg.FCount, 0);
  EXPECT_EQ(mrg.FDataStart, 8);
  EXPECT_EQ(mrg.IndexOf("anything"), -1);
  EXPECT_EQ(mrg.EntrySize(0), -1);
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(dir_ / "pic/nothere.mrg", bytes));
  EXPECT_EQ(bytes, std::string(8, '\0'));
  // A second open finds the file it left behind.
  Tqel_MrgFile again("pic\\nothere.mrg");
  EXPECT_EQ(again.FCount, 0);
}

// The errors name the file as it lies on disk, never a path of mixed
// separators.
TEST_F(MrgFileTest, MissingFolderRaisesTheInputOutputError) {
  try {
    Tqel_MrgFile mrg("nofolder\\a.mrg");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("(" + dir_.str() + "nofolder/a.mrg)"), std::string::npos) << text;
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
  }
}

TEST_F(MrgFileTest, ArchiveThatCannotBeOpenedRaisesOpenError) {
  std::filesystem::create_directories(dir_.path() / "pic" / "dir.mrg");
  try {
    Tqel_MrgFile mrg("pic\\dir.mrg");
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir_.str() + "pic/dir.mrg");
  }
}

TEST_F(MrgFileTest, EmptyArchiveIgnoresItsNameText) {
  WriteRaw("pic/n0.mrg", RawArchive(0, 5, {}, "abc\r\n", ""));
  Tqel_MrgFile mrg("pic\\n0.mrg");
  EXPECT_EQ(mrg.FCount, 0);
  EXPECT_EQ(mrg.FDataStart, 13);
  EXPECT_EQ(mrg.IndexOf("abc"), -1);
}

TEST_F(MrgFileTest, EachEntryKeepsItsOwnCursor) {
  WriteSample();
  Tqel_MrgFile mrg("pic\\scenebg.mrg");
  const int32_t a = mrg.IndexOf("alpha.jpg"), g = mrg.IndexOf("gamma.bmp");
  mrg.SeekEntry(a, 0);
  char first[4], second[4], other[4];
  EXPECT_EQ(mrg.ReadNext(a, first, 4), 4);
  // Reading another entry in between leaves this one's cursor alone.
  EXPECT_EQ(mrg.ReadAt(g, other, 4, 0), 4);
  EXPECT_EQ(mrg.ReadNext(a, second, 4), 4);
  EXPECT_EQ(std::string(first, 4) + std::string(second, 4), "01234567");
  EXPECT_EQ(std::string(other, 4), "GGGG");
  EXPECT_EQ(mrg.EntryPos(a), 8);
  EXPECT_EQ(mrg.EntryPos(g), 4);

  mrg.SeekEntry(a, 10);
  EXPECT_EQ(mrg.EntryPos(a), 10);
  EXPECT_EQ(mrg.ReadNext(a, first, 4), 4);
  EXPECT_EQ(std::string(first, 4), "abcd");
}

TEST_F(MrgFileTest, ReadsRunOnPastTheEntryIntoTheFollowingBytes) {
  WriteSample();
  Tqel_MrgFile mrg("pic\\scenebg.mrg");
  const int32_t a = mrg.IndexOf("alpha.jpg");  // "0123456789abcdef", then "xy"
  char buf[4];
  EXPECT_EQ(mrg.ReadAt(a, buf, 4, mrg.EntrySize(a) - 2), 4);
  EXPECT_EQ(std::string(buf, 4), "efxy");
  EXPECT_EQ(mrg.EntryPos(a), 18);
}

TEST_F(MrgFileTest, FirstReadNextStartsAtTheStoredCursor) {
  // One entry "ABCDEFGH" whose stored cursor points at its fourth byte.
  const int32_t dataStart = 8 + 13 + 3;
  WriteRaw("pic/c.mrg", RawArchive(1, 3, {{8, 0, dataStart + 3}}, "e\r\n", "ABCDEFGH"));
  Tqel_MrgFile mrg("pic\\c.mrg");
  EXPECT_EQ(mrg.EntryPos(0), 3);
  char buf[3];
  EXPECT_EQ(mrg.ReadNext(0, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "DEF");
}

TEST_F(MrgFileTest, IndicesOutOfRangeReadNothing) {
  WriteSample();
  Tqel_MrgFile mrg("pic\\scenebg.mrg");
  for (int32_t i : {-1, 3, 1000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(i);
    char buf[4] = {'k', 'e', 'e', 'p'};
    EXPECT_EQ(mrg.EntrySize(i), -1);
    EXPECT_EQ(mrg.EntryPos(i), -1);
    EXPECT_EQ(mrg.ReadAt(i, buf, 4, 0), 0);
    EXPECT_EQ(mrg.ReadNext(i, buf, 4), 0);
    EXPECT_EQ(mrg.ReadEntry(i, buf), 0);
    mrg.SeekEntry(i, 0);
    EXPECT_EQ(std::string(buf, 4), "keep");
  }
  // Nothing else moved.
  EXPECT_EQ(mrg.EntryPos(0), 0);
}

TEST_F(MrgFileTest, ReadPastTheEndOfTheFileRaisesAndKeepsTheCursor) {
  WriteSample();
  Tqel_MrgFile mrg("pic\\scenebg.mrg");
  const int32_t g = mrg.IndexOf("gamma.bmp");  // the last entry
  mrg.SeekEntry(g, 5);
  std::vector<char> buf(64);
  try {
    mrg.ReadNext(g, buf.data(), 8);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Stream read error");
  }
  EXPECT_EQ(mrg.EntryPos(g), 5);
  EXPECT_THROW(mrg.ReadAt(g, buf.data(), 13, 0), EReadError);
  EXPECT_THROW(mrg.ReadAt(g, buf.data(), 4, -1000), EReadError);  // before the file
  EXPECT_THROW(mrg.ReadAt(g, buf.data(), -1, 0), EReadError);
  EXPECT_THROW(mrg.ReadAt(g, buf.data(), INT32_MAX, 0), EReadError);
  EXPECT_EQ(mrg.EntryPos(g), 5);
  // The exact rest of the file is fine.
  EXPECT_EQ(mrg.ReadNext(g, buf.data(), 7), 7);
  EXPECT_EQ(mrg.EntryPos(g), 12);
}

TEST_F(MrgFileTest, DamagedArchivesRaiseTheStreamReadError) {
  const std::string names = "a\r\n";
  const std::string good = RawArchive(1, 3, {{4, 0, 24}}, names, "DATA");
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"short header", std::string(5, '\0')},
      {"negative count", RawArchive(-1, 0, {}, "", "")},
      {"negative name length", RawArchive(0, -5, {}, "", "")},
      {"negative name length with entries", RawArchive(1, -3, {{4, 0, 24}}, names, "DATA")},
      {"huge count", RawArchive(0x7FFFFFFF, 3, {{4, 0, 24}}, names, "DATA")},
      {"count beyond the index", RawArchive(2, 3, {{4, 0, 24}}, names, "DATA")},
      {"huge name length", RawArchive(1, 0x7FFFFFF0, {{4, 0, 24}}, names, "DATA")},
      {"names cut short", good.substr(0, 8 + 13 + 2)},
      {"index cut short", good.substr(0, 8 + 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw("pic/bad.mrg", c.bytes);
    EXPECT_THROW(Tqel_MrgFile("pic\\bad.mrg"), EReadError);
  }
  // The archive these were cut from opens.
  WriteRaw("pic/bad.mrg", good);
  Tqel_MrgFile mrg("pic\\bad.mrg");
  EXPECT_EQ(mrg.IndexOf("A"), 0);
}

TEST_F(MrgFileTest, DamagedIndexRecordsRaiseOnReadNotBefore) {
  // Sizes, offsets and cursors pointing anywhere: the archive opens, and only
  // the reads that would leave the file fail.
  const int32_t dataStart = 8 + 4 * 13 + 12;
  WriteRaw("pic/rec.mrg", RawArchive(4, 12,
                                     {{-5, 0, dataStart},
                                      {4, 0x7FFFFFF0, dataStart},
                                      {4, -dataStart - 100, -7},
                                      {0x7FFFFFFF, 0, 0x7FFFFFFF}},
                                     "a\r\nb\r\nc\r\nd\r\n", "WXYZ"));
  Tqel_MrgFile mrg("pic\\rec.mrg");
  std::vector<char> buf(16);
  EXPECT_THROW(mrg.ReadEntry(0, buf.data()), EReadError);
  EXPECT_THROW(mrg.ReadEntry(1, buf.data()), EReadError);
  EXPECT_THROW(mrg.ReadEntry(2, buf.data()), EReadError);
  EXPECT_THROW(mrg.ReadNext(2, buf.data(), 1), EReadError);
  EXPECT_THROW(mrg.ReadNext(3, buf.data(), 1), EReadError);
  EXPECT_THROW(mrg.ReadEntry(3, buf.data()), EReadError);
  EXPECT_EQ(mrg.ReadNext(0, buf.data(), 4), 4);
  EXPECT_EQ(std::string(buf.data(), 4), "WXYZ");
  EXPECT_NO_THROW(mrg.EntryPos(1));
  // No size that reaches outside the file is ever handed to a caller to
  // make a buffer from (entry 3 claims 2 GiB of a file of 76 bytes).
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(mrg.EntryInFile(i)) << i;
    EXPECT_THROW(mrg.EntrySize(i), EReadError) << i;
  }
  EXPECT_EQ(mrg.EntrySize(4), -1);
}

TEST_F(MrgFileTest, NameTwiceRaisesTheDuplicateError) {
  sampledata::WriteMrg(dir_ / "pic/dup.mrg", {{"a.bmp", "1"}, {"A.BMP", "2"}},
                       MrgNameOrder::kAsGiven);
  try {
    Tqel_MrgFile mrg("pic\\dup.mrg");
    FAIL() << "no error";
  } catch (const EStringListError& e) {
    EXPECT_STREQ(e.what(), "String list does not allow duplicates");
  }
}

TEST_F(MrgFileTest, DoubleByteCharactersAreNotFolded) {
  // The second bytes of these two GBK characters are 'A' and 'a': different
  // names, not one name twice.
  const std::string upper = plat::Utf8ToGbk("丄.bmp"), lower = plat::Utf8ToGbk("乤.bmp");
  ASSERT_EQ(upper.substr(0, 2), std::string("\x81\x41", 2));
  ASSERT_EQ(lower.substr(0, 2), std::string("\x81\x61", 2));
  sampledata::WriteMrg(dir_ / "pic/gbk.mrg", {{upper, "U"}, {lower, "L"}, {"x.BMP", "X"}});
  Tqel_MrgFile mrg("pic\\gbk.mrg");
  char c = 0;
  ASSERT_GE(mrg.IndexOf(upper), 0);
  ASSERT_GE(mrg.IndexOf(lower), 0);
  mrg.ReadEntry(mrg.IndexOf(upper), &c);
  EXPECT_EQ(c, 'U');
  mrg.ReadEntry(mrg.IndexOf(lower), &c);
  EXPECT_EQ(c, 'L');
  mrg.ReadEntry(mrg.IndexOf("X.bmp"), &c);
  EXPECT_EQ(c, 'X');
}

TEST_F(MrgFileTest, EveryNameOfALargeArchiveIsFoundInAnyCaseAndNoOtherIs) {
  // Thousands of names share the lookup table's slots, so many are found
  // only past others that hash near them.
  std::vector<sampledata::MrgEntryData> entries;
  std::vector<std::string> names;
  for (int k = 0; k < 3000; ++k) {
    names.push_back("Pic" + std::to_string(k * 7919 % 100000) + (k % 3 ? ".bmp" : ".JPG"));
    entries.push_back({names.back(), std::string(1, static_cast<char>(k))});
  }
  names.push_back(plat::Utf8ToGbk("丄") + "\x81");  // a lead byte without its trail at the end
  entries.push_back({names.back(), "G"});
  sampledata::WriteMrg(dir_ / "pic/many.mrg", std::move(entries), MrgNameOrder::kAsGiven);
  Tqel_MrgFile mrg("pic\\many.mrg");
  for (size_t k = 0; k < names.size(); ++k) {
    // The double-byte name's second byte is a letter that stays as it is.
    const bool ascii = k + 1 < names.size();
    std::string upper = names[k], lower = names[k];
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (ascii)
      for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    ASSERT_EQ(mrg.IndexOf(names[k]), static_cast<int32_t>(k)) << names[k];
    ASSERT_EQ(mrg.IndexOf(upper), static_cast<int32_t>(k)) << upper;
    ASSERT_EQ(mrg.IndexOf(lower), static_cast<int32_t>(k)) << lower;
    ASSERT_EQ(mrg.IndexOf(names[k] + "x"), -1) << names[k];
    ASSERT_EQ(mrg.IndexOf(names[k].substr(0, names[k].size() - 1)), -1) << names[k];
  }
}

TEST_F(MrgFileTest, EntryNumbersFollowTheStoredNames) {
  // Names out of our order still name the records at their own positions.
  sampledata::WriteMrg(dir_ / "pic/order.mrg", {{"b_1", "B"}, {"a-2", "A"}, {"A_0", "Z"}},
                       MrgNameOrder::kAsGiven);
  Tqel_MrgFile mrg("pic\\order.mrg");
  EXPECT_EQ(mrg.IndexOf("B_1"), 0);
  EXPECT_EQ(mrg.IndexOf("a-2"), 1);
  EXPECT_EQ(mrg.IndexOf("a_0"), 2);
}

TEST_F(MrgFileTest, NameTextLineEnds) {
  struct Case {
    const char* what;
    std::string names;
    std::vector<std::pair<std::string, int32_t>> expect;
  };
  const Case cases[] = {
      {"lone LF and CR", "a\nb\rc", {{"a", 0}, {"b", 1}, {"c", 2}}},
      {"zero byte ends the list", std::string("a\r\nb\0c\r\n", 8), {{"a", 0}, {"b", 1}, {"c", -1}}},
      {"empty line is a name", "a\r\n\r\nc\r\n", {{"a", 0}, {"", 1}, {"c", 2}}},
      {"more names than entries", "a\r\nb\r\nc\r\nd\r\n", {{"c", 2}, {"d", -1}}},
      {"fewer names than entries", "a\r\n", {{"a", 0}, {"b", -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t length = static_cast<int32_t>(c.names.size());
    const int32_t dataStart = 8 + 3 * 13 + length;
    WriteRaw(
        "pic/lines.mrg",
        RawArchive(3, length, {{1, 0, dataStart}, {1, 1, dataStart + 1}, {1, 2, dataStart + 2}},
                   c.names, "012"));
    Tqel_MrgFile mrg("pic\\lines.mrg");
    for (const auto& [name, index] : c.expect) EXPECT_EQ(mrg.IndexOf(name), index) << name;
  }
}

TEST_F(MrgFileTest, TwoObjectsMayHoldOneArchive) {
  WriteSample();
  Tqel_MrgFile one("pic\\scenebg.mrg"), two("PIC\\SCENEBG.MRG");
  char a[2], b[2];
  one.ReadAt(one.IndexOf("beta.wav"), a, 2, 0);
  two.ReadAt(two.IndexOf("beta.wav"), b, 2, 0);
  EXPECT_EQ(std::string(a, 2), "xy");
  EXPECT_EQ(std::string(b, 2), "xy");
}

}  // namespace
